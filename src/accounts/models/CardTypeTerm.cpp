/*
 * Builds a CardTypeTerm from one term object's code and meaning, each read through
 * ServiceValue::text.
 */
#include "accounts/models/CardTypeTerm.h"

#include "platform/json/ServiceValue.h"

CardTypeTerm CardTypeTerm::from(const QJsonObject &term)
{
    return CardTypeTerm{ServiceValue::text(term.value(u"code")), ServiceValue::text(term.value(u"meaning"))};
}
