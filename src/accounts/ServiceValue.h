#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// Reading the raw answers of the account functions: values come as text or
// as numbers depending on the service version.
class ServiceValue
{
public:
    // The `data` object of a raw answer; empty when it is anything else.
    static QJsonObject object(const QVariant &data);
    // Text as sent, a number as its decimal text, anything else empty.
    static QString text(const QJsonValue &value);
    // The configured system code sent as `sysCode`.
    static QString systemCode();
};
