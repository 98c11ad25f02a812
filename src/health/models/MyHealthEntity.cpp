/*
 * Display helpers for the health overview: placeholders for empty texts, units for weight and
 * height, and the emptiness test.
 */
#include "health/models/MyHealthEntity.h"

QString MyHealthEntity::validString(const QString &text, int tag)
{
    if (!text.isEmpty())
        return text;
    if (tag == 1)
        return QStringLiteral("无");
    if (tag == 2)
        return QStringLiteral("0");
    return QString();
}

QString MyHealthEntity::getValidedWeight() const
{
    const QString value = weight();
    // The unit is added only when the value is not 无, so an empty weight shows 无 rather than "kg",
    // and a sent 无 also stays bare.
    return value == QStringLiteral("无") ? value : value + QStringLiteral("kg");
}

QString MyHealthEntity::getValidedHeight() const
{
    const QString value = height();
    return value == QStringLiteral("无") ? value : value + QStringLiteral("cm");
}

bool MyHealthEntity::isNull() const
{
    return allergicHistoryList.isEmpty() && slowHistoryList.isEmpty() && pastHistoryList.isEmpty()
           && recentDrugList.isEmpty() && m_stored == 0;
}
