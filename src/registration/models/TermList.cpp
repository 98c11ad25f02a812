#include "registration/models/TermList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<TermList> TermList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    TermList list;
    for (const QJsonValue &entry : object->value(u"terms").toArray())
        if (entry.isObject())
            list.terms.append(Term{ServiceValue::text(entry.toObject().value(u"code")),
                                   ServiceValue::text(entry.toObject().value(u"meaning"))});
    return list;
}
