#pragma once

#include <QJsonValue>
#include <optional>

// Whether the signed-in user has agreed to the current agreement (100228).
struct ConsentStatus
{
    int ifUpdateVersion = 0; // 0: not yet agreed

    // The consent screen is due: a missing value counts as not agreed.
    bool mustConsent() const { return ifUpdateVersion == 0; }

    // No data reads as not agreed; an answer that is no object is refused.
    static std::optional<ConsentStatus> from(const QJsonValue &answer);

    bool operator==(const ConsentStatus &) const = default;
};
