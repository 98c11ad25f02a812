/*
 * Static helpers that turn raw service answers into Qt values: object unwraps a QVariant holding a
 * JSON value or object, text renders strings and numbers as text, and systemCode reads the
 * configured code.
 */
#include "accounts/ServiceValue.h"

#include "platform/foundation/AppConfig.h"

#include <cmath>

QJsonObject ServiceValue::object(const QVariant &data)
{
    if (data.metaType() == QMetaType::fromType<QJsonValue>())
        return data.value<QJsonValue>().toObject();
    if (data.metaType() == QMetaType::fromType<QJsonObject>())
        return data.value<QJsonObject>();
    return {};
}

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

QString ServiceValue::systemCode()
{
    return AppConfig::instance().string(QStringLiteral("systemCode"));
}
