#pragma once

#include "app/RootTabBarController.h"

// The root of the single-hospital build, also presented over the region
// build for one hospital: the hospital's home on the first tab.
class TabBarViewController : public RootTabBarController
{
    Q_OBJECT
public:
    explicit TabBarViewController(QWidget *parent = nullptr);

    // Closes the tab bar when it was presented.
    void cancelAction();

protected:
    ViewController *createHomeViewController() override;
    QString initialTitle() const override;
};
