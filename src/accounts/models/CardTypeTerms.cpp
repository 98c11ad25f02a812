#include "accounts/models/CardTypeTerms.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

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
    CardTypeTerms read;
    // An entry that is no object is a term without code or name.
    for (const QJsonValue &term : object->value(u"terms").toArray())
        read.terms.append(CardTypeTerm::from(term.toObject()));
    return read;
}
