#include "payments/models/MoneyText.h"

#include "platform/json/ServiceValue.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstdio>

namespace {

// The number a text starts with, leading blanks skipped; empty when it starts with none.
QString leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    return number.match(text).captured(1);
}

} // namespace

float MoneyText::leadingFloat(const QString &text)
{
    bool ok = false;
    const float value = leadingNumber(text).toFloat(&ok);
    return ok ? value : 0.0f;
}

double MoneyText::leadingDouble(const QString &text)
{
    bool ok = false;
    const double value = leadingNumber(text).toDouble(&ok);
    return ok ? value : 0.0;
}

QString MoneyText::twoDecimals(const QString &amount, Precision precision)
{
    const double number = precision == Precision::Single ? double(leadingFloat(amount)) : leadingDouble(amount);
    // The C library's "%.2f" (a tie of the binary value rounds to even, as on
    // the phone); Qt's own formatting would round it up.
    QByteArray text(std::snprintf(nullptr, 0, "%.2f", number), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.2f", number);
    return QString::fromLatin1(text);
}

QString MoneyText::twoDecimals(const QJsonValue &value)
{
    return twoDecimals(ServiceValue::text(value));
}
