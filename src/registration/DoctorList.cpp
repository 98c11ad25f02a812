/*
 * Turns a doctor-list answer into groups of raw row objects and derives what each row needs: its
 * display texts, its booking button look and the properties for the doctor screen. funcode picks
 * the request code for a registration type.
 */
#include "registration/DoctorList.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>

QString DoctorList::funcode(int ghRegType)
{
    // For example, ghRegType 3 gives "100705", while 0 or 5 gives an empty string.
    switch (ghRegType) {
    case 1:
        return QStringLiteral("100701");
    case 2:
        return QStringLiteral("100703");
    case 3:
        return QStringLiteral("100705");
    case 4:
        return QStringLiteral("100716");
    default:
        return QString();
    }
}

QList<DoctorList::Group> DoctorList::groups(const QJsonObject &answer)
{
    QList<Group> out;
    for (const QJsonValue &entry : answer.value(QStringLiteral("dataList")).toArray()) {
        // Non-object entries are skipped. A group whose schemeList is missing or not an array is
        // still added, with no rows.
        if (!entry.isObject())
            continue;
        const QJsonObject group = entry.toObject();
        Group g;
        g.categorName = text(group, "categorName");
        for (const QJsonValue &row : group.value(QStringLiteral("schemeList")).toArray())
            if (row.isObject())
                g.rows.append(row.toObject());
        out.append(g);
    }
    return out;
}

QString DoctorList::text(const QJsonObject &row, const char *key)
{
    return ServiceValue::text(row.value(QLatin1String(key)));
}

QString DoctorList::datesText(const QJsonObject &row)
{
    // The schDate text is placed after the fixed prefix as it stands, without reformatting.
    return QStringLiteral("可预约：%1").arg(text(row, "schDate"));
}

QString DoctorList::titleText(const QJsonObject &row)
{
    return text(row, "docTitleName");
}

QString DoctorList::goodAtText(const QJsonObject &row)
{
    const QString goodat = text(row, "goodat");
    // An empty goodat shows the placeholder word instead of a bare prefix.
    return QStringLiteral("擅长：%1").arg(goodat.isEmpty() ? QStringLiteral("暂无") : goodat);
}

DoctorList::ButtonLook DoctorList::buttonLook(const QJsonObject &row)
{
    // A schState of 1 is Full, 2 is Waiting and 3 is Hidden; every other value IntegerValue::of
    // yields gives Normal.
    switch (IntegerValue::of(row.value(QStringLiteral("schState")))) {
    case 1:
        return ButtonLook::Full;
    case 2:
        return ButtonLook::Waiting;
    case 3:
        return ButtonLook::Hidden;
    default:
        return ButtonLook::Normal;
    }
}

QVariantMap DoctorList::doctorScreenProperties(const QJsonObject &row, int ghRegType, const QString &displayByGroup)
{
    // These four keys are always present, read from the row except ghRegType, which comes from the
    // caller.
    QVariantMap properties{{QStringLiteral("docId"), text(row, "docId")},
                           {QStringLiteral("categor"), text(row, "categor")},
                           {QStringLiteral("ghRegType"), ghRegType},
                           {QStringLiteral("docName"), text(row, "docName")}};
    // Only a displayByGroup that reads as 1 adds schId; any other value leaves the key out.
    if (IntegerValue::of(displayByGroup) == 1)
        properties.insert(QStringLiteral("schId"), text(row, "schId"));
    return properties;
}

QString DoctorList::noScheduleMessage()
{
    return QStringLiteral("该科室暂无排班信息");
}
