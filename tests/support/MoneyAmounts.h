#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <string>

// Amounts as the service sends them, as text and as a JSON number, with the
// two decimals a screen shows for each: from 131072 up a single-precision
// reading loses or gains a cent, and a bill may run to ten digits.
namespace MoneyAmounts {

struct Amount
{
    QJsonValue sent;
    QString shown;
};

inline QList<Amount> all()
{
    const struct
    {
        const char *text;
        double number;
        const char *shown;
    } amounts[] = {{"0", 0, "0.00"},
                   {"0.1", 0.1, "0.10"},
                   {"12.5", 12.5, "12.50"},
                   {"99999.99", 99999.99, "99999.99"},
                   {"131072.01", 131072.01, "131072.01"},
                   {"200000.01", 200000.01, "200000.01"},
                   {"1234567.89", 1234567.89, "1234567.89"},
                   {"9999999999.99", 9999999999.99, "9999999999.99"}};
    QList<Amount> out;
    for (const auto &amount : amounts) {
        out.append({QJsonValue(QString::fromLatin1(amount.text)), QString::fromLatin1(amount.shown)});
        out.append({QJsonValue(amount.number), QString::fromLatin1(amount.shown)});
    }
    return out;
}

// A test name for an amount: how it was sent and its digits.
inline std::string name(const Amount &amount)
{
    QString digits = amount.shown;
    digits.replace(u'.', u'_');
    return (amount.sent.isString() ? "text_" : "number_") + digits.toStdString();
}

} // namespace MoneyAmounts
