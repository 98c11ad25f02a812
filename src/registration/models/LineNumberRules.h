#pragma once

#include "registration/models/SingleLineNumber.h"

#include <QString>

// What a queue entry shows: its derived texts and which of its lines are
// collapsed, and the row height that follows from them.
class LineNumberRules
{
public:
    static QString curNo(const SingleLineNumber &entry);
    static QString no(const SingleLineNumber &entry);
    static QString docName(const SingleLineNumber &entry);
    // Null when the entry names no hospital.
    static QString hosName(const SingleLineNumber &entry);
    static QString updateTime(const SingleLineNumber &entry);
    static QString lineNumberTime(const SingleLineNumber &entry);

    // The hospital line shows in the region build for an entry with a hospital.
    static bool showsHospital(const SingleLineNumber &entry, bool singleHospitalBuild);
    static int rowHeight(const SingleLineNumber &entry, bool singleHospitalBuild);
};
