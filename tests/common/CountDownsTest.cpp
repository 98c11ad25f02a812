/*
 * Tests the two count-downs against the test clock. CodeCountDown relabels a verification-code
 * button each second, blocks taps until its end and removes itself. PaymentWindowRule works out a
 * 1800-second payment window from an order's creation time and the service's current time.
 * PaymentCountDown runs that rule once a second, stops at the end and can be resynced when the app
 * becomes active. Time moves only through Clock::advanceMSecs, so every tick is fired
 * deterministically.
 */
#include "common/CodeCountDown.h"
#include "common/PaymentCountDown.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Theme.h"
#include "support/EventLoopWaits.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <gtest/gtest.h>

TEST(CodeCountDownTest, TitlesOfEachVariantSecondBySecond)
{
    TestEnvironment env;
    struct Case
    {
        const char *name;
        CodeCountDownRule::Style style;
        // Index n is the title after n one-second advances; index 0 is the title straight after
        // start.
        QMap<int, QString> titleAt; // second -> title
        // Index of the first sample in which the button takes mouse events again, i.e. the second
        // the count-down ends.
        int touchesBackAt;
        QColor endBackground;
    };
    const Case cases[] = {
        {"sign-up",
         CodeCountDownRule::signUp(),
         {{0, "59秒后重新获取"},
          {1, "58秒后重新获取"},
          {49, "10秒后重新获取"},
          {58, "01秒后重新获取"},
          {59, "点击获取验证码"}},
         59,
         Theme::themeColor()},
        {"forgotten password",
         CodeCountDownRule::forgottenPassword(),
         {{0, "59秒后重新获取"}, {58, "01秒后重新获取"}, {59, "点击获取验证码"}},
         59,
         QColor(2, 158, 212)},
        {"phone binding",
         CodeCountDownRule::phoneBinding(),
         {{0, "重新获取(60秒)"},
          {1, "重新获取(60秒)"},
          {2, "重新获取(59秒)"},
          {60, "重新获取(1秒)"},
          {61, "重新获取验证码"}},
         61,
         Theme::themeColor()},
        {"add card",
         CodeCountDownRule::addCard(),
         {{0, "    获取验证码    "}, {1, "重新获取(60秒)"}, {60, "重新获取(1秒)"}, {61, "重新获取验证码"}},
         61,
         Theme::themeColor()},
    };
    // Phone binding holds its first label for two samples (60 at 0 and 1), so it reaches 1 at
    // second 60 and ends at 61. Sign-up counts 59 to 1 and ends at 59. Add card keeps the button's
    // own text at 0.
    for (const Case &c : cases) {
        QPushButton button(QStringLiteral("    获取验证码    "));
        QList<bool> touchable;
        CodeCountDown::start(&button, c.style);
        QStringList titles{button.text()};
        touchable << !button.testAttribute(Qt::WA_TransparentForMouseEvents);
        for (int s = 1; s <= 62; ++s) {
            Clock::advanceMSecs(1000);
            // Sixty-two advances cover the longest variant (ends at 61) with one spare sample, so
            // titles has 63 entries.
            titles << button.text();
            touchable << !button.testAttribute(Qt::WA_TransparentForMouseEvents);
        }
        for (auto it = c.titleAt.cbegin(); it != c.titleAt.cend(); ++it)
            EXPECT_EQ(titles.at(it.key()), it.value()) << c.name << " at " << it.key() << "s";
        EXPECT_EQ(touchable.indexOf(true), c.touchesBackAt) << c.name;
        EXPECT_TRUE(button.isEnabled()) << c.name;
        EXPECT_TRUE(button.styleSheet().contains(c.endBackground.name())) << c.name;
        // The count-down is expected to remove itself through a deferred delete, so pending
        // deletes are run before asking whether one is still attached.
        EventLoopWaits::flushDeletes();
        EXPECT_EQ(CodeCountDown::running(&button), nullptr) << c.name;
    }
}

TEST(CodeCountDownTest, ASecondStartWhileRunningIsTheSameCountDownAndTheButtonOwnsIt)
{
    TestEnvironment env;
    auto *button = new QPushButton;
    CodeCountDown *first = CodeCountDown::start(button, CodeCountDownRule::signUp());
    // Three seconds into sign-up's 59, so the label reads 56.
    Clock::advanceMSecs(3000);
    // Starting again on a running button returns the running object and does not restart the
    // count.
    EXPECT_EQ(CodeCountDown::start(button, CodeCountDownRule::signUp()), first);
    EXPECT_EQ(button->text(), QStringLiteral("56秒后重新获取"));
    delete button;              // the count-down goes with its button
    // The clock is run past the whole count-down to show that deleting the button also stops its
    // ticks.
    Clock::advanceMSecs(60000); // and nothing ticks on a dead button
    SUCCEED();
}

TEST(PaymentWindowRuleTest, TextsAgainstTheServiceClock)
{
    struct Case
    {
        const char *name;
        QString created, server;
        // Ticks count from the start: with equal times the first tick already shows 1799 seconds,
        // so n ticks leave 1800 minus elapsed minus n. For 10:27:54, 1674 seconds have passed, so
        // one tick leaves 125, shown as 02分05秒.
        int ticks; // ticks run; the last one's result is checked
        QString text;
        bool timedOut;
    };
    const QString created = QStringLiteral("2026/03/01 10:00:00");
    const Case cases[] = {
        {"new order, first tick at once", created, created, 1, "29分59秒后未支付订单将失效！", false},
        {"a second later", created, created, 2, "29分58秒后未支付订单将失效！", false},
        {"1799th tick shows one second", created, created, 1799, "00分01秒后未支付订单将失效！", false},
        {"1800th tick times out", created, created, 1800, "订单支付超时，请重新下单", true},
        {"125 seconds left", created, QStringLiteral("2026/03/01 10:27:54"), 1, "02分05秒后未支付订单将失效！", false},
        {"9 minutes 5 seconds", created, QStringLiteral("2026/03/01 10:20:54"), 1, "09分05秒后未支付订单将失效！",
         false},
        {"already past on arrival", created, QStringLiteral("2026/03/01 10:29:59"), 1, "订单支付超时，请重新下单",
         true},
    };
    for (const Case &c : cases) {
        PaymentWindowRule rule;
        ASSERT_TRUE(rule.start(c.created, c.server)) << c.name;
        PaymentWindowRule::Tick tick;
        for (int i = 0; i < c.ticks; ++i)
            tick = rule.tick();
        EXPECT_EQ(tick.text, QString::fromUtf8(c.text.toUtf8())) << c.name;
        EXPECT_EQ(tick.timedOut, c.timedOut) << c.name;
        // While the window runs, the first six characters, the minutes and seconds, are
        // highlighted. On timeout the whole text is highlighted.
        EXPECT_EQ(tick.highlighted, c.timedOut ? tick.text.size() : 6) << c.name;
    }
}

// Without both times the window is not known: nothing is counted, from
// nothing or from the phone's clock, and no tick says a time or an end.
TEST(PaymentWindowRuleTest, WithoutBothTimesTheWindowIsNotKnown)
{
    const QString time = QStringLiteral("2026/03/01 10:00:00");
    const std::pair<QString, QString> cases[] = {
        {QString(), time}, {QStringLiteral("abc"), time},   {QStringLiteral("2026/03/01"), time},
        {time, QString()}, {time, QStringLiteral("1e400")}, {QString(), QString()},
    };
    // Each pair has an empty or unreadable value in one or both times.
    for (const auto &[created, server] : cases) {
        SCOPED_TRACE(created.toStdString() + " / " + server.toStdString());
        PaymentWindowRule rule;
        EXPECT_FALSE(rule.start(created, server));
        EXPECT_FALSE(rule.isKnown());
        // A resync with a good server time must not make an unknown window known.
        rule.resync(time);
        for (int i = 0; i < 1800; ++i) {
            const PaymentWindowRule::Tick tick = rule.tick();
            ASSERT_TRUE(tick.text.isEmpty());
            ASSERT_FALSE(tick.timedOut);
        }
    }
    // A known window asked again without a readable time keeps its count.
    PaymentWindowRule rule;
    // Twenty minutes gone leaves 600 seconds, so the first tick shows 599.
    ASSERT_TRUE(rule.start(time, QStringLiteral("2026/03/01 10:20:00")));
    // An unreadable resync time leaves the count alone, so the next tick is 598.
    rule.resync(QStringLiteral("garbled"));
    EXPECT_EQ(rule.tick().text, QStringLiteral("09分59秒后未支付订单将失效！"));
    rule.resync(QString());
    EXPECT_EQ(rule.tick().text, QStringLiteral("09分58秒后未支付订单将失效！"));
}

TEST(PaymentCountDownTest, AWindowThatIsNotKnownIsNotRun)
{
    TestEnvironment env;
    QObject screen;
    auto *countDown = new PaymentCountDown(&screen);
    int ticks = 0;
    QObject::connect(countDown, &PaymentCountDown::ticked, [&] { ++ticks; });
    // Start ticks once at once, before any clock advance.
    ASSERT_TRUE(countDown->start(QStringLiteral("2026/03/01 10:00:00"), QStringLiteral("2026/03/01 10:00:00")));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(countDown->start(QString(), QStringLiteral("2026/03/01 10:00:00")))
        << "a new answer without its creation time stops the window that ran";
    EXPECT_FALSE(countDown->isRunning());
    Clock::advanceMSecs(5000);
    // No tick after the failed start shows the earlier timer was stopped.
    EXPECT_EQ(ticks, 1);
}

TEST(PaymentCountDownTest, TicksAtOnceStopsAtTheEndAndResyncsWhenTheAppBecomesActive)
{
    TestEnvironment env;
    QObject screen;
    auto *countDown = new PaymentCountDown(&screen);
    QStringList texts;
    int timeouts = 0;
    int activations = 0;
    QObject::connect(countDown, &PaymentCountDown::ticked, [&](const PaymentWindowRule::Tick &t) { texts << t.text; });
    QObject::connect(countDown, &PaymentCountDown::timedOut, [&] { ++timeouts; });
    // Runs when the app state goes from hidden back to active. The resync inside sets the elapsed
    // time to 600 seconds.
    countDown->setOnBecameActive([&] {
        ++activations;
        // the screen asks the service again; the answer's clock is 10 minutes on
        countDown->resync(QStringLiteral("2026/03/01 10:10:00"));
    });

    countDown->start(QStringLiteral("2026/03/01 10:00:00"), QStringLiteral("2026/03/01 10:00:00"));
    ASSERT_EQ(texts, QStringList{QStringLiteral("29分59秒后未支付订单将失效！")});
    Clock::advanceMSecs(1000);
    EXPECT_EQ(texts.last(), QStringLiteral("29分58秒后未支付订单将失效！"));

    AppLifecycle::instance().setApplicationState(Qt::ApplicationHidden);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(activations, 1);
    Clock::advanceMSecs(1000);
    // After the resync, 1200 seconds remain and the next tick leaves 1199.
    EXPECT_EQ(texts.last(), QStringLiteral("19分59秒后未支付订单将失效！")) << "from the fresh server time";

    // 1199 more ticks bring the count to zero, which produces the timeout text, one timedOut
    // signal and a stop.
    Clock::advanceMSecs(1199 * 1000);
    EXPECT_EQ(texts.last(), QStringLiteral("订单支付超时，请重新下单"));
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(countDown->isRunning());
    const qsizetype count = texts.size();
    Clock::advanceMSecs(10000);
    EXPECT_EQ(texts.size(), count);

    // a new answer starts a new window, and only one runs
    countDown->start(QStringLiteral("2026/03/01 10:00:00"), QStringLiteral("2026/03/01 10:29:00"));
    // Starting twice must leave one timer: 60 seconds remain, each start ticks once at once, and
    // one advance adds exactly one text, 58.
    countDown->start(QStringLiteral("2026/03/01 10:00:00"), QStringLiteral("2026/03/01 10:29:00"));
    texts.clear();
    Clock::advanceMSecs(1000);
    EXPECT_EQ(texts, QStringList{QStringLiteral("00分58秒后未支付订单将失效！")});
}
