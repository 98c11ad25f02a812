#include "registration/models/TermList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include <QJsonObject>

std::optional<TermList> TermList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"terms"});
    if (!rows)
        return std::nullopt;
    return TermList{ServiceRows::read(*rows, [](const QJsonObject &term) {
        return Term{ServiceValue::text(term.value(u"code")), ServiceValue::text(term.value(u"meaning"))};
    })};
}
