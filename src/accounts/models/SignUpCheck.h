#pragma once

#include <QJsonValue>
#include <optional>

// Whether an ID-card number may sign up (10020101).
struct SignUpCheck
{
    int registerFlag = 0; // 0: it may not

    bool maySignUp() const { return registerFlag != 0; }

    // No data reads as may not; an answer that is no object is refused.
    static std::optional<SignUpCheck> from(const QJsonValue &answer);

    bool operator==(const SignUpCheck &) const = default;
};
