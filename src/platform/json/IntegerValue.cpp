/*
 * Converts text and JSON values to clamped integers. parse does the digit work for texts; the
 * 64-bit readers build on it or on whole and fromDouble64; each int reader narrows its 64-bit
 * result.
 */
#include "platform/json/IntegerValue.h"

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();

// The leading digits of text, clamped to 64 bits; *clamped tells whether they did not fit.
qint64 parse(QStringView text, bool *clamped)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    // Accumulate toward the negative side, whose range is one larger.
    qint64 number = 0;
    bool overflow = false;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        const int digit = text.at(i).unicode() - u'0';
        // Once overflowed, the remaining digits are still consumed but change nothing.
        if (overflow)
            continue;
        // With number at -922337203685477580, digit 8 gives a bound of -922337203685477580 and is
        // taken, reaching kMin64; digit 9 gives -922337203685477579 and overflows.
        if (number < (kMin64 + digit) / 10) {
            overflow = true;
            continue;
        }
        number = number * 10 - digit;
    }
    if (overflow) {
        *clamped = true;
        return negative ? kMin64 : kMax64;
    }
    if (!negative) {
        // Only a positive text of exactly 9223372036854775808, one past kMax64, lands here.
        if (number == kMin64) {
            *clamped = true;
            return kMax64;
        }
        number = -number;
    }
    *clamped = false;
    return number;
}

int narrow(qint64 value)
{
    return value > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
           : value < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                     : int(value);
}

} // namespace

qint64 IntegerValue::of64(QStringView text)
{
    bool clamped = false;
    return parse(text, &clamped);
}

int IntegerValue::of(QStringView text)
{
    return narrow(of64(text));
}

qint64 IntegerValue::fromDouble64(double number)
{
    if (std::isnan(number))
        return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    if (number >= 9223372036854775808.0)
        return kMax64;
    // -2^63 is kMin64 itself, so values at or below it clamp; the cast below truncates toward
    // zero, so -2.7 reads -2.
    if (number <= -9223372036854775808.0)
        return kMin64;
    return qint64(number);
}

int IntegerValue::fromDouble(double number)
{
    return narrow(fromDouble64(number));
}

qint64 IntegerValue::of64(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return of64(value.toString());
    case QJsonValue::Double:
        // A whole value is taken exactly; only fractions and values beyond 64 bits fall through to
        // the double path, which truncates and clamps them.
        if (const std::optional<qint64> number = whole(value))
            return *number;
        return fromDouble64(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

int IntegerValue::of(const QJsonValue &value)
{
    return narrow(of64(value));
}

std::optional<qint64> IntegerValue::whole(const QJsonValue &value)
{
    // toInteger answers its default for fractions and numbers beyond 64 bits;
    // two defaults tell those from a number equal to one of them.
    const qint64 number = value.toInteger(0);
    if (!value.isDouble() || number != value.toInteger(1))
        return std::nullopt;
    return number;
}

bool IntegerValue::fits64(const QJsonValue &value)
{
    if (whole(value))
        return true;
    if (value.isDouble()) {
        const double number = value.toDouble();
        // A fraction within range fits; infinities and values whose size is 2^63 or more do not.
        return std::isfinite(number) && number < 9223372036854775808.0 && number >= -9223372036854775808.0;
    }
    if (value.isString()) {
        bool clamped = false;
        parse(value.toString(), &clamped);
        return !clamped;
    }
    // Bools, null, absent values, arrays and objects all count as fitting.
    return true;
}
