/*
 * Builds a term from an object's code and meaning fields, each turned into text by
 * ServiceValue::text.
 */
#include "core/ConditionTerm.h"

#include "platform/json/ServiceValue.h"

ConditionTerm ConditionTerm::from(const QJsonObject &term)
{
    return ConditionTerm{ServiceValue::text(term.value(u"code")), ServiceValue::text(term.value(u"meaning"))};
}
