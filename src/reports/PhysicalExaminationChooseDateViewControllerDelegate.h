#pragma once

#include "reports/models/CheckupSchedule.h"

// Told of the examination date the patient tapped.
class PhysicalExaminationChooseDateViewControllerDelegate
{
public:
    virtual ~PhysicalExaminationChooseDateViewControllerDelegate() = default;
    virtual void physicalExaminationChooseDateViewControllerChooseDate(const CheckupSchedule &schedule) = 0;
};
