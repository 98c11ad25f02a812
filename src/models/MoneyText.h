#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

// Amounts as the service sends them (text or number), written with two
// decimals. An amount is read in double precision, which keeps the cents of
// any amount sent with two decimals exact far beyond 10^12; it is written from
// its decimal digits, so a half cent is decided on the decimal that was sent.
// A number past the range of a double is no amount: it reads 0.
class MoneyText
{
public:
    // The number a text starts with (leading blanks skipped); 0 when it starts with none.
    static double value(const QString &text);
    // That number with two decimals, rounded on its decimal digits: a half
    // cent goes to the even cent ("0.125" is "0.12", "2.675" is "2.68"); zero
    // has no sign.
    static QString twoDecimals(const QString &amount);
    // The same of a value as sent: a number by its exact text, anything else is 0.
    static QString twoDecimals(const QJsonValue &value);
    // The same of an amount already read, by the shortest decimal that reads
    // back as it (2.675, not the binary value just under it).
    static QString twoDecimals(double amount);
    // Whether a value as sent is an amount: a number, or a text that is one
    // number and nothing else (blanks around it aside), within a double's range.
    static bool isAmount(const QJsonValue &value);
    // The numbers the texts start with, added as decimals and written whole
    // ("0.3" for "0.1" and "0.2"); "0" when the sum is past the range of a double.
    static QString sum(const QStringList &amounts);
};
