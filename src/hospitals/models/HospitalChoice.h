#pragma once

#include <QObject>

namespace HospitalChoice {
Q_NAMESPACE

// The road that opened the hospital choice (its fromTag): what it lists and
// where it goes once a hospital is chosen. Numbers of no road go on as
// Registration.
enum class FromTag {
    // The region home's registration tile: on to the department choice.
    Registration = 0,
    // As Registration with a back arrow; no screen opens the choice so.
    RegistrationWithBackArrow = 1,
    // Presented by the report lookup form: closes after the choice.
    ReportLookup = 3,
    // Presented by the outpatient payment entry and the inpatient query form: closes after the choice.
    OutpatientPayment = 4,
    // The hospital guide tile: every hospital, undimmed; on to the hospital's guide.
    HospitalGuide = 5,
    // The follow-up tile: on to the follow-up centre.
    FollowUp = 6,
};
Q_ENUM_NS(FromTag)

} // namespace HospitalChoice
