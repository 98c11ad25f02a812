#pragma once

#include "common/BaseViewController.h"

// Home screen of the region build: root of the medical-services tab.
class RegionHomeViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit RegionHomeViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
};
