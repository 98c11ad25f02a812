/*
 * Keeps the condition lists in one function-local static array that take replaces whole and the
 * lookups search by code.
 */
#include "core/ConditionLists.h"

#include "platform/json/ServiceRows.h"

#include <QJsonObject>

namespace {

QJsonArray &lists()
{
    // Created on first use and kept for the process.
    static QJsonArray stored;
    return stored;
}

} // namespace

void ConditionLists::take(const QJsonValue &lists_)
{
    lists() = lists_.toArray();
}

QJsonArray ConditionLists::all()
{
    return lists();
}

QJsonValue ConditionLists::byCode(const QString &code)
{
    for (const QJsonObject &list : ServiceRows::objects(lists())) {
        const QJsonValue listCode = list.value(QStringLiteral("code"));
        // A code that is not a string never matches, so a numeric 5 does not equal the text "5".
        if (listCode.isString() && listCode.toString() == code)
            return list;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QList<ConditionTerm> ConditionLists::terms(const QString &code)
{
    // Undefined converts to an empty object with no terms value, which gives an empty list.
    return ServiceRows::read<ConditionTerm>(byCode(code).toObject().value(QStringLiteral("terms")));
}
