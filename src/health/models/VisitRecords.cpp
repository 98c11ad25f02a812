/*
 * Implements a visit detail's rules as static functions. The three builders put prescription rows
 * and report fields into one Entry shape. forVisit then filters and orders those entries for a
 * single visit, while the text helpers give section titles, row texts and the head's lines. The
 * two argument builders give the request bodies, each covering the span from the epoch's local day
 * to the local day of now, in one page of up to 1000 rows.
 */
#include "health/models/VisitRecords.h"

#include <QDate>

#include <algorithm>

namespace {
QString visitStartDate()
{
    // The first day of the span is epoch zero converted to local time and formatted like the end
    // date.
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
        // Inspection breaks out to the return after the switch; that return also catches any value
        // outside the three kinds.
        break;
    }
    return QStringLiteral("检查");
}

QString VisitRecords::emptyText(Kind kind)
{
    // %1 takes the section title, so Kind::Lab gives "暂无检验记录".
    return QStringLiteral("暂无%1记录").arg(sectionTitle(kind));
}

VisitRecords::Entry VisitRecords::prescription(const PrescriptionListRow &row)
{
    // The type code becomes its name here; an unknown code leaves the row's name part empty.
    return {row.actNumber, row.orderDate, row.prescNo, prescriptionTypeName(row.prescTypeCode)};
}

VisitRecords::Entry VisitRecords::labReport(const QString &actNumber, const QString &labTestDate, const QString &repId,
                                            const QString &specimen)
{
    return {actNumber, labTestDate, repId, specimen};
}

VisitRecords::Entry VisitRecords::inspectionReport(const QString &actNumber, const QString &examDate,
                                                   const QString &repId, const QString &repName)
{
    return {actNumber, examDate, repId, repName};
}

QList<VisitRecords::Entry> VisitRecords::forVisit(const QList<Entry> &entries, const QString &actNumber)
{
    QList<Entry> out;
    // An entry without a visit number belongs to no visit.
    if (actNumber.isEmpty())
        return out;
    // The date is what orders the visit's entries (the latest two show while a
    // section is closed): one without it has no place in that order and is left
    // out, as a row that cannot be read is, rather than shown as the latest.
    for (const Entry &entry : entries) {
        // A date made only of spaces counts as no date, so that entry is dropped as well.
        if (entry.actNumber == actNumber && !entry.date.trimmed().isEmpty())
            out << entry;
    }
    // Dates compare as text, so the order is latest first only while the dates share one
    // fixed-width format. stable_sort keeps entries with equal dates in their input order.
    std::stable_sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) { return a.date > b.date; });
    return out;
}

QString VisitRecords::prescriptionTypeName(const QString &code)
{
    if (code == QStringLiteral("1"))
        return QStringLiteral("西药");
    if (code == QStringLiteral("2"))
        return QStringLiteral("中成药");
    // Codes are matched exactly: " 1" or "01" give no name.
    if (code == QStringLiteral("3"))
        return QStringLiteral("中草药");
    return QString();
}

QString VisitRecords::rowText(const Entry &entry)
{
    return entry.number + QStringLiteral("  ") + entry.name;
}

int VisitRecords::shownRows(int entries, bool open)
{
    // An empty section still takes one row, for its empty text; a negative count is treated as
    // empty.
    if (entries <= 0)
        return 1;
    // Example: 5 entries show 2 rows while closed and 5 while open, and a single entry shows 1 row
    // either way.
    return open ? entries : std::min(entries, 2);
}

QString VisitRecords::itemText(const TimelineVisit &visit)
{
    return visit.encountTypeName + QStringLiteral("  ") + visit.diagnosisName;
}

QString VisitRecords::placeText(const TimelineVisit &visit)
{
    // Empty parts keep their separators, so a visit with no doctor gives "hospital - department -
    // ".
    return QStringList{visit.visitOrgName, visit.deptName, visit.doctorName}.join(QStringLiteral(" - "));
}

QString VisitRecords::dateText(const TimelineVisit &visit)
{
    // The service writes the day as yyyyMMdd; the screen shows it as the timeline does.
    const QString &date = visit.encountDate;
    // Only the first eight characters are parsed, so a trailing time is ignored. If they do not
    // form a valid day, the whole text is shown as sent after the caption.
    const QDate day = QDate::fromString(date.left(8), QStringLiteral("yyyyMMdd"));
    return QStringLiteral("就诊日期 : ") + (day.isValid() ? day.toString(QStringLiteral("yyyy/MM/dd")) : date);
}

QJsonObject VisitRecords::prescriptionArguments(const QString &psnId, const QString &appImei, const QDateTime &now)
{
    // The end date is today's local day in the same yyyy/MM/dd form as the start.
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
    // The report arguments add the card number and system code to the prescription ones, with the
    // same span and paging.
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
