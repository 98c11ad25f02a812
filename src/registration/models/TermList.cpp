#include "registration/models/TermList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include <QJsonObject>

std::optional<TermList> TermList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return TermList{ServiceRows::read(object->value(u"terms"), [](const QJsonObject &term) {
        return Term{ServiceValue::text(term.value(u"code")), ServiceValue::text(term.value(u"meaning"))};
    })};
}
