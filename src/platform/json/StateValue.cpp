#include "platform/json/StateValue.h"

#include "platform/json/IntegerValue.h"

#include <limits>

std::optional<int> StateValue::of(QStringView text)
{
    const QStringView number = text.trimmed();
    qsizetype at = 0;
    if (at < number.size() && (number.at(at) == u'+' || number.at(at) == u'-'))
        ++at;
    if (at == number.size())
        return std::nullopt;
    for (qsizetype i = at; i < number.size(); ++i)
        if (number.at(i) < u'0' || number.at(i) > u'9')
            return std::nullopt;
    bool ok = false;
    const int state = number.toInt(&ok, 10);
    if (!ok)
        return std::nullopt; // past the range
    return state;
}

std::optional<int> StateValue::of(const QJsonValue &value)
{
    if (value.isString())
        return of(QStringView(value.toString()));
    const std::optional<qint64> whole = IntegerValue::whole(value);
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}
