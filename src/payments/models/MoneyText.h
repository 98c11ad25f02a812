#pragma once

#include <QJsonValue>
#include <QString>

// Amounts as the service sends them (text or number), written with two decimals.
class MoneyText
{
public:
    // How wide the number read from an amount is: most amounts are read in
    // single precision, a few (the by-date charges) in double.
    enum class Precision { Single, Double };

    // The number a text starts with (leading blanks skipped), as a single-precision
    // value; 0 when it starts with none.
    static float leadingFloat(const QString &text);
    // The same as a double-precision value.
    static double leadingDouble(const QString &text);
    // "%.2f" of that number.
    static QString twoDecimals(const QString &amount, Precision precision = Precision::Single);
    // The same of a value as sent: a number by its exact text, anything else is 0.
    static QString twoDecimals(const QJsonValue &value);
};
