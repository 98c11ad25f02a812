#pragma once

#include <QObject>

namespace RegistrationNote {
Q_NAMESPACE

// The road that opened the registration notice (its fromTag). A page opened
// for one doctor goes on to the doctor's screen; any other opens the
// department choice or the doctor list.
enum class FromTag {
    Unset = 0,
    // The department choice of that road; no screen opens it so.
    DepartmentRoadThree = 3,
    // For one doctor.
    Doctor = 5,
    // For one doctor: the favourites' and the expert information's booking buttons.
    FavouriteDoctor = 6,
};
Q_ENUM_NS(FromTag)

} // namespace RegistrationNote
