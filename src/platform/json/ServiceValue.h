#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Reading raw service answers: values come as text or
// as numbers depending on the service version.
class ServiceValue
{
public:
    // Text as sent, a number as its decimal text, anything else empty.
    static QString text(const QJsonValue &value);

    // An answer's data read as an object: null or absent data (no data) is the
    // empty object; data of any other kind is no object answer.
    static std::optional<QJsonObject> object(const QJsonValue &answer);
    // The same for a list.
    static std::optional<QJsonArray> array(const QJsonValue &answer);
};
