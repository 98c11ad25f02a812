#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// Amounts as the service sends them (text or number), read by one strict
// rule and written with two decimals. An amount is a number, or a text that is
// one number and nothing else (blanks around it aside), within a double's
// range: "免费", "NaN", "1e400", " 7元" and an empty text are no amount, never
// 0.00. It is written from its decimal digits, so a half cent is decided on the
// decimal that was sent.
class MoneyText
{
public:
    // The amount with two decimals, rounded on its decimal digits: a half
    // cent goes to the even cent ("0.125" is "0.12", "2.675" is "2.68"); zero
    // has no sign. None for a value that is no amount.
    static std::optional<QString> amount(const QJsonValue &value);
    // The same of an amount kept as the text it came as (a number by its digits).
    static std::optional<QString> amount(const QString &text);
    static bool isAmount(const QJsonValue &value) { return amount(value).has_value(); }
    // The amounts added as decimals and written whole ("0.3" for "0.1" and
    // "0.2"); none when one of them is no amount or the sum is past the range
    // of a double.
    static std::optional<QString> sum(const QStringList &amounts);
};
