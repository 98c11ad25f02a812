#pragma once

#include "common/BaseViewController.h"

// The "我" tab: the signed-in person's own corner.
class MeBarViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit MeBarViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
};
