#include "platform/json/JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVarLengthArray>

#include <charconv>

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the digits (an optional minus first) are a whole number past 64 bits.
bool beyond64(const char *first, const char *last)
{
    qint64 whole = 0;
    return std::from_chars(first, last, whole).ec == std::errc::result_out_of_range;
}

// The end of the number literal at p, scanned as the document parser scans
// it; whole tells whether it has neither a fraction nor an exponent.
const char *numberEnd(const char *p, const char *end, bool &whole)
{
    if (p < end && *p == '-')
        ++p;
    if (p < end && *p == '0') {
        ++p;
    } else {
        while (p < end && isAsciiDigit(*p))
            ++p;
    }
    whole = !(p < end && (*p == '.' || *p == 'e' || *p == 'E'));
    return p;
}

} // namespace

bool JsonText::quoteLongIntegers(QByteArrayView bytes, QByteArray &out)
{
    // Only a literal where a value stands is a number to the document parser:
    // digits in a key's place stay as they are, so the quoting makes nothing
    // acceptable that the parser refuses but one literal: a whole number past
    // the largest double (309 digits and more), which the parser refuses as a
    // number, is read as its digits like any other past 64 bits.
    enum class Next { Other, Value, Key };
    Next next = Next::Other;
    QVarLengthArray<bool, 64> objects; // per open container: whether it is an object
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const char *copied = begin;
    QByteArray quoted;
    for (const char *p = begin; p < end;) {
        const char c = *p;
        switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            ++p;
            continue;
        case '{':
        case '[':
            objects.append(c == '{');
            next = c == '{' ? Next::Key : Next::Value;
            ++p;
            continue;
        case '}':
        case ']':
            if (!objects.isEmpty())
                objects.removeLast();
            next = Next::Other;
            ++p;
            continue;
        case ':':
            next = Next::Value;
            ++p;
            continue;
        case ',':
            next = objects.isEmpty() ? Next::Other : objects.last() ? Next::Key : Next::Value;
            ++p;
            continue;
        case '"':
            for (++p; p < end && *p != '"';)
                p += *p == '\\' && end - p > 1 ? 2 : 1;
            if (p < end)
                ++p;
            next = Next::Other;
            continue;
        default:
            break;
        }
        if (next == Next::Value && (c == '-' || isAsciiDigit(c))) {
            bool whole = false;
            const char *last = numberEnd(p, end, whole);
            if (whole && beyond64(p, last)) {
                if (quoted.isNull())
                    quoted.reserve(bytes.size() + 16);
                quoted.append(copied, p - copied).append('"').append(p, last - p).append('"');
                copied = last;
            }
            p = last;
        } else {
            ++p;
        }
        next = Next::Other;
    }
    if (quoted.isNull())
        return false;
    quoted.append(copied, end - copied);
    out = std::move(quoted);
    return true;
}

QJsonDocument JsonText::parse(const QByteArray &bytes, QJsonParseError *error)
{
    QByteArray quoted;
    return QJsonDocument::fromJson(quoteLongIntegers(bytes, quoted) ? quoted : bytes, error);
}

QJsonValue JsonText::value(QByteArrayView span, bool longIntegers)
{
    if (span.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QByteArray wrapped;
    wrapped.reserve(span.size() + 2);
    wrapped.append('[').append(span).append(']');
    if (longIntegers)
        quoteLongIntegers(wrapped, wrapped);
    return QJsonDocument::fromJson(wrapped).array().at(0);
}
