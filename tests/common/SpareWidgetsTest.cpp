/*
 * Tests DropDownView's animated showing and hiding of a content panel, DatesArrayModel's lists of
 * upcoming days, and MyTableViewCell's starting layout. DropDownFixture puts a DropDownView below
 * the top 42 pixels of a 320×480 screen and places a 320×200 content widget under a separate
 * panels parent. Its settled() describes the two resting states that the animation tests poll for
 * with QTest::qWaitFor. The date tests build the model from a zoned QDateTime, except the last
 * one, which sets Clock's fixed time inside a TestEnvironment for the default constructor.
 */
#include "common/DatesArrayModel.h"
#include "common/DropDownView.h"
#include "common/MyTableViewCell.h"
#include "platform/foundation/Clock.h"
#include "support/GTestQt.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

struct DropDownFixture
{
    DropDownFixture()
    {
        screen.resize(320, 480);
        container = new DropDownView(&screen);
        container->setGeometry(0, 42, 320, 438);
        content = new QWidget(&panels);
        content->setGeometry(0, 0, 320, 200);
        screen.show();
    }
    // Shown means visible, holding the content at its full 320×200 frame over the dimmed colour.
    // Hidden means invisible and holding nothing, with the content returned to panels and a
    // background whose alpha is 0.
    bool settled(bool shown) const
    {
        if (shown)
            return container->isVisible() && container->contentView() == content
                   && content->geometry() == QRect(0, 0, 320, 200)
                   && container->backgroundColor() == DropDownView::dimmedColor();
        return !container->isVisible() && !container->contentView() && content->parentWidget() == &panels
               && container->backgroundColor().alpha() == 0;
    }
    QWidget screen;
    QWidget panels; // where the screen keeps its panel while it is not shown
    DropDownView *container;
    QWidget *content;
};

TEST(DropDownView, TogglesBetweenShownAndHiddenAndCanShowAgain)
{
    DropDownFixture f;
    EXPECT_FALSE(f.container->isVisible());
    f.container->configWithContentView(f.content);
    // configWithContentView records the content's frame as showFrame and lifts the content by its
    // own height, giving a top of 0 − 200 = −200.
    EXPECT_EQ(f.container->showFrame(), QRect(0, 0, 320, 200));
    EXPECT_EQ(f.content->geometry(), QRect(0, -200, 320, 200)) << "waits just above the top edge";
    EXPECT_FALSE(f.container->isVisible());

    for (int round = 0; round < 2; ++round) {
        // Each call toggles, so the first call of a round shows and the second hides.
        f.container->actionWithDuration(0.05f, f.content);
        EXPECT_TRUE(f.container->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.settled(true); }, 2000)) << "round " << round;
        f.container->actionWithDuration(0.05f, f.content);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.settled(false); }, 2000)) << "round " << round;
        // Hidden content keeps the frame it is shown at, so the next round shows it again.
        EXPECT_EQ(f.content->geometry(), QRect(0, 0, 320, 200));
    }
}

TEST(DropDownView, ShowingAgainWhileHidingKeepsTheContent)
{
    DropDownFixture f;
    // The calls show, hide and show again, each lasting 0.1 s. The 200 ms wait below outlasts the
    // interrupted hide, so settled(true) still holding afterwards means that hide did not finish
    // its work.
    f.container->actionWithDuration(0.1f, f.content);
    f.container->actionWithDuration(0.1f, f.content); // hide starts
    f.container->actionWithDuration(0.1f, f.content); // shown again before the hide ends
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.settled(true); }, 2000));
    QTest::qWait(200); // past the end of the interrupted hide
    EXPECT_TRUE(f.settled(true));
    EXPECT_TRUE(f.container->isContentShown());
}

TEST(DropDownView, HideClosesOnlyShownContentAndAtOnceWithoutDuration)
{
    DropDownFixture f;
    f.container->hide();
    EXPECT_FALSE(f.container->isVisible());
    // A duration of 0 settles at once, with no waiting.
    f.container->actionWithDuration(0, f.content);
    EXPECT_TRUE(f.settled(true));
    f.container->hide();
    EXPECT_TRUE(f.container->contentView()) << "hiding takes 0.3 s";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.settled(false); }, 2000));
}

TEST(DatesArrayModel, TodayAndTheNextSevenDaysWithWeekdayNames)
{
    // Starting from Sunday 13 December, dateArray has a leading entry followed by today and the
    // next seven days, 13 to 20. chooseMoreDatesArray is the same list without that first entry.
    // appointmentDateArray has the same eight days, each written as weekday, newline, month/day.
    const DatesArrayModel sunday(QDateTime(QDate(2026, 12, 13), QTime(10, 0), QTimeZone("Asia/Shanghai")));
    const QStringList dates = sunday.dateArray();
    ASSERT_EQ(dates.size(), 9);
    EXPECT_EQ(dates.first(), QStringLiteral("不限"));
    EXPECT_EQ(dates.at(1), QStringLiteral("2026年12月13日 周日"));
    EXPECT_EQ(dates.at(2), QStringLiteral("2026年12月14日 周一"));
    EXPECT_EQ(dates.at(7), QStringLiteral("2026年12月19日 周六"));
    EXPECT_EQ(dates.at(8), QStringLiteral("2026年12月20日 周日"));
    EXPECT_EQ(sunday.chooseMoreDatesArray(), dates.mid(1));
    const QStringList appointment = sunday.appointmentDateArray();
    ASSERT_EQ(appointment.size(), 8);
    EXPECT_EQ(appointment.first(), QStringLiteral("周日\n12/13"));
    EXPECT_EQ(appointment.at(3), QStringLiteral("周三\n12/16"));

    // Starting from 28 December at 23:59, the fourth day after is 1 January 2027. It sits at index
    // 5 in dateArray, whose index 1 is today, and at index 4 in appointmentDateArray, whose index
    // 0 is today.
    const DatesArrayModel yearEnd(QDateTime(QDate(2026, 12, 28), QTime(23, 59), QTimeZone("Asia/Shanghai")));
    EXPECT_EQ(yearEnd.dateArray().at(5), QStringLiteral("2027年01月01日 周五"));
    EXPECT_EQ(yearEnd.appointmentDateArray().at(4), QStringLiteral("周五\n01/01"));
}

TEST(DatesArrayModel, ADayOfTwentyFiveHoursIsNotListedTwice)
{
    // Summer time ends that night in Berlin.
    const DatesArrayModel model(QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone("Europe/Berlin")));
    // Adding a fixed 24 hours to 00:30 on this 25-hour day gives 23:30 on the same date, which
    // would list 25 October twice. removeDuplicates returning 0 shows that each date appears once.
    EXPECT_EQ(model.dateArray().at(1), QStringLiteral("2026年10月25日 周日"));
    EXPECT_EQ(model.dateArray().at(2), QStringLiteral("2026年10月26日 周一"));
    EXPECT_EQ(model.chooseMoreDatesArray().removeDuplicates(), 0);
}

TEST(DatesArrayModel, StartsFromTheClock)
{
    TestEnvironment environment;
    Clock::setFixedMSecs(QDateTime(QDate(2026, 12, 13), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_EQ(DatesArrayModel().dateArray().at(1), QStringLiteral("2026年12月13日 周日"));
}

TEST(MyTableViewCell, HeadPictureAndEmptyName)
{
    MyTableViewCell cell;
    // The accessors return the children found by object name, so those names are part of what is
    // checked.
    ASSERT_EQ(cell.findChild<QLabel *>(QStringLiteral("HeadImage")), cell.HeadImage());
    ASSERT_EQ(cell.findChild<QLabel *>(QStringLiteral("Name")), cell.Name());
    EXPECT_EQ(cell.HeadImage()->geometry(), QRect(8, 13, 64, 64));
    EXPECT_FALSE(cell.HeadImage()->pixmap().isNull()) << "the placeholder picture is in the bundle";
    EXPECT_EQ(cell.Name()->geometry(), QRect(80, 34, 220, 21));
    EXPECT_TRUE(cell.Name()->text().isEmpty());
    EXPECT_EQ(cell.Account(), nullptr);
}

} // namespace
