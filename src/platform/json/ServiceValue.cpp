/*
 * Turns values from service answers into text and checks the shape of an answer's data. text,
 * content and exactText differ only in how they bound a string; a number goes through numberText
 * in each of them, and any other kind gives an empty string. object, array and list treat null or
 * absent data as empty, and give nullopt for data of the wrong kind.
 */
#include "platform/json/ServiceValue.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceText.h"

#include <QLocale>
#include <cmath>

QString ServiceValue::text(const QJsonValue &value)
{
    if (value.isString())
        return ServiceText::field(value.toString());
    return numberText(value);
}

QString ServiceValue::content(const QJsonValue &value)
{
    if (value.isString())
        return ServiceText::content(value.toString());
    return numberText(value);
}

QString ServiceValue::exactText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    return numberText(value);
}

QString ServiceValue::numberText(const QJsonValue &value)
{
    if (!value.isDouble())
        return QString();
    // A value that IntegerValue::whole accepts prints as its digits, with no trip through double
    // formatting.
    if (const std::optional<qint64> whole = IntegerValue::whole(value))
        return QString::number(*whole);
    const double number = value.toDouble();
    // A whole double below 1e21 uses 'f', so 1e20 prints as 100000000000000000000 and not 1e+20.
    // Fractions, NaN and infinities take the shortest 'g' form.
    const bool digits = std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e21;
    return QString::number(number, digits ? 'f' : 'g', QLocale::FloatingPointShortest);
}

std::optional<QJsonObject> ServiceValue::object(const QJsonValue &answer)
{
    if (answer.isObject() || answer.isNull() || answer.isUndefined())
        return answer.toObject();
    return std::nullopt;
}

std::optional<QJsonArray> ServiceValue::array(const QJsonValue &answer)
{
    if (answer.isArray() || answer.isNull() || answer.isUndefined())
        return answer.toArray();
    return std::nullopt;
}

std::optional<QJsonArray> ServiceValue::list(const QJsonValue &answer, std::initializer_list<QStringView> path)
{
    // No data means none before any key of the path is looked at.
    if (answer.isNull() || answer.isUndefined())
        return QJsonArray();
    QJsonValue at = answer;
    for (const QStringView key : path) {
        if (!at.isObject() || !at.toObject().contains(key))
            return std::nullopt;
        at = at.toObject().value(key);
    }
    // A null at the end of the path is also none, while a missing key on the way has already given
    // nullopt.
    if (at.isNull())
        return QJsonArray();
    if (!at.isArray())
        return std::nullopt;
    return at.toArray();
}
