#pragma once

#include "hospitals/InformationTabsViewController.h"

// The hospital's medical-service information, by type.
class MedicalServiceViewController : public InformationTabsViewController
{
    Q_OBJECT
public:
    explicit MedicalServiceViewController(QWidget *parent = nullptr);
};
