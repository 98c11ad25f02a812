#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The user the older sign-up made (100201): the person and the number that
// signs in.
struct SignedUpUser
{
    QString psnId;
    QString phone;

    // No data is nobody; an answer that is no object is refused.
    static std::optional<SignedUpUser> from(const QJsonValue &answer);

    bool operator==(const SignedUpUser &) const = default;
};
