#pragma once

#include <QJsonValue>
#include <QString>

// Amounts as the service sends them (text or number), written with two decimals.
class MoneyText
{
public:
    // The number a text starts with (leading blanks skipped), as a single-precision
    // value; 0 when it starts with none.
    static float leadingFloat(const QString &text);
    // "%.2f" of that number; a number value is taken as it is, anything else is 0.
    static QString twoDecimals(const QJsonValue &value);
    static QString twoDecimals(const QString &text) { return twoDecimals(QJsonValue(text)); }
};
