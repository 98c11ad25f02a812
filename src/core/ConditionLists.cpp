#include "core/ConditionLists.h"

#include <QJsonObject>

namespace {

QJsonArray &lists()
{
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
    for (const QJsonValue &list : lists()) {
        const QJsonValue listCode = list.toObject().value(QStringLiteral("code"));
        if (listCode.isString() && listCode.toString() == code)
            return list;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QList<ConditionTerm> ConditionLists::terms(const QString &code)
{
    QList<ConditionTerm> out;
    for (const QJsonValue &term : byCode(code).toObject().value(QStringLiteral("terms")).toArray())
        if (term.isObject())
            out << ConditionTerm::from(term.toObject());
    return out;
}
