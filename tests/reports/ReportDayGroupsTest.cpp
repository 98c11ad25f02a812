/*
 * Tests how report list rows are grouped by day and how report times become a yyyy/MM/dd day,
 * using rows built from JSON with a name and an optional time. ReportDayGroups::group is checked
 * for day order, order within a day and where undated rows go. headerText and rowName are checked
 * on its output and on nested lab rows. One parameter table holds the day format of three classes,
 * which agree on eight-character input and differ on shorter input.
 */
#include "reports/models/ReportDayGroups.h"
#include "reports/TestReportsViewController.h"
#include "reports/models/CheckReportModel.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// repTime is inserted only when it is not Undefined, so a missing key, null, an empty string and a
// number can each be tried.
ReportListRow report(const char *name, const QJsonValue &repTime)
{
    QJsonObject row{{QStringLiteral("repName"), QString::fromUtf8(name)}};
    if (!repTime.isUndefined())
        row.insert(QStringLiteral("repTime"), repTime);
    return *ReportListRow::from(row);
}

// Reduces groups to name lists so a whole ordering compares in one assertion.
QList<QStringList> names(const QList<QList<ReportListRow>> &groups)
{
    QList<QStringList> out;
    for (const auto &group : groups) {
        QStringList n;
        for (const ReportListRow &row : group)
            n << row.repName;
        out << n;
    }
    return out;
}

// Days run newest first, and within 2016/03/01 times run latest first. A missing, empty, numeric
// or null time counts as undated; those rows form one last group in input order under the unknown
// header. Every header has two leading spaces.
TEST(ReportDayGroups, NewestDayFirstLatestReportFirstUndatedLast)
{
    const QList<ReportListRow> reports{report("无日期A", QJsonValue::Undefined),
                                       report("1日早", "20160301083000"),
                                       report("2日", "20160302090000"),
                                       report("1日晚", "20160301203000"),
                                       report("空日期", ""),
                                       report("1日午", "20160301120000"),
                                       report("非文本", 20160305),
                                       report("空值", QJsonValue::Null),
                                       report("上月", "20160229235959")};
    const auto groups = ReportDayGroups::group(reports);
    EXPECT_EQ(
        names(groups),
        (QList<QStringList>{{"2日"}, {"1日晚", "1日午", "1日早"}, {"上月"}, {"无日期A", "空日期", "非文本", "空值"}}));
    QStringList headers;
    for (const auto &group : groups)
        headers << ReportDayGroups::headerText(group);
    EXPECT_EQ(headers, (QStringList{"  2016/03/02", "  2016/03/01", "  2016/02/29", "  未知"}));
}

TEST(ReportDayGroups, DaysCompareByTheDayWhateverTheTimesLength)
{
    const auto groups = ReportDayGroups::group(
        {report("30日带时间", "20151230235959"), report("新年", "20160101"), report("31日", "20151231")});
    EXPECT_EQ(names(groups), (QList<QStringList>{{"新年"}, {"31日"}, {"30日带时间"}}))
        << "a time of day does not lift its day above a later one";
    // No rows give no groups, and only undated rows give a single group.
    EXPECT_TRUE(ReportDayGroups::group({}).isEmpty());
    EXPECT_EQ(names(ReportDayGroups::group({report("仅无日期", QJsonValue::Undefined)})),
              (QList<QStringList>{{"仅无日期"}}));
}

// With the flag false the row's own repName is used. With true, the first nested list entry's name
// is used, or an empty string when there is no list.
TEST(ReportDayGroups, RowNamesOfBothKinds)
{
    const QJsonObject lab{{"repName", "外层"},
                          {"list", QJsonArray{QJsonObject{{"repName", "血常规"}}, QJsonObject{{"repName", "尿常规"}}}}};
    EXPECT_EQ(ReportDayGroups::rowName(*ReportListRow::from(lab), false), "外层");
    EXPECT_EQ(ReportDayGroups::rowName(*ReportListRow::from(lab), true), "血常规");
    EXPECT_EQ(ReportDayGroups::rowName(*ReportListRow::from(QJsonObject{{"repName", "x"}}), true), "");
}

struct FormatCase
{
    const char *input;
    const char *list;       // the list's and the lab detail's variant
    const char *inspection; // the inspection model's variant
};

class ReportDateFormat : public ::testing::TestWithParam<FormatCase>
{
};

// Only the first eight characters count, split 4/2/2 with slashes and not checked for digits.
// Shorter input gives an empty string in the list variants and the unknown text in the inspection
// one.
TEST_P(ReportDateFormat, DayOfTheFirstEightCharacters)
{
    const FormatCase &c = GetParam();
    const QString input = QString::fromUtf8(c.input);
    EXPECT_EQ(ReportDayGroups::handleTimeFormat(input), QString::fromUtf8(c.list));
    EXPECT_EQ(TestReportsViewController::handleTimeFormat(input), QString::fromUtf8(c.list));
    EXPECT_EQ(CheckReportModel::handleTimeFormat(input), QString::fromUtf8(c.inspection));
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportDateFormat,
                         ::testing::Values(FormatCase{"20160512083015", "2016/05/12", "2016/05/12"},
                                           FormatCase{"20160512", "2016/05/12", "2016/05/12"},
                                           FormatCase{"2016051", "", "未知"}, FormatCase{"", "", "未知"},
                                           FormatCase{"abcdefgh", "abcd/ef/gh", "abcd/ef/gh"}));

} // namespace
