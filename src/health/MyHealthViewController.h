#pragma once

#include "common/BaseViewController.h"

// The "我的健康" tab: the patient's health file.
class MyHealthViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit MyHealthViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    // Told by the add-card screen opened from this tab; the tab needs nothing from it.
    void changeCardType(const QString &cardType, const QString &name, const QString &number);
};
