#pragma once

#include <QJsonValue>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// A whole number the app reads strictly from an answer (a state, a quantity,
// a weekday, a time in milliseconds): a number that is whole and within 64
// bits, or a text that is one and nothing else (blanks around it aside, a sign
// before it). Anything else (no value, an empty text, a word, " 7元", "1e400",
// "NaN", a fraction, a number past the range) is none, never 0. Parameters,
// flags and counts the app reads leniently go through IntegerValue instead.
class WholeNumber
{
public:
    static std::optional<qint64> of(const QJsonValue &value);
    static std::optional<qint64> of(QStringView text);
};
