/*
 * Builds a floor guide from a service answer's "floorList" array. The plan picture's address comes
 * from the first entry. Every entry whose floorNum is not "0" becomes a Floor with its number,
 * short description and layer text. layerText turns a layer text's "@@" separators into line
 * breaks.
 */
#include "hospitals/FloorGuide.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

FloorGuide FloorGuide::fromAnswer(const QJsonObject &answer)
{
    FloorGuide guide;
    const QJsonArray list = answer.value(QStringLiteral("floorList")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        // The address is taken from the first entry even when that entry is a "0" floor that is
        // skipped below.
        if (i == 0)
            guide.m_planAddress = ServiceValue::text(entry.value(QStringLiteral("floorUrl")));
        const QString number = ServiceValue::text(entry.value(QStringLiteral("floorNum")));
        if (number == QLatin1String("0"))
            continue;
        guide.m_floors.append(Floor{number, ServiceValue::text(entry.value(QStringLiteral("floorInfo"))),
                                    ServiceValue::text(entry.value(QStringLiteral("layerInfo")))});
    }
    return guide;
}

QString FloorGuide::layerText(const QString &layerInfo)
{
    QString out = layerInfo;
    // "A@@B" becomes "A\nB"; the replacement works on a local copy, so the argument is left as it
    // was.
    return out.replace(QStringLiteral("@@"), QStringLiteral("\n"));
}
