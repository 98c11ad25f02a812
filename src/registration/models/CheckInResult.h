#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The answer to a check-in (101302): what the service says of it, shown
// under the visit's row.
struct CheckInResult
{
    QString resultMessage; // the service's words

    // No data is a check-in without a message; an answer that is no object is refused.
    static std::optional<CheckInResult> from(const QJsonValue &answer);

    bool operator==(const CheckInResult &) const = default;
};
