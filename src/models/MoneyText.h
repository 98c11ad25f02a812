#pragma once

#include <QJsonValue>
#include <QString>

// Amounts as the service sends them (text or number), written with two
// decimals. Every amount is read in double precision, which keeps the cents
// of any amount sent with two decimals exact far beyond 10^12. A number past
// the range of a double is no amount: it reads 0.
class MoneyText
{
public:
    // The number a text starts with (leading blanks skipped); 0 when it starts with none.
    static double value(const QString &text);
    // "%.2f" of that number (zero unsigned).
    static QString twoDecimals(const QString &amount);
    // The same of a value as sent: a number by its exact text, anything else is 0.
    static QString twoDecimals(const QJsonValue &value);
    // "%.2f" of an amount already read; zero is "0.00", never "-0.00", and
    // so is an amount that is not finite.
    static QString twoDecimals(double amount);
};
