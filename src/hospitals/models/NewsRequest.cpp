/*
 * Builds the JSON arguments of the news calls; a null hosId or typeId is sent as an empty string,
 * not as JSON null.
 */
#include "hospitals/models/NewsRequest.h"

namespace {

QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QJsonObject NewsRequest::typeArgs(const QString &hosId, const QString &typeId)
{
    return {{QStringLiteral("hosId"), orEmpty(hosId)}, {QStringLiteral("typeId"), orEmpty(typeId)}};
}

QJsonObject NewsRequest::detailArgs(const QString &hosId, int bulletinId)
{
    // The id is sent as decimal text: 42 becomes "42".
    return {{QStringLiteral("hosId"), orEmpty(hosId)}, {QStringLiteral("titleId"), QString::number(bulletinId)}};
}
