/*
 * Tests three small platform clients. HotPatchClient logs its start and syncs but never writes a
 * line that reads as an applied patch, and it never logs its app key. StatisticsClient keeps a
 * bounded list of local records, and only after it is started. AppIconBadge clamps its number at
 * zero and signals only when the number changes.
 */
#include "platform/clients/AppIconBadge.h"
#include "platform/clients/HotPatchClient.h"
#include "platform/clients/StatisticsClient.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A line counts as an applied-patch report only when it holds both the update marker and
// "success". The tests use this to show that the client's own lines never do.
bool reportsAppliedPatch(const QString &line)
{
    return line.contains(HotPatchClient::updateToVersionMarker()) && line.contains(QStringLiteral("success"));
}

TEST(HotPatchClient, LogsItsWorkButNeverReportsAnAppliedPatch)
{
    HotPatchClient client;
    QStringList lines;
    client.setLogger([&](const QString &line) { lines.append(line); });
    client.startWithAppKey(QStringLiteral("3cf56b119cd23073"));
    client.sync();
    client.sync();
    EXPECT_TRUE(client.isStarted());
    EXPECT_EQ(client.syncCount(), 2);
    // Exactly three lines are expected from one start and two syncs, and each one is checked
    // below.
    EXPECT_EQ(lines.size(), 3);
    for (const QString &line : lines) {
        EXPECT_FALSE(reportsAppliedPatch(line)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("3cf56b119cd23073"))) << "the key is not logged";
    }

    // This line is injected through the same logger to prove that reportsAppliedPatch does catch a
    // real report, so the negative checks above are not empty.
    client.emitLogLineForTesting(HotPatchClient::updateToVersionMarker() + QStringLiteral(" 3 success"));
    EXPECT_TRUE(reportsAppliedPatch(lines.last()));
    // Pinning the marker text makes any change to it fail here.
    EXPECT_EQ(HotPatchClient::updateToVersionMarker(), QStringLiteral("HotPatchClient: updateToVersion:"));
}

TEST(HotPatchClient, WithoutAKeyItStaysStopped)
{
    HotPatchClient client;
    // An empty key leaves the client stopped, yet sync still counts each call.
    client.startWithAppKey(QString());
    EXPECT_FALSE(client.isStarted());
    client.sync(); // no logger installed: must not fail
    EXPECT_EQ(client.syncCount(), 1);
}

TEST(StatisticsClient, RecordsLocallyOnlyOnceStarted)
{
    TestEnvironment env;
    StatisticsClient client;
    // The list holds exactly three records after start, so this early event was dropped, not held
    // until start.
    client.event(QStringLiteral("early"));
    EXPECT_TRUE(client.records().isEmpty()) << "not started";

    StatisticsClient::Settings settings;
    settings.channelId = QStringLiteral("AppStore");
    settings.appVersion = QStringLiteral("2.3.1");
    settings.wifiOnly = false;
    client.setSettings(settings);
    client.startWithAppKey(QStringLiteral("5e2b7a9c10"));
    // Settings given before start are kept by startWithAppKey.
    EXPECT_EQ(client.settings().channelId, QStringLiteral("AppStore"));

    client.beginLogPageView(QStringLiteral("挂号须知界面(page)"));
    client.event(QStringLiteral("searchDepartmentButtonClick"), QStringLiteral("科室搜索按钮的点击次数"));
    client.endLogPageView(QStringLiteral("挂号须知界面(page)"));
    const auto records = client.records();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records.at(0).kind, StatisticsClient::Record::Kind::PageBegin);
    EXPECT_EQ(records.at(1).name, QStringLiteral("searchDepartmentButtonClick"));
    EXPECT_EQ(records.at(1).label, QStringLiteral("科室搜索按钮的点击次数"));
    EXPECT_EQ(records.at(2).kind, StatisticsClient::Record::Kind::PageEnd);
    EXPECT_EQ(records.at(1).timeMSecs, 1765000000000LL) << "stamped with the app's clock";
}

TEST(StatisticsClient, KeepsOnlyTheNewestRecords)
{
    StatisticsClient client;
    client.startWithAppKey(QStringLiteral("5e2b7a9c10"));
    // Five more events than the limit are sent, so the oldest five are dropped. With a limit of
    // 100, events 0 to 104 are sent and 5 to 104 are kept.
    const int total = StatisticsClient::maxRecords() + 5;
    for (int i = 0; i < total; ++i)
        client.event(QString::number(i));
    const auto records = client.records();
    ASSERT_EQ(records.size(), StatisticsClient::maxRecords());
    EXPECT_EQ(records.first().name, QStringLiteral("5"));
    EXPECT_EQ(records.last().name, QString::number(total - 1));
}

TEST(AppIconBadge, NumberNeverGoesBelowZeroAndChangesAreSignalled)
{
    AppIconBadge badge;
    QSignalSpy changed(&badge, &AppIconBadge::badgeNumberChanged);
    // The repeated 12 raises no signal, and -3 is clamped to 0, so exactly two signals arrive,
    // carrying 12 and 0.
    badge.setBadgeNumber(12);
    badge.setBadgeNumber(12);
    badge.setBadgeNumber(-3);
    EXPECT_EQ(badge.badgeNumber(), 0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 12);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 0);
}

} // namespace
