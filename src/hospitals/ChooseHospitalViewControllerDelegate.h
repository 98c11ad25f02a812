#pragma once

#include "hospitals/models/SingleHospital.h"

// Told of the hospital the user chose.
class ChooseHospitalViewControllerDelegate
{
public:
    virtual ~ChooseHospitalViewControllerDelegate() = default;
    virtual void chooseHospital(const SingleHospital &hospital) = 0;
};
