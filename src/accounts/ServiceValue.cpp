#include "accounts/ServiceValue.h"

#include "platform/foundation/AppConfig.h"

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
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    return QString();
}

int ServiceValue::integer(const QJsonValue &value)
{
    if (value.isDouble())
        return int(value.toDouble());
    if (value.isString()) {
        // Like the platform's integer reading of a text: leading digits count.
        const QString s = value.toString().trimmed();
        int end = 0;
        if (end < s.size() && (s[end] == u'-' || s[end] == u'+'))
            ++end;
        while (end < s.size() && s[end].isDigit())
            ++end;
        return s.left(end).toInt();
    }
    return 0;
}

QString ServiceValue::systemCode()
{
    return AppConfig::instance().string(QStringLiteral("systemCode"));
}
