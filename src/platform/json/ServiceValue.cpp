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
