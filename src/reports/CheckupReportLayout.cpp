/*
 * Lays out a checkup report, given as JSON, as titled sections of typed rows. measuredResults
 * gives a basic-indicator section from cList, then one section per examination project in aList
 * and one per lab project in bList, in answer order. conclusion gives one untitled section with
 * the report's conclusion and advice. Missing keys yield empty lists or texts, not failure.
 */
#include "reports/CheckupReportLayout.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

QString CheckupReportLayout::nullable(const QJsonValue &value)
{
    // Anything but a non-empty string, a number or null included, shows as the placeholder 无.
    return value.isString() && !value.toString().isEmpty() ? value.toString() : QStringLiteral("无");
}

QString CheckupReportLayout::examinationDate(const QString &checkupDate)
{
    // Reads the year, month and day at 0, 5 and 8, skipping one separator after each, so text
    // shorter than ten characters gives an empty date.
    if (checkupDate.size() < 10)
        return QString();
    return QStringLiteral("%1/%2/%3").arg(checkupDate.mid(0, 4), checkupDate.mid(5, 2), checkupDate.mid(8, 2));
}

namespace {

CheckupReportLayout::Row summaryRow(const QString &title, const QJsonValue &value)
{
    CheckupReportLayout::Row row;
    row.kind = CheckupReportLayout::Kind::Summary;
    row.title = title;
    row.text = CheckupReportLayout::nullable(value);
    return row;
}

CheckupReportLayout::Row doctorRow(const QJsonValue &value)
{
    CheckupReportLayout::Row row;
    row.kind = CheckupReportLayout::Kind::Doctor;
    // Unlike summary rows, an absent doctor gets no placeholder.
    row.text = ServiceValue::text(value);
    return row;
}

} // namespace

QList<CheckupReportLayout::Section> CheckupReportLayout::measuredResults(const QJsonObject &report)
{
    QList<Section> out;
    const QJsonObject c = report.value(QStringLiteral("cList")).toObject();
    Section basic{QStringLiteral("基础指标"), {}};
    Row tiles;
    tiles.kind = Kind::Tiles;
    const QList<QPair<QString, QString>> indicators{{QStringLiteral("身高"), QStringLiteral("height")},
                                                    {QStringLiteral("体重"), QStringLiteral("weight")},
                                                    {QStringLiteral("收缩压"), QStringLiteral("SBP")},
                                                    {QStringLiteral("舒张压"), QStringLiteral("DBP")}};
    for (const auto &indicator : indicators)
        tiles.tiles << indicator.first + QLatin1Char('|') + ServiceValue::text(c.value(indicator.second));
    basic.rows << tiles << summaryRow(QStringLiteral("小结："), c.value(QStringLiteral("summary")))
               << doctorRow(c.value(QStringLiteral("doctor")));
    out << basic;

    for (const QJsonValue &entry : report.value(QStringLiteral("aList")).toArray()) {
        const QJsonObject project = entry.toObject();
        Section section{ServiceValue::text(project.value(QStringLiteral("projectName"))), {}};
        // The head row carries only its kind; every text field is left empty.
        section.rows << Row{Kind::ExamHead, {}, {}, {}, {}, {}, {}};
        for (const QJsonValue &itemValue : project.value(QStringLiteral("itemList")).toArray()) {
            const QJsonObject item = itemValue.toObject();
            section.rows << Row{Kind::ExamItem,
                                ServiceValue::text(item.value(QStringLiteral("item"))),
                                ServiceValue::text(item.value(QStringLiteral("result"))),
                                {},
                                {},
                                {},
                                {}};
        }
        // Examination sections end with a summary row, then a doctor row.
        section.rows << summaryRow(QStringLiteral("小结："), project.value(QStringLiteral("summary")))
                     << doctorRow(project.value(QStringLiteral("doctor")));
        out << section;
    }

    for (const QJsonValue &entry : report.value(QStringLiteral("bList")).toArray()) {
        const QJsonObject project = entry.toObject();
        Section section{ServiceValue::text(project.value(QStringLiteral("projectName"))), {}};
        section.rows << Row{Kind::LabHead, {}, {}, {}, {}, {}, {}};
        for (const QJsonValue &labValue : project.value(QStringLiteral("list")).toArray()) {
            const QJsonObject lab = labValue.toObject();
            // Lab rows fill five text fields in this order: name, value, normal range, units and
            // flag. The last field stays empty.
            section.rows << Row{Kind::LabItem,
                                ServiceValue::text(lab.value(QStringLiteral("itemName"))),
                                ServiceValue::text(lab.value(QStringLiteral("itemVal"))),
                                ServiceValue::text(lab.value(QStringLiteral("normalVal"))),
                                ServiceValue::text(lab.value(QStringLiteral("itemUnits"))),
                                ServiceValue::text(lab.value(QStringLiteral("flag"))),
                                {}};
        }
        // Lab sections end with the doctor row only; they have no summary.
        section.rows << doctorRow(project.value(QStringLiteral("doctor")));
        out << section;
    }
    return out;
}

QList<CheckupReportLayout::Section> CheckupReportLayout::conclusion(const QJsonObject &report)
{
    // Both rows go through the same placeholder rule, so a missing conclusion shows as 无.
    return {Section{QString(),
                    {summaryRow(QStringLiteral("报告结论："), report.value(QStringLiteral("conclusion"))),
                     summaryRow(QStringLiteral("报告建议："), report.value(QStringLiteral("suggest")))}}};
}
