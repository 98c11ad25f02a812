#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/SingleSch.h"

#include <QString>
#include <optional>

// What the doctor screen and the booking screens after it derive from a
// schedule and from the chosen hospital's parameters the caller gives. Absent
// fields are null texts; an empty text counts as present.
class ScheduleRules
{
public:
    // Where a tap on an open schedule leads.
    enum class Next { SignIn, Confirm, NumberGrid, TimeList, Nothing };
    // The schedule row's button, by the schedule's state.
    enum class ButtonLook { Open, Full, Waiting, Hidden, Unchanged };

    // The date as eight digits: slashes removed; absent stays absent.
    static QString schDate(const SingleSch &sch);
    // 1 "上午" ... 5 "昼夜", anything else empty.
    static QString ampmName(const QString &ampm);
    // "普通医生" when absent.
    static QString docName(const SingleSch &sch);
    // The chosen department's name when absent (itself possibly absent).
    static QString deptName(const SingleSch &sch, const QString &chosenDeptName);
    // The stored name; else "普通门诊" for category 1 and "专家门诊" otherwise.
    static QString categorName(const SingleSch &sch);
    static QString docId(const SingleSch &sch);
    static QString docTitle(const SingleSch &sch);

    // "日" ... "六" for a "yyyyMMdd" date, empty for anything else.
    static QString weekdayCharacter(const QString &digits);
    // The schedule row's line: "yyyy-MM-dd 周X 上午".
    static QString dateLine(const SingleSch &sch);
    static ButtonLook buttonLook(const QString &schState);

    // The schedule function: the group's when a group is named, else the
    // doctor's for the registration type; empty when there is none.
    static QString scheduleFuncode(const QString &schId, int ghRegType);

    // A doctor named "普通…" is an ordinary clinic: nobody to keep as a favourite.
    static bool isOrdinaryClinicName(const QString &docName);

    // Whether the registration type's day-parting parameter skips the slot screen.
    static bool slotScreenSkipped(const HospitalParameters &parameters, int ghRegType);
    // After a tap on an open schedule.
    static Next afterScheduleTap(const HospitalParameters &parameters, int ghRegType, bool signedIn);
};
