#include "payments/models/MoneyText.h"

#include "platform/json/ServiceValue.h"

#include <QRegularExpression>

#include <cstdio>

float MoneyText::leadingFloat(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0f;
    bool ok = false;
    const float value = match.captured(1).toFloat(&ok);
    return ok ? value : 0.0f;
}

QString MoneyText::twoDecimals(const QString &amount)
{
    const float number = leadingFloat(amount);
    // The C library's "%.2f" (a tie of the binary value rounds to even, as on the phone).
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(number));
    return QString::fromLatin1(text);
}

QString MoneyText::twoDecimals(const QJsonValue &value)
{
    return twoDecimals(ServiceValue::text(value));
}
