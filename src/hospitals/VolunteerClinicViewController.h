/*
 * A ParameterWebViewController subclass that adds nothing but its constructor.
 */
#pragma once

#include "hospitals/ParameterWebViewController.h"

// The volunteer clinic's page.
class VolunteerClinicViewController : public ParameterWebViewController
{
    Q_OBJECT
public:
    explicit VolunteerClinicViewController(QWidget *parent = nullptr);
};
