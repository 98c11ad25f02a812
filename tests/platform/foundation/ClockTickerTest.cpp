/*
 * Checks that ClockTicker follows the app's Clock, which tests move by hand, rather than real
 * time. TickRecorder stamps each tick with the clock reading relative to its own construction, so
 * expected ticks are clock offsets. Each case starts a 1000 ms ticker, advances the clock step by
 * step, then drains the event loop before comparing.
 */
#include "platform/foundation/Clock.h"
#include "platform/foundation/ClockTicker.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct TickRecorder
{
    explicit TickRecorder(ClockTicker &ticker)
    {
        QObject::connect(&ticker, &ClockTicker::tick, [this] { ticks.append(Clock::nowMSecs() - start); });
    }
    qint64 start = Clock::nowMSecs();
    QList<qint64> ticks; // when each tick ran, relative to the start
};

} // namespace

TEST(ClockTickerTest, TicksFollowTheAppClockNotTheWallClock)
{
    TestEnvironment env;
    struct Case
    {
        const char *name;
        bool fireAtOnce;
        QList<qint64> steps;         // clock advances, in ms
        QList<qint64> expectedTicks; // each tick's clock reading, relative to the start
    };
    // In the first case the tick at start reads 0, 999 plus 1 reaches 1000 for the next, and the
    // 2500 jump to 3500 passes the 2000 and 3000 due times, so two ticks arrive, both reading
    // 3500.
    const Case cases[] = {
        {"at once, then each second; a jump delivers the ticks it passed", true, {999, 1, 2500}, {0, 1000, 3500, 3500}},
        {"first after one interval", false, {999, 1}, {1000}},
        {"a jump delivers every tick that came due, in order", false, {5000}, {5000, 5000, 5000, 5000, 5000}},
        {"a held clock gives nothing", false, {}, {}},
    };
    for (const Case &c : cases) {
        ClockTicker ticker;
        TickRecorder recorder(ticker);
        ticker.start(1000, c.fireAtOnce);
        for (qint64 step : c.steps)
            Clock::advanceMSecs(step);
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder.ticks, c.expectedTicks) << c.name;
    }
}

TEST(ClockTickerTest, StoppingInsideATickEndsTheRunAndADeletedTickerIsForgotten)
{
    TestEnvironment env;
    int ticks = 0;
    {
        ClockTicker ticker;
        QObject::connect(&ticker, &ClockTicker::tick, [&] {
            if (++ticks == 2)
                ticker.stop();
        });
        ticker.start(1000, true);
        // No processEvents runs here, so the ticks counted are those delivered by start and
        // advanceMSecs themselves; the stop on the second must end the catch-up of the other due
        // ticks.
        Clock::advanceMSecs(10000);
        EXPECT_EQ(ticks, 2);
        EXPECT_FALSE(ticker.isActive());
        // Restarting without fireAtOnce and with the clock held must not tick at once.
        ticker.start(1000, false);
        EXPECT_EQ(ticks, 2);
    }
    Clock::advanceMSecs(10000); // the ticker is gone: nothing runs, nothing crashes
    EXPECT_EQ(ticks, 2);
}
