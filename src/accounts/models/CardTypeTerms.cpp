#include "accounts/models/CardTypeTerms.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

QString CardTypeTerms::meaning(const QString &cardType, const QString &fallback) const
{
    QString meaning = fallback;
    for (const CardTypeTerm &term : terms)
        if (term.code == cardType)
            meaning = term.meaning;
    return meaning;
}

std::optional<CardTypeTerms> CardTypeTerms::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return CardTypeTerms{ServiceRows::read<CardTypeTerm>(object->value(u"terms"))};
}
