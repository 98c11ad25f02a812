#include "health/models/VisitRecords.h"

#include "platform/json/ServiceValue.h"

#include <QDate>

#include <algorithm>

namespace {
QString sortKey(VisitRecords::Kind kind)
{
    switch (kind) {
    case VisitRecords::Kind::Prescription:
        return QStringLiteral("orderDate");
    case VisitRecords::Kind::Lab:
        return QStringLiteral("labTestDate");
    case VisitRecords::Kind::Inspection:
        break;
    }
    return QStringLiteral("examDate");
}

QString visitStartDate()
{
    return QDateTime::fromMSecsSinceEpoch(0).toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}
} // namespace

QString VisitRecords::sectionTitle(Kind kind)
{
    switch (kind) {
    case Kind::Prescription:
        return QStringLiteral("处方");
    case Kind::Lab:
        return QStringLiteral("检验");
    case Kind::Inspection:
        break;
    }
    return QStringLiteral("检查");
}

QString VisitRecords::emptyText(Kind kind)
{
    return QStringLiteral("暂无%1记录").arg(sectionTitle(kind));
}

QList<QJsonObject> VisitRecords::forVisit(const QJsonArray &entries, const QString &actNumber, Kind kind)
{
    QList<QJsonObject> out;
    // An entry without a visit number belongs to no visit.
    if (actNumber.isEmpty())
        return out;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        if (ServiceValue::text(entry.value(QStringLiteral("actNumber"))) == actNumber)
            out << entry;
    }
    const QString key = sortKey(kind);
    std::stable_sort(out.begin(), out.end(), [&key](const QJsonObject &a, const QJsonObject &b) {
        return ServiceValue::text(a.value(key)) > ServiceValue::text(b.value(key));
    });
    return out;
}

QString VisitRecords::prescriptionTypeName(const QString &code)
{
    if (code == QStringLiteral("1"))
        return QStringLiteral("西药");
    if (code == QStringLiteral("2"))
        return QStringLiteral("中成药");
    if (code == QStringLiteral("3"))
        return QStringLiteral("中草药");
    return QString();
}

QString VisitRecords::rowText(Kind kind, const QJsonObject &entry)
{
    switch (kind) {
    case Kind::Prescription:
        return ServiceValue::text(entry.value(QStringLiteral("prescNo"))) + QStringLiteral("  ")
               + prescriptionTypeName(ServiceValue::text(entry.value(QStringLiteral("prescTypeCode"))));
    case Kind::Lab:
        return ServiceValue::text(entry.value(QStringLiteral("repId"))) + QStringLiteral("  ")
               + ServiceValue::text(entry.value(QStringLiteral("specimen")));
    case Kind::Inspection:
        break;
    }
    return ServiceValue::text(entry.value(QStringLiteral("repId"))) + QStringLiteral("  ")
           + ServiceValue::text(entry.value(QStringLiteral("repName")));
}

int VisitRecords::shownRows(int entries, bool open)
{
    if (entries <= 0)
        return 1;
    return open ? entries : std::min(entries, 2);
}

QString VisitRecords::itemText(const QJsonObject &visit)
{
    return ServiceValue::text(visit.value(QStringLiteral("encountTypeName"))) + QStringLiteral("  ")
           + ServiceValue::text(visit.value(QStringLiteral("diagnosisName")));
}

QString VisitRecords::placeText(const QJsonObject &visit)
{
    return QStringList{ServiceValue::text(visit.value(QStringLiteral("visitOrgName"))),
                       ServiceValue::text(visit.value(QStringLiteral("deptName"))),
                       ServiceValue::text(visit.value(QStringLiteral("doctorName")))}
        .join(QStringLiteral(" - "));
}

QString VisitRecords::dateText(const QJsonObject &visit)
{
    // The service writes the day as yyyyMMdd; the screen shows it as the timeline does.
    const QString date = ServiceValue::text(visit.value(QStringLiteral("encountDate")));
    const QDate day = QDate::fromString(date.left(8), QStringLiteral("yyyyMMdd"));
    return QStringLiteral("就诊日期 : ") + (day.isValid() ? day.toString(QStringLiteral("yyyy/MM/dd")) : date);
}

QJsonObject VisitRecords::prescriptionArguments(const QString &psnId, const QString &appImei, const QDateTime &now)
{
    return {{QStringLiteral("appImei"), appImei},
            {QStringLiteral("psnId"), psnId},
            {QStringLiteral("startDate"), visitStartDate()},
            {QStringLiteral("endDate"), now.toLocalTime().toString(QStringLiteral("yyyy/MM/dd"))},
            {QStringLiteral("pageNo"), 1},
            {QStringLiteral("pageSize"), 1000}};
}

QJsonObject VisitRecords::reportArguments(const QString &psnId, const QString &appImei, const QString &cardNo,
                                          const QString &systemCode, const QDateTime &now)
{
    return {{QStringLiteral("psnId"), psnId},
            {QStringLiteral("hosId"), QStringLiteral("")},
            {QStringLiteral("appImei"), appImei},
            {QStringLiteral("cardNo"), cardNo},
            {QStringLiteral("startDate"), visitStartDate()},
            {QStringLiteral("endDate"), now.toLocalTime().toString(QStringLiteral("yyyy/MM/dd"))},
            {QStringLiteral("pageNo"), 1},
            {QStringLiteral("pageSize"), 1000},
            {QStringLiteral("sysCode"), systemCode}};
}
