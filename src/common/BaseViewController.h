#pragma once

#include "platform/ui/ViewController.h"

// Base of every screen: keyboard handling, a back item without text for the
// next screen, and the common background.
class BaseViewController : public ViewController
{
    Q_OBJECT
public:
    explicit BaseViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
};
