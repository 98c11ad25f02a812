/*
 * Turns a CheckupReport into the display's sections and rows. measuredResults builds the first
 * segment and conclusion builds the second, while summaryRow and doctorRow give each section its
 * closing rows. Empty summaries and findings are shown as 无 through nullable, and examinationDate
 * rewrites a checkup date for display.
 */
#include "reports/models/CheckupReportLayout.h"

QString CheckupReportLayout::nullable(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("无") : text;
}

QString CheckupReportLayout::examinationDate(const QString &checkupDate)
{
    // Only characters 0–3, 5–6 and 8–9 are taken and the separators are never checked, so any text
    // of 10 or more characters gives a result.
    if (checkupDate.size() < 10)
        return QString();
    return QStringLiteral("%1/%2/%3").arg(checkupDate.mid(0, 4), checkupDate.mid(5, 2), checkupDate.mid(8, 2));
}

namespace {

CheckupReportLayout::Row summaryRow(const QString &title, const QString &text)
{
    CheckupReportLayout::Row row;
    row.kind = CheckupReportLayout::Kind::Summary;
    row.title = title;
    row.text = CheckupReportLayout::nullable(text);
    return row;
}

CheckupReportLayout::Row doctorRow(const QString &doctor)
{
    CheckupReportLayout::Row row;
    row.kind = CheckupReportLayout::Kind::Doctor;
    // A doctor row keeps an empty doctor empty, unlike summary rows, which show 无.
    row.text = doctor;
    return row;
}

} // namespace

QList<CheckupReportLayout::Section> CheckupReportLayout::measuredResults(const CheckupReport &report)
{
    QList<Section> out;
    const CheckupReport::Indicators &c = report.cList;
    Section basic{QStringLiteral("基础指标"), {}};
    Row tiles;
    tiles.kind = Kind::Tiles;
    const QList<QPair<QString, QString>> indicators{{QStringLiteral("身高"), c.height},
                                                    {QStringLiteral("体重"), c.weight},
                                                    {QStringLiteral("收缩压"), c.SBP},
                                                    {QStringLiteral("舒张压"), c.DBP}};
    for (const auto &indicator : indicators)
        tiles.tiles << indicator.first + QLatin1Char('|') + indicator.second;
    basic.rows << tiles << summaryRow(QStringLiteral("小结："), c.summary) << doctorRow(c.doctor);
    out << basic;

    for (const CheckupReport::ExamProject &project : report.aList) {
        Section section{project.projectName, {}};
        // Each examination section opens with a heading row that carries only its kind, no text.
        section.rows << Row{Kind::ExamHead, {}, {}, {}, {}, {}, {}};
        for (const CheckupReport::ExamItem &item : project.itemList)
            section.rows << Row{Kind::ExamItem, item.item, item.result, {}, {}, {}, {}};
        section.rows << summaryRow(QStringLiteral("小结："), project.summary) << doctorRow(project.doctor);
        out << section;
    }

    for (const CheckupReport::LabProject &project : report.bList) {
        Section section{project.projectName, {}};
        section.rows << Row{Kind::LabHead, {}, {}, {}, {}, {}, {}};
        for (const ReportIndex &lab : project.list)
            section.rows << Row{Kind::LabItem, lab.itemName, lab.itemVal, lab.normalVal, lab.itemUnits, lab.flag, {}};
        // Lab sections end with the doctor only, since a LabProject has no summary.
        section.rows << doctorRow(project.doctor);
        out << section;
    }
    return out;
}

QList<CheckupReportLayout::Section> CheckupReportLayout::conclusion(const CheckupReport &report)
{
    return {Section{QString(),
                    {summaryRow(QStringLiteral("报告结论："), report.conclusion),
                     summaryRow(QStringLiteral("报告建议："), report.suggest)}}};
}
