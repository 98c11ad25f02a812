#include "models/MoneyText.h"

#include "platform/json/ServiceValue.h"

#include <QByteArray>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Whether a number's text reads as a finite double: past that range it is no amount.
bool readsFinite(const QString &number)
{
    bool ok = false;
    const double read = number.toDouble(&ok);
    return ok && std::isfinite(read);
}

// The number a text is, blanks around it aside, within a double's range;
// empty when it is anything else.
QString numberOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    return number.match(trimmed).hasMatch() && readsFinite(trimmed) ? trimmed : QString();
}

// A decimal as its digits: (-)digits x 10^exponent, no leading zero; no digits is zero.
struct Digits
{
    bool negative = false;
    QByteArray digits;
    qint64 exponent = 0;
};

// The digits of a number's text (as numberOf gives it).
Digits digitsOf(const QString &number)
{
    Digits out;
    qsizetype at = 0;
    if (at < number.size() && (number.at(at) == u'+' || number.at(at) == u'-'))
        out.negative = number.at(at++) == u'-';
    qint64 fraction = 0;
    bool afterPoint = false;
    for (; at < number.size(); ++at) {
        const QChar c = number.at(at);
        if (c == u'.') {
            afterPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        if (afterPoint)
            ++fraction;
        // Leading zeros are left out; the exponent counts from the text's last digit.
        if (c != u'0' || !out.digits.isEmpty())
            out.digits.append(char(c.unicode()));
    }
    qint64 exponent = 0;
    if (at < number.size()) {
        ++at; // e or E
        bool negativeExponent = false;
        if (number.at(at) == u'+' || number.at(at) == u'-')
            negativeExponent = number.at(at++) == u'-';
        for (; at < number.size(); ++at)
            exponent = std::min<qint64>(exponent * 10 + number.at(at).digitValue(), 1'000'000'000);
        if (negativeExponent)
            exponent = -exponent;
    }
    out.exponent = exponent - fraction;
    if (out.digits.isEmpty())
        out.negative = false;
    return out;
}

// Digits from the units place up, the exponent brought down to `exponent`.
QByteArray alignedTo(const Digits &number, qint64 exponent)
{
    return number.digits + QByteArray(qsizetype(number.exponent - exponent), '0');
}

// One more in the last place.
void increment(QByteArray &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

// The cents of a decimal, a half cent to the even cent, with two decimals; zero unsigned.
QString written(const Digits &number)
{
    if (number.digits.isEmpty())
        return QStringLiteral("0.00");
    QByteArray cents;
    if (number.exponent >= -2) {
        cents = alignedTo(number, -2);
    } else {
        const qint64 dropped = -2 - number.exponent;
        const qsizetype size = number.digits.size();
        if (dropped <= size) {
            cents = number.digits.left(size - qsizetype(dropped));
            const QByteArray rest = number.digits.mid(size - qsizetype(dropped));
            const bool overHalf = rest.at(0) > '5' || (rest.at(0) == '5' && rest.mid(1).count('0') != rest.size() - 1);
            const bool half = rest.at(0) == '5' && !overHalf;
            const bool odd = !cents.isEmpty() && (cents.back() - '0') % 2 == 1;
            if (overHalf || (half && odd))
                increment(cents);
        }
        // Otherwise it is below a tenth of a cent: nothing rounds up.
    }
    if (cents.count('0') == cents.size())
        return QStringLiteral("0.00");
    if (cents.size() < 3)
        cents.prepend(QByteArray(3 - cents.size(), '0'));
    const QByteArray whole = cents.left(cents.size() - 2);
    return QString::fromLatin1((number.negative ? "-" : "") + whole + '.' + cents.right(2));
}

// The difference of two digit rows of one length, a not below b.
QByteArray difference(const QByteArray &a, const QByteArray &b)
{
    QByteArray out(a.size(), '0');
    int borrow = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0 ? 1 : 0;
        out[i] = char('0' + (d + 10) % 10);
    }
    return out;
}

// The sum of two digit rows of one length.
QByteArray total(const QByteArray &a, const QByteArray &b)
{
    QByteArray out(a.size(), '0');
    int carry = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        carry = d / 10;
        out[i] = char('0' + d % 10);
    }
    if (carry)
        out.prepend('1');
    return out;
}

// a + b, every digit kept.
Digits added(const Digits &a, const Digits &b)
{
    if (a.digits.isEmpty())
        return b;
    if (b.digits.isEmpty())
        return a;
    const qint64 exponent = std::min(a.exponent, b.exponent);
    QByteArray x = alignedTo(a, exponent), y = alignedTo(b, exponent);
    const qsizetype width = std::max(x.size(), y.size());
    x.prepend(QByteArray(width - x.size(), '0'));
    y.prepend(QByteArray(width - y.size(), '0'));
    Digits out;
    out.exponent = exponent;
    if (a.negative == b.negative) {
        out.negative = a.negative;
        out.digits = total(x, y);
    } else {
        const bool aLarger = x >= y;
        out.negative = aLarger ? a.negative : b.negative;
        out.digits = aLarger ? difference(x, y) : difference(y, x);
    }
    qsizetype leading = 0;
    while (leading < out.digits.size() && out.digits.at(leading) == '0')
        ++leading;
    out.digits.remove(0, leading);
    if (out.digits.isEmpty())
        out.negative = false;
    return out;
}

// A decimal as plain text: "-12.305", "0.3", "1200".
QString plainText(const Digits &number)
{
    if (number.digits.isEmpty())
        return QStringLiteral("0");
    QByteArray text;
    if (number.exponent >= 0) {
        text = alignedTo(number, 0);
    } else {
        const qsizetype places = qsizetype(-number.exponent);
        QByteArray digits = number.digits;
        if (digits.size() <= places)
            digits.prepend(QByteArray(places - digits.size() + 1, '0'));
        text = digits.left(digits.size() - places) + '.' + digits.right(places);
    }
    return QString::fromLatin1((number.negative ? "-" : "") + text);
}

} // namespace

std::optional<QString> MoneyText::amount(const QString &text)
{
    const QString number = numberOf(text);
    if (number.isEmpty())
        return std::nullopt;
    return written(digitsOf(number));
}

std::optional<QString> MoneyText::amount(const QJsonValue &value)
{
    if (!value.isDouble() && !value.isString())
        return std::nullopt;
    return amount(ServiceValue::text(value));
}

std::optional<QString> MoneyText::sum(const QStringList &amounts)
{
    Digits sum;
    for (const QString &amount : amounts) {
        const QString number = numberOf(amount);
        if (number.isEmpty())
            return std::nullopt;
        sum = added(sum, digitsOf(number));
    }
    const QString text = plainText(sum);
    if (!readsFinite(text))
        return std::nullopt;
    return text;
}
