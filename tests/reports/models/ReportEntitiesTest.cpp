/*
 * Checks how report summary entities and report entities are built from JSON, and how their dates
 * are shown. getEntity gives an entity only when its required keys are present. The exam summary
 * and the lab summary show their dates in the same way, and CheckReportEntity cuts repTime to the
 * day. DateDisplayManager reformats only the dates it can parse, and turns "/Date(ms)/" texts into
 * whole-second dates.
 */
#include "reports/models/CheckReportEntity.h"
#include "reports/models/CheckReportSummaryEntity.h"
#include "reports/models/DateDisplayManager.h"
#include "reports/models/TestReportSummaryEntity.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Builds a summary with the keys shared by both kinds. An examName adds the exam number and part;
// any other name key adds the lab test number. An Undefined date leaves the date key out.
QJsonObject summary(const char *dateKey, const QJsonValue &date, const char *nameKey)
{
    QJsonObject o{{"healthEvnId", "H1"}, {"hosPlatCode", "P01"}, {"hosPlatName", "区域平台"},
                  {"isCharged", "1"},    {"psnId", "P001"},      {QString::fromLatin1(nameKey), "名称"}};
    if (QString::fromLatin1(nameKey) == QLatin1String("examName")) {
        o.insert("examNo", "E1");
        o.insert("examPart", "胸部");
    } else {
        o.insert("labTestNo", "T1");
    }
    if (!date.isUndefined())
        o.insert(QString::fromLatin1(dateKey), date);
    return o;
}

struct SummaryDateCase
{
    QJsonValue date;
    const char *shown;
};

class SummaryDates : public ::testing::TestWithParam<SummaryDateCase>
{
};

TEST_P(SummaryDates, BothSummariesShowTheirDayTheSameWay)
{
    // The same date goes through both kinds, so any difference in their display fails here.
    const auto exam = CheckReportSummaryEntity::getEntity(summary("examDate", GetParam().date, "examName"));
    const auto lab = TestReportSummaryEntity::getEntity(summary("labTestDate", GetParam().date, "labTestName"));
    ASSERT_TRUE(exam);
    ASSERT_TRUE(lab);
    EXPECT_EQ(exam->examDate(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(lab->labTestDate(), QString::fromUtf8(GetParam().shown));
}

// Dates are shown as yyyy/MM/dd when their first ten characters form a valid yyyy-MM-dd. "20160512
// 083000" comes back as its first ten characters, and "2016-02-30" comes back whole. An empty or
// missing date shows 暂无.
INSTANTIATE_TEST_SUITE_P(Dates, SummaryDates,
                         ::testing::Values(SummaryDateCase{"2016-05-12 08:30:00", "2016/05/12"},
                                           SummaryDateCase{"2016-05-12", "2016/05/12"}, SummaryDateCase{"", "暂无"},
                                           SummaryDateCase{QJsonValue::Undefined, "暂无"},
                                           SummaryDateCase{"20160512 083000", "20160512 0"},
                                           SummaryDateCase{"2016-02-30", "2016-02-30"}));

// Removing examName, psnId or actNumber is enough for getEntity to give no entity.
TEST(ReportEntities, RequiredKeysDecideWhetherThereIsAnEntity)
{
    QJsonObject exam = summary("examDate", QJsonValue::Undefined, "examName");
    ASSERT_TRUE(CheckReportSummaryEntity::getEntity(exam));
    EXPECT_EQ(CheckReportSummaryEntity::getEntity(exam)->examPart, "胸部");
    exam.remove("examName");
    EXPECT_FALSE(CheckReportSummaryEntity::getEntity(exam));
    QJsonObject lab = summary("labTestDate", "2016-05-12", "labTestName");
    lab.remove("psnId");
    EXPECT_FALSE(TestReportSummaryEntity::getEntity(lab));

    QJsonObject full{{"repId", "R1"},
                     {"repName", "胸部CT"},
                     {"repTime", "2016-05-12 08:30:00"},
                     {"regTime", "2016-05-11"},
                     {"deptName", "放射科"},
                     {"description", "未见异常"},
                     {"diagnosis", "正常"},
                     {"docName", "刘洋"},
                     {"part", "胸部"},
                     {"sendTime", "2016-05-12"},
                     {"suggest", "复查"},
                     {"hosPlatName", "区域平台"},
                     {"actNumber", "A1"}};
    const auto report = CheckReportEntity::getEntity(full);
    ASSERT_TRUE(report);
    // "2016-05-12 08:30:00" loses its time, and a date that holds only the day comes back
    // unchanged.
    EXPECT_EQ(report->repTime(), "2016-05-12") << "cut to the day";
    EXPECT_EQ(report->description, "未见异常");
    full.insert("repTime", "2016-05-12");
    EXPECT_EQ(CheckReportEntity::getEntity(full)->repTime(), "2016-05-12");
    full.remove("actNumber");
    EXPECT_FALSE(CheckReportEntity::getEntity(full));
}

TEST(DateDisplayManager, RewritesParsableDatesOnly)
{
    // Text that does not fit the input format is returned unchanged. Empty and null text both give
    // 暂无.
    EXPECT_EQ(DateDisplayManager::dateString("2016-05-12", "yyyy-MM-dd", "yyyy/MM/dd"), "2016/05/12");
    EXPECT_EQ(DateDisplayManager::dateString("12/05/2016", "yyyy-MM-dd", "yyyy/MM/dd"), "12/05/2016");
    EXPECT_EQ(DateDisplayManager::dateString("", "yyyy-MM-dd", "yyyy/MM/dd"), "暂无");
    EXPECT_EQ(DateDisplayManager::dateString(QString(), "yyyy-MM-dd", "yyyy/MM/dd"), "暂无");
}

TEST(DateDisplayManager, JsonDatesFromTheirWholeSeconds)
{
    const qint64 ms = 1462982400999; // the remainder below a second is dropped
    const QString expected = QDateTime::fromSecsSinceEpoch(ms / 1000).toString(QStringLiteral("yyyy/MM/dd"));
    // Building the expected value through QDateTime makes it follow the same local time zone as
    // the code under test. Without a format, the output is yyyy/MM/dd.
    EXPECT_EQ(DateDisplayManager::jsonDateStringToDateString(QStringLiteral("/Date(%1)/").arg(ms)), expected);
    EXPECT_EQ(
        DateDisplayManager::jsonDateStringToDateString(QStringLiteral("/Date(%1)/").arg(ms), QStringLiteral("yyyy")),
        QDateTime::fromSecsSinceEpoch(ms / 1000).toString(QStringLiteral("yyyy")));
    // /Date(0)/ is the epoch itself, read here down to the second.
    EXPECT_EQ(
        DateDisplayManager::jsonDateStringToDateString(QStringLiteral("/Date(0)/"), QStringLiteral("yyyyMMddHHmmss")),
        QDateTime::fromSecsSinceEpoch(0).toString(QStringLiteral("yyyyMMddHHmmss")));
}

} // namespace
