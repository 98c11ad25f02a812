#pragma once

#include <QString>

// Where the loads that fill one part of a screen (the screen, a table, an
// area of it) stand. The screen's request scope sets it; the part draws it:
// nothing while nothing is known, what the answer shows, or its failure
// view with "重新加载" while a load got no usable answer or was refused.
struct LoadState
{
    enum class Phase {
        Unasked,    // nothing asked, or what was shown went (another person)
        Loading,    // asked for content it does not show yet
        Answered,   // the service answered
        Refused,    // the service refused (refusalSaid: said elsewhere)
        Unanswered, // a load got no usable answer: no answer, none it could read, or never sent
    };
    Phase phase = Phase::Unasked;
    // The failure's or the refusal's own words, where they came.
    QString failureText;
    // A refusal the screen said itself (an alert, a toast, its own step);
    // one nobody said, its part says.
    bool refusalSaid = true;

    // Whether the service said what the part shows: "暂无…" may follow only
    // then, never a refusal.
    bool isAnswered() const { return phase == Phase::Answered; }

    bool operator==(const LoadState &) const = default;
};
