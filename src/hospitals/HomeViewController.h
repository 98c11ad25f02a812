#pragma once

#include "common/BaseViewController.h"

// Home screen of the single-hospital build: root of the medical-services tab.
class HomeViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit HomeViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
};
