#include "models/MoneyText.h"

#include "platform/json/ServiceValue.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace {

// The number a text starts with, leading blanks skipped; empty when it starts with none.
QString leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    return number.match(text).captured(1);
}

} // namespace

double MoneyText::value(const QString &text)
{
    bool ok = false;
    const double number = leadingNumber(text).toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

QString MoneyText::twoDecimals(const QString &amount)
{
    return twoDecimals(value(amount));
}

QString MoneyText::twoDecimals(double amount)
{
    // Past the range of a double there is no amount to write.
    if (!std::isfinite(amount))
        return QStringLiteral("0.00");
    // The C library's "%.2f" (a tie of the binary value rounds to even, as on
    // the phone); Qt's own formatting would round it up.
    QByteArray text(std::snprintf(nullptr, 0, "%.2f", amount), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.2f", amount);
    // A zero amount has no sign, even one sent as "-0" or rounded from "-0.004".
    if (text == "-0.00")
        text.remove(0, 1);
    return QString::fromLatin1(text);
}

QString MoneyText::twoDecimals(const QJsonValue &value)
{
    return twoDecimals(ServiceValue::text(value));
}
