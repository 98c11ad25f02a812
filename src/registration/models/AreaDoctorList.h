#pragma once

#include <QObject>

namespace AreaDoctorList {
Q_NAMESPACE

// The road that opened the area doctor list and its search (their fromTag).
enum class FromTag {
    // The area department screen.
    AreaDepartment = 0,
    // The triage page: the doctor information is not marked as from the area list.
    Triage = 1,
};
Q_ENUM_NS(FromTag)

} // namespace AreaDoctorList
