#pragma once

#include "app/RootTabBarController.h"

// The root of the region build: the region home on the first tab.
class AreaTabBarController : public RootTabBarController
{
    Q_OBJECT
public:
    explicit AreaTabBarController(QWidget *parent = nullptr);

protected:
    ViewController *createHomeViewController() override;
    QString initialTitle() const override;
};
