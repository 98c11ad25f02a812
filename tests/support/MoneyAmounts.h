#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <ostream>
#include <string>

// Amounts as the service sends them, as text and as a JSON number, with the
// two decimals a screen shows for each: from 131072 up a single-precision
// reading loses or gains a cent, and a bill may run to ten digits; a half
// cent goes to the even cent, decided on the decimal sent, not on the binary
// value just over or under it (Qt's own formatting rounds it up), and what
// rounds to zero shows no sign.
namespace MoneyAmounts {

struct Amount
{
    QJsonValue sent;
    QString shown;
    std::string name; // how it was sent and its digits, for a test's name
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
                   {"9999999999.99", 9999999999.99, "9999999999.99"},
                   {"128.5", 128.5, "128.50"},
                   {"0.005", 0.005, "0.00"},
                   {"0.015", 0.015, "0.02"},
                   {"2.675", 2.675, "2.68"},
                   {"0.125", 0.125, "0.12"},
                   {"-2.625", -2.625, "-2.62"},
                   {"-0.004", -0.004, "0.00"},
                   {"-0.0049", -0.0049, "0.00"}};
    QList<Amount> out;
    for (const auto &amount : amounts) {
        QString digits = QString::fromLatin1(amount.text);
        digits.replace(u'.', u'_').replace(u'-', u'm');
        const QString shown = QString::fromLatin1(amount.shown);
        out.append({QJsonValue(QString::fromLatin1(amount.text)), shown, "text_" + digits.toStdString()});
        out.append({QJsonValue(amount.number), shown, "number_" + digits.toStdString()});
    }
    return out;
}

inline std::string name(const Amount &amount)
{
    return amount.name;
}

// What a failing case prints for its parameter.
inline void PrintTo(const Amount &amount, std::ostream *out)
{
    *out << amount.name;
}

} // namespace MoneyAmounts
