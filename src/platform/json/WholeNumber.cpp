/*
 * Reads whole numbers strictly. Trimmed text must be an optional sign followed only by ASCII
 * digits; any value that is not a string goes to IntegerValue::whole.
 */
#include "platform/json/WholeNumber.h"

#include "platform/json/IntegerValue.h"

std::optional<qint64> WholeNumber::of(QStringView text)
{
    const QStringView number = text.trimmed();
    qsizetype at = 0;
    if (at < number.size() && (number.at(at) == u'+' || number.at(at) == u'-'))
        ++at;
    // An empty text or a lone sign has no digits.
    if (at == number.size())
        return std::nullopt;
    for (qsizetype i = at; i < number.size(); ++i)
        if (number.at(i) < u'0' || number.at(i) > u'9')
            return std::nullopt;
    bool ok = false;
    // The digits are already checked, so this fails only past the 64-bit range, for example on
    // 9223372036854775808.
    const qint64 whole = number.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt; // past the range
    return whole;
}

std::optional<qint64> WholeNumber::of(const QJsonValue &value)
{
    if (value.isString())
        return of(QStringView(value.toString()));
    return IntegerValue::whole(value);
}
