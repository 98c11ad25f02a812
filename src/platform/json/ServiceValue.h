#pragma once

#include <QJsonValue>
#include <QString>

// Reading raw service answers: values come as text or
// as numbers depending on the service version.
class ServiceValue
{
public:
    // Text as sent, a number as its decimal text, anything else empty.
    static QString text(const QJsonValue &value);
};
