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
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"terms"});
    if (!rows)
        return std::nullopt;
    return CardTypeTerms{ServiceRows::read<CardTypeTerm>(*rows)};
}
