#pragma once

#include <QObject>

namespace DepartmentChoice {
Q_NAMESPACE

// The road that opened the department choice (its fromTag): what a tapped
// department opens. Numbers of no road go on as Unset.
enum class FromTag {
    // Nothing set: the notice page for the department.
    Unset = 0,
    // Presented with a back arrow that closes it; no screen opens it so.
    Presented = 1,
    // The hospital choice: the notice page for the department.
    HospitalChoice = 2,
    // The notice page told of this road; no screen opens it so.
    NoticeRoadThree = 3,
    // The notice page, the registration type chosen: searchable; the doctor list.
    Notice = 4,
};
Q_ENUM_NS(FromTag)

} // namespace DepartmentChoice
