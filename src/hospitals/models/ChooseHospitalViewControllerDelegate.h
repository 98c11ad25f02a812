#pragma once

#include "hospitals/models/SingleHospital.h"

// Told of the hospital the user chose; the contract between the chooser and
// the screens of other subsystems that open it by name.
class ChooseHospitalViewControllerDelegate
{
public:
    virtual ~ChooseHospitalViewControllerDelegate() = default;
    virtual void chooseHospital(const SingleHospital &hospital) = 0;
};
