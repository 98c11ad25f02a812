/*
 * Reads a state as a WholeNumber narrowed to int. A value outside the int range is no state,
 * rather than a wrapped one.
 */
#include "platform/json/StateValue.h"

#include "platform/json/WholeNumber.h"

#include <limits>

namespace {
std::optional<int> stateOf(std::optional<qint64> whole)
{
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}
} // namespace

std::optional<int> StateValue::of(QStringView text)
{
    return stateOf(WholeNumber::of(text));
}

std::optional<int> StateValue::of(const QJsonValue &value)
{
    return stateOf(WholeNumber::of(value));
}
