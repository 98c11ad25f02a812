#include "accounts/models/CardTypeTerms.h"

#include "platform/json/ServiceValue.h"

#include <QJsonObject>

QString CardTypeTerms::meaning(const QJsonArray &terms, const QString &cardType, const QString &fallback)
{
    QString meaning = fallback;
    for (const QJsonValue &term : terms) {
        const QJsonObject entry = term.toObject();
        if (ServiceValue::text(entry.value(QStringLiteral("code"))) == cardType)
            meaning = ServiceValue::text(entry.value(QStringLiteral("meaning")));
    }
    return meaning;
}
