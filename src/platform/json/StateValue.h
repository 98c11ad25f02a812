#pragma once

#include <QJsonValue>
#include <QStringView>
#include <optional>

// A record's state as the service sends it (an order's orderStatus, a
// charge's payState): a whole number, or a text that is one and nothing else
// (blanks around it aside, a sign before it). Anything else (no value, an
// empty text, a word, "1a", a fraction, a number past the integer range) is
// no state, never 0: 0 is a state of its own (已挂号, 已付费). Parameters and
// flags the app reads leniently go through IntegerValue instead; a state is
// a WholeNumber within the integer range.
class StateValue
{
public:
    static std::optional<int> of(const QJsonValue &value);
    static std::optional<int> of(QStringView text);
};
