#include "platform/json/ServiceValue.h"

#include <cmath>

QString ServiceValue::text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Whole numbers within the exact range of a double print as integers.
        return d == std::floor(d) && std::fabs(d) < 9.0e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    return QString();
}

std::optional<QJsonObject> ServiceValue::object(const QJsonValue &answer)
{
    if (answer.isObject() || answer.isNull() || answer.isUndefined())
        return answer.toObject();
    return std::nullopt;
}

std::optional<QJsonArray> ServiceValue::array(const QJsonValue &answer)
{
    if (answer.isArray() || answer.isNull() || answer.isUndefined())
        return answer.toArray();
    return std::nullopt;
}
