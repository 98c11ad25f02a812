#include "reports/models/ReportDayGroups.h"

#include "platform/foundation/GroupBy.h"

#include <algorithm>

namespace {

// The leading decimal digits of a text, without leading zeros, so that
// numbers of any length compare exactly by length and then by text.
QString leadingNumber(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    QStringView digits = text.left(end);
    while (!digits.isEmpty() && digits.front() == u'0')
        digits = digits.mid(1);
    return digits.toString();
}

bool greater(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return a > b;
}

} // namespace

QString ReportDayGroups::repTime(const ReportListRow &report)
{
    return report.repTimeIsText ? report.repTime.value_or(QString()) : QString();
}

QList<QList<ReportListRow>> ReportDayGroups::group(const QList<ReportListRow> &reports)
{
    // The undated group's key cannot be a day: days are the first eight characters.
    const QString undated = QStringLiteral("\x01undated");
    auto groups = groupBy(reports, [&](const ReportListRow &report) {
        const QString time = repTime(report);
        return time.isEmpty() ? undated : time.left(8);
    });
    QList<QList<ReportListRow>> out;
    QList<ReportListRow> last;
    QList<QList<ReportListRow>> dated;
    for (auto &entry : groups) {
        std::stable_sort(entry.second.begin(), entry.second.end(), [](const ReportListRow &a, const ReportListRow &b) {
            return greater(leadingNumber(QStringView(repTime(a)).mid(8)),
                           leadingNumber(QStringView(repTime(b)).mid(8)));
        });
        if (entry.first == undated)
            last = entry.second;
        else
            dated.append(entry.second);
    }
    // Days compare by the day itself, so a report time with more or fewer
    // digits than its neighbours cannot move its day out of order.
    std::stable_sort(dated.begin(), dated.end(), [](const QList<ReportListRow> &a, const QList<ReportListRow> &b) {
        const QString dayA = leadingNumber(QStringView(repTime(a.first())).left(8));
        const QString dayB = leadingNumber(QStringView(repTime(b.first())).left(8));
        if (dayA != dayB)
            return greater(dayA, dayB);
        return greater(leadingNumber(repTime(a.first())), leadingNumber(repTime(b.first())));
    });
    out = dated;
    if (!last.isEmpty())
        out.append(last);
    return out;
}

QString ReportDayGroups::handleTimeFormat(const QString &text)
{
    if (text.size() < 8)
        return QString(QLatin1String(""));
    return text.left(4) + u'/' + text.mid(4, 2) + u'/' + text.mid(6, 2);
}

QString ReportDayGroups::headerText(const QList<ReportListRow> &group)
{
    const QString day = group.isEmpty() ? QString() : handleTimeFormat(repTime(group.first()));
    return QStringLiteral("  %1").arg(day.isEmpty() ? QStringLiteral("未知") : day);
}

QString ReportDayGroups::rowName(const ReportListRow &report, bool lab)
{
    return lab ? report.labName : report.repName;
}
