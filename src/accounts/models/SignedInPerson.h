#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// Who a sign-in signed in (100301).
struct SignedInPerson
{
    QString psnId;

    // No data is nobody; an answer that is no object is refused.
    static std::optional<SignedInPerson> from(const QJsonValue &answer);

    bool operator==(const SignedInPerson &) const = default;
};
