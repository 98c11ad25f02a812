#pragma once

#include "hospitals/InformationTabsViewController.h"

// The hospital's in-hospital information, by type.
class InHospitalizationInfoViewController : public InformationTabsViewController
{
    Q_OBJECT
public:
    explicit InHospitalizationInfoViewController(QWidget *parent = nullptr);
};
