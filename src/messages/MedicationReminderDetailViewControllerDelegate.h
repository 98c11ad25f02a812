#pragma once

#include "messages/models/MedicationReminderModel.h"

// Told when the detail saved a changed reminder time.
class MedicationReminderDetailViewControllerDelegate
{
public:
    virtual ~MedicationReminderDetailViewControllerDelegate() = default;
    virtual void medicationReminderDetailDidChange(const MedicationReminderModel &reminder) = 0;
};
