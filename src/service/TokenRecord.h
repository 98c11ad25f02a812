#pragma once

#include <QJsonObject>
#include <QtGlobal>

// The stored token record: the `data` of the last 100102 answer.
class TokenRecord
{
public:
    static QJsonObject stored();
    static void store(const QJsonValue &data);

    // Seconds since 1970 at which the record expires: connTime / 1000
    // (truncated toward zero) + timeout. Missing or non-numeric values read 0.
    static qint64 expirySeconds(const QJsonObject &record);
    // Valid only while now is strictly earlier than the expiry moment.
    static bool isExpired(const QJsonObject &record, double nowSeconds);
    static bool storedIsExpired();
};
