#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The service agreement's text (100404).
struct StatementText
{
    QString content; // HTML

    // No data is an empty text; an answer that is no object is refused.
    static std::optional<StatementText> from(const QJsonValue &answer);

    bool operator==(const StatementText &) const = default;
};
