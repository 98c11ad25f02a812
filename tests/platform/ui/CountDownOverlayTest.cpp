/*
 * Runs the count-down overlay on a fake clock, one second at a time, and records which number is
 * visible each second. It also checks that the overlay covers the whole window, swallows clicks
 * meant for a button beneath it, and fires the finish callback at the right second. A second test
 * deletes the owning screen early and checks that the overlay goes with it and the callback never
 * runs.
 */
#include "platform/foundation/Clock.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/CountDownOverlay.h"
#include "support/EventLoopWaits.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(CountDownOverlayTest, CountsThreeToZeroOverTheWholeWindowThenFinishes)
{
    TestEnvironment env;
    struct Case
    {
        const char *name;
        bool atOnce;
        QList<int> shownEachSecond; // at 0 s, 1 s, ...; -1 hidden
        int finishedAt;
    };
    // The first case starts hidden and shows 3 after one second, so it ends a second later than
    // the one that shows 3 at once: 5 s against 4 s.
    const Case cases[] = {
        {"before a refund: 3 one second after confirming", false, {-1, 3, 2, 1, 0, -1}, 5},
        {"leaving the pay desk: 3 at once", true, {3, 2, 1, 0, -1, -1}, 4},
    };
    for (const Case &c : cases) {
        AppWindow window;
        window.makeKeyAndVisible();
        auto *button = new QPushButton(QStringLiteral("申请退号"), &window);
        button->setGeometry(100, 300, 120, 40);
        button->show();
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        QObject screen;
        int finishedAt = -1;
        int second = 0;
        // The callback copies the loop's current second, captured by reference, so finishedAt is
        // the tick on which finishing happened.
        CountDownOverlay::run(&screen, c.atOnce, [&] { finishedAt = second; });
        QList<int> shown;
        for (second = 0; second < c.shownEachSecond.size(); ++second) {
            if (second > 0)
                Clock::advanceMSecs(1000);
            const auto overlays = CountDownOverlay::visibleOverlays();
            shown << (overlays.isEmpty() ? -1 : overlays.first()->shownNumber());
            if (!overlays.isEmpty()) {
                EXPECT_EQ(overlays.first()->geometry(), window.rect()) << c.name;
                const QPoint point = button->geometry().center();
                // Whatever sits at the button's centre must be the overlay, not the button, and
                // the click is sent there.
                QWidget *target = window.childAt(point);
                ASSERT_NE(target, nullptr);
                EXPECT_NE(target, button) << c.name;
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
            }
        }
        EXPECT_EQ(shown, c.shownEachSecond) << c.name;
        EXPECT_EQ(finishedAt, c.finishedAt) << c.name;
        EXPECT_EQ(clicks, 0) << c.name << ": the overlay takes every touch";
        EventLoopWaits::flushDeletes();
    }
}

TEST(CountDownOverlayTest, GoesWithItsScreenWithoutFinishing)
{
    TestEnvironment env;
    AppWindow window;
    window.makeKeyAndVisible();
    auto *screen = new QObject;
    bool finished = false;
    CountDownOverlay::run(screen, true, [&] { finished = true; });
    ASSERT_EQ(CountDownOverlay::visibleOverlays().size(), 1);
    delete screen;
    EXPECT_TRUE(CountDownOverlay::visibleOverlays().isEmpty());
    Clock::advanceMSecs(10000);
    EventLoopWaits::flushDeletes();
    EXPECT_FALSE(finished);
}
