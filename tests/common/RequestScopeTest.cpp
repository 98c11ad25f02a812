/*
 * Tests the per-screen call builder a screen reaches through api(), driving it only from the
 * outside. The areas covered are how arguments are wrapped, how refusals are shown, the shared
 * busy indicator, how answers are typed through readers and registered models, the failure view
 * and its reload, write and submission guards, and how web page loads keep the indicator up. Each
 * case builds a fresh ScreenHarness, signs in and shows a screen, then scripts the FakeHttpClient
 * to answer, fail or hang a function code before the call is sent. It then starts calls, flushes
 * so answers are delivered, and compares what the callbacks heard with the toasts, alerts, busy
 * state and views left on screen. Scripting has to come before the send, and most checks of an
 * ended call only hold after flush().
 */
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "common/WindowCover.h"
#include "core/Session.h"
#include "platform/json/ModelRegistry.h"
#include "platform/json/ServiceValue.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QPoint>
#include <QVBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using Errors = RequestScope::Errors;

// A screen that records what its calls hear.
class CallingScreen : public BaseViewController
{
    Q_OBJECT
public:
    // personData defaults to None. The person-call cases pass Lists or Record here so that the
    // same screen type shows which calls are held back when nobody is signed in.
    explicit CallingScreen(PersonData personData = PersonData::None) : BaseViewController(personData) { }
    // Appended to in the order the callbacks run, for example {"complete", "failure:<message>"}
    // for a refusal. Tests compare whole lists, so both the order (complete before success or
    // failure) and the count are checked.
    QStringList heard;

    // busy defaults to true, so every call shows the indicator and each case can check that it
    // went down. userStarted false makes the call a load rather than a tap, which decides whether
    // a transport error shows a toast.
    void start(const QString &funcode, Errors errors, bool busy = true, bool userStarted = false)
    {
        // The fallback text is what a toast shows when a refusal carries no messageOut, as the
        // "toast without a message" case expects. The fixed argument {k: 1} keeps the request from
        // being empty.
        api()
            .call<QJsonObject>(funcode, {{QStringLiteral("k"), 1}}, errors)
            .busy(busy)
            .userStarted(userStarted)
            .fallbackText(QStringLiteral("请稍后重试"))
            .complete([this] { heard << QStringLiteral("complete"); })
            .success([this](const QJsonObject &data) {
                // Reads "v" from the answer's data. An answer without it gives an empty string, so
                // an empty data object is heard as "success:".
                heard << QStringLiteral("success:") + data.value(QStringLiteral("v")).toString();
            })
            .failure(
                [this](const QJsonValue &, const QString &message) { heard << QStringLiteral("failure:") + message; });
    }
};

// A refusal with a nonzero code and a messageOut. Cases expect that message to reach failure and
// to be shown in whatever toast or alert the call's policy picks.
const QJsonObject kRefusedWithMessage{{QStringLiteral("code"), 5},
                                      {QStringLiteral("messageOut"), QStringLiteral("服务繁忙")}};
// The same refusal code with no messageOut, so what is shown falls back to the call's fallback
// text or the failure view's default text.
const QJsonObject kRefusedWithout{{QStringLiteral("code"), 5}};

TEST(RequestScopeTest, ArgumentsAreWrappedOnceWithTheSystemCode)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.show(screen);
    // The arguments have no sysCode, so the scope adds one. The next call names its own sysCode
    // and keeps it. The third opts out through withoutSystemCode() and is sent with empty
    // arguments.
    screen->api().call(QStringLiteral("100203"), {{QStringLiteral("psnId"), Session::psnId()}}, Errors::Silent);
    screen->api().call(QStringLiteral("100204"), {{QStringLiteral("sysCode"), QStringLiteral("own")}}, Errors::Silent);
    screen->api().call(QStringLiteral("100205"), {}, Errors::Silent).withoutSystemCode();
    h.flush();
    // ASSERT rather than EXPECT, because the body lookups below need a recorded request for each
    // of the three codes.
    ASSERT_EQ(h.http.funcodes(), (QStringList{"100203", "100204", "100205"}));
    // Reads the "args" member of the body of the last request sent for that code, which is where
    // the call's arguments travel.
    const auto body = [&](const char *code) {
        return QJsonValue(h.http.last(QLatin1String(code)).body.value(QStringLiteral("args")));
    };
    EXPECT_EQ(body("100203"), QJsonValue(QJsonObject{{QStringLiteral("psnId"), Session::psnId()},
                                                     {QStringLiteral("sysCode"), QStringLiteral("5830264")}}));
    // A sysCode already present is left as the caller gave it and not replaced.
    EXPECT_EQ(body("100204"), QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("own")}}));
    EXPECT_EQ(body("100205"), QJsonValue(QJsonObject{}));
    // Only the first call's body is checked here. QJsonObject::keys() returns its keys sorted, so
    // the list reads alphabetically: the arguments sit beside three other members the scope adds.
    EXPECT_EQ(h.http.last(QStringLiteral("100203")).body.keys(), (QStringList{"args", "captcha", "funcode", "sign"}));
}

// Runs one call per case under each error policy and checks which of toast, alert or nothing shows
// the refusal, and which callbacks run.
TEST(RequestScopeTest, EachCallNamesWhatARefusalShows)
{
    struct Case
    {
        const char *name;
        Errors errors;
        // An undefined answer makes the loop script fail() for a transport error instead of
        // answering with an envelope.
        QJsonValue answer; // Undefined: a transport error
        // True marks the call as a tap, which turns a transport error into a toast even under
        // Silent.
        bool userStarted;
        // Alerts are recorded as "title|message". The heard lists follow the entry format of
        // CallingScreen::heard.
        QStringList toasts, alerts, heard;
    };
    // Code 5 with a message runs failure under every policy, even Silent. Code 1 ("refused
    // quietly") runs only complete and shows nothing even under Toast. A load's transport error
    // also only completes, while a tap's shows the transport toast.
    const Case cases[] = {
        {"toast", Errors::Toast, kRefusedWithMessage, false, {"服务繁忙"}, {}, {"complete", "failure:服务繁忙"}},
        {"toast without a message",
         Errors::Toast,
         kRefusedWithout,
         false,
         {"请稍后重试"},
         {},
         {"complete", "failure:"}},
        {"alert",
         Errors::Alert,
         kRefusedWithMessage,
         false,
         {},
         {"掌上医院|服务繁忙"},
         {"complete", "failure:服务繁忙"}},
        {"silent", Errors::Silent, kRefusedWithMessage, false, {}, {}, {"complete", "failure:服务繁忙"}},
        {"refused quietly", Errors::Toast, QJsonObject{{QStringLiteral("code"), 1}}, false, {}, {}, {"complete"}},
        {"transport error of a load", Errors::Toast, QJsonValue::Undefined, false, {}, {}, {"complete"}},
        {"transport error of a tap",
         Errors::Silent,
         QJsonValue::Undefined,
         true,
         {"无法连接到服务器"},
         {},
         {"complete"}},
        {"success",
         Errors::Alert,
         QJsonObject{{QStringLiteral("code"), 0},
                     {QStringLiteral("data"), QJsonObject{{QStringLiteral("v"), QStringLiteral("x")}}}},
         true,
         {},
         {},
         {"complete", "success:x"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.showInStack(screen);
        // answer() takes the whole envelope, so the case's own code and messageOut members are
        // what the client delivers. answerData would wrap the data with a success code instead.
        if (c.answer.isUndefined())
            h.http.fail(QStringLiteral("100203"));
        else
            h.http.answer(QStringLiteral("100203"), c.answer);
        // Always busy, so every ending is also checked to take the indicator down. The tap flag
        // comes from the case.
        screen->start(QStringLiteral("100203"), c.errors, true, c.userStarted);
        h.flush();
        EXPECT_EQ(screen->heard, c.heard);
        EXPECT_EQ(h.toasts(), c.toasts);
        EXPECT_EQ(h.alerts(), c.alerts);
        // Success, refusal and transport error alike leave no busy indicator on the screen.
        EXPECT_FALSE(h.busy(screen));
    }
}

// Checks that busy calls share one indicator, a non-busy call shows none, and cancelAll ends
// everything without touching an indicator it did not make.
TEST(RequestScopeTest, OneBusyIndicatorWhileAnyBusyCallRuns)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.show(screen);
    // hang() keeps each request pending until it is released, failed or cancelled, so all three
    // calls stay in flight while the test looks.
    h.http.hang(QStringLiteral("100203"));
    h.http.hang(QStringLiteral("100207"));
    h.http.hang(QStringLiteral("100216"));
    // busy is false, so this call is pending without any indicator.
    screen->start(QStringLiteral("100216"), Errors::Silent, false);
    EXPECT_FALSE(h.busy(screen)) << "a call that does not ask shows nothing";
    screen->start(QStringLiteral("100203"), Errors::Silent);
    screen->start(QStringLiteral("100207"), Errors::Silent);
    // Two busy calls in flight still give exactly one ProgressHUD child of the screen.
    EXPECT_EQ(screen->findChildren<ProgressHUD *>().size(), 1);
    EXPECT_TRUE(screen->api().isBusy());
    // Three: the non-busy call is counted as pending even though it showed nothing.
    EXPECT_EQ(screen->api().pendingCount(), 3);

    // Someone else's indicator is never hidden by the scope.
    ProgressHUD *foreign = ProgressHUD::showHUDAddedTo(screen);
    // A snapshot of the requests sent before cancelling. Comparing sizes after flush shows that
    // cancelAll sends nothing more.
    const QList<FakeHttpClient::Request> sent = h.http.requests();
    // Each of the three calls ends by running only its complete step. The pending count falls to
    // zero, and the scope's indicator goes while the one shown from outside stays.
    screen->api().cancelAll();
    EXPECT_EQ(screen->heard, (QStringList{"complete", "complete", "complete"})) << "cancelled calls run only complete";
    EXPECT_FALSE(screen->api().isBusy());
    EXPECT_EQ(screen->api().pendingCount(), 0);
    EXPECT_TRUE(foreign->isShown());
    h.flush();
    EXPECT_EQ(h.http.requests().size(), sent.size()) << "nothing further is sent";
    // The client holds no pending request either, so cancelling also reached the transport.
    EXPECT_EQ(h.http.pending(), 0);
}

// A busy call started while the launch gate holds drawing shows its indicator only when the gate
// opens, and only if the call is still running.
TEST(RequestScopeTest, ABusyCallHeldAtLaunchShowsItsIndicatorWhenTheGateOpens)
{
    struct Case
    {
        const char *name;
        bool cancelledWhileHeld;
        bool shownAfter;
    };
    const Case cases[] = {
        {"still running: shown once the frame is out", false, true},
        {"cancelled while held: never shown", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.show(screen);
        h.http.hang(QStringLiteral("100203"));
        // Never painted in the test, so the gate is opened explicitly by release() below.
        QWidget frame;
        LaunchGate::shared().holdUntilFirstPaint(&frame);
        screen->start(QStringLiteral("100203"), Errors::Silent);
        // The call counts as busy at once, even though nothing is drawn yet.
        EXPECT_TRUE(screen->api().isBusy());
        EXPECT_EQ(ProgressHUD::HUDForView(screen), nullptr) << "nothing drawn before the first frame";
        if (c.cancelledWhileHeld)
            screen->api().cancelAll();
        // Opening the gate draws a held indicator only for calls still pending. After cancelAll
        // there are none, so no HUD appears.
        LaunchGate::shared().release();
        EXPECT_EQ(ProgressHUD::HUDForView(screen) != nullptr, c.shownAfter);
        // The harness's busy check agrees with the HUD lookup in both cases.
        EXPECT_EQ(h.busy(screen), c.shownAfter);
    }
}

// A call started from inside another busy call's success step keeps the same indicator up, with no
// hide and re-show in between.
TEST(RequestScopeTest, AChainedCallKeepsTheIndicatorUp)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.show(screen);
    // The first code answers with empty data and the chained code hangs, so after flush only the
    // chained call is pending.
    h.http.answerData(QStringLiteral("100203"), QJsonObject{});
    h.http.hang(QStringLiteral("100204"));
    QPointer<ProgressHUD> first;
    // The success step records the HUD at the moment it runs and starts a second busy call from
    // inside the first call's ending.
    screen->api().call(QStringLiteral("100203"), {}, Errors::Silent).busy().success([&] {
        first = ProgressHUD::HUDForView(screen);
        screen->start(QStringLiteral("100204"), Errors::Silent);
    });
    // Taken before flush while the first call is pending. QPointer turns null if that HUD is
    // deleted, so a hide-and-recreate would fail the final comparison.
    first = ProgressHUD::HUDForView(screen);
    ASSERT_NE(first, nullptr);
    h.flush();
    // The chained call did go out, so the indicator is checked against a call that really runs.
    ASSERT_EQ(h.http.count(QStringLiteral("100204")), 1);
    EXPECT_TRUE(h.busy(screen));
    EXPECT_EQ(ProgressHUD::HUDForView(screen), first.data()) << "the same indicator, never hidden in between";
}

// Runs once where pushing another screen ends the pushed screen's call, and once where deleting
// the screen ends it.
TEST(RequestScopeTest, CallsEndWithTheScreen)
{
    for (const bool byDisappearing : {false, true}) {
        SCOPED_TRACE(byDisappearing ? "disappearing, where the screen asks" : "destroyed");
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *root = new CallingScreen;
        NavigationController *nav = h.showInStack(root);
        QPointer<CallingScreen> next = new CallingScreen;
        // Only with this set do the screen's calls end when it disappears. In the other pass they
        // end only with the screen's destruction.
        next->api().setEndsOnDisappear(byDisappearing);
        nav->pushViewController(next, false);
        h.http.hang(QStringLiteral("100203"));
        QStringList heard;
        // An Alert call, so any leaked refusal or late ending would show up as an alert at the
        // end.
        next->api()
            .call(QStringLiteral("100203"), {}, Errors::Alert)
            .busy()
            .complete([&heard] { heard << QStringLiteral("complete"); })
            .success([&heard] { heard << QStringLiteral("success"); });
        // Waits until the request really reached the client, so ending it cancels a sent request
        // rather than one not yet out.
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100203")));
        if (byDisappearing) {
            // Pushing another screen makes next disappear. Its call then runs only complete, and
            // the screen stops counting as busy.
            root->api().setEndsOnDisappear(false);
            nav->pushViewController(new CallingScreen, false);
            EXPECT_EQ(heard, QStringList{QStringLiteral("complete")});
            EXPECT_FALSE(next->api().isBusy());
        } else {
            // Deleting the screen ends its call with no callback at all, so heard stays empty in
            // this pass.
            delete next;
        }
        h.flush();
        // Either way exactly one HTTP request is cancelled at the client.
        EXPECT_EQ(h.http.cancelled().size(), 1) << "its HTTP request is cancelled";
        // Releasing the hanging request with a success envelope afterwards must reach no callback,
        // so heard stays as it was.
        h.http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}});
        EXPECT_EQ(heard, byDisappearing ? QStringList{QStringLiteral("complete")} : QStringList{})
            << "a screen that is gone hears nothing";
        EXPECT_TRUE(h.alerts().isEmpty());
    }
}

// A value type read from a raw answer; anything but an object is refused.
struct Greeting
{
    QString text;
    // Anything but an object gives nullopt. An object without "text" still reads, with empty text.
    static std::optional<Greeting> from(const QJsonValue &answer)
    {
        if (!answer.isObject())
            return std::nullopt;
        return Greeting{answer.toObject().value(QStringLiteral("text")).toString()};
    }
    // Defaulted equality lets EXPECT_EQ compare optionals of Greeting directly.
    bool operator==(const Greeting &) const = default;
};

// A model the registry builds in place of the card list of 100207: its number is required.
class TestCard
{
    // Q_GADGET with a number property, so the model registry can build it from an answer's object
    // through its metadata.
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number)
public:
    QString number;
};

// A reader that takes any answer.
struct Echo
{
    QJsonValue value;
    // Returns Echo itself rather than an optional, so this reader never refuses what it is handed.
    static Echo from(const QJsonValue &answer) { return Echo{answer}; }
};

// Calls read<T> directly on QVariant answers to show how each kind of result type is taken from
// what the function code carries.
TEST(RequestScopeTest, ResultsAreTypedByWhatTheFunctionCodeCarries)
{
    // Two raw JSON answers wrapped in QVariant. model holds a QPoint itself, the way a decoded
    // model arrives.
    const QVariant raw = QVariant::fromValue(QJsonValue(QJsonObject{{QStringLiteral("a"), 1}}));
    const QVariant list = QVariant::fromValue(QJsonValue(QJsonArray{1, 2}));
    const QVariant model = QVariant::fromValue(QPoint(3, 4));
    EXPECT_EQ(RequestScope::read<QJsonObject>(raw)->value(QStringLiteral("a")).toInt(), 1);
    EXPECT_EQ(RequestScope::read<QJsonArray>(list)->size(), 2);
    // Raw JSON is not checked against the asked type: an array read as an object gives an empty
    // object, not nullopt.
    EXPECT_TRUE(RequestScope::read<QJsonObject>(list)->isEmpty()) << "raw JSON is the caller's to read";
    // An empty QVariant read as QJsonValue yields a value that is Null.
    EXPECT_TRUE(RequestScope::read<QJsonValue>(QVariant())->isNull());
    EXPECT_EQ(RequestScope::read<QPoint>(model), QPoint(3, 4));
    // A model-typed read of raw JSON or of nothing gives nullopt, which the call treats as no
    // usable answer.
    EXPECT_EQ(RequestScope::read<QPoint>(raw), std::nullopt) << "an answer that is not the model is none";
    EXPECT_EQ(RequestScope::read<QPoint>(QVariant()), std::nullopt) << "no model is none";
    // Asking for optional<QPoint> wraps a present model in an engaged optional.
    EXPECT_EQ(RequestScope::read<std::optional<QPoint>>(model), std::optional<QPoint>(QPoint(3, 4)));
    // With no model at all, the optional-model read succeeds with an empty inner optional, so
    // absence counts as an answer here.
    EXPECT_EQ(RequestScope::read<std::optional<QPoint>>(QVariant()),
              std::optional<std::optional<QPoint>>(std::optional<QPoint>()))
        << "where the call asks for an optional model, no model is an answer";
    // Raw JSON where an optional model is asked for is still refused.
    EXPECT_EQ(RequestScope::read<std::optional<QPoint>>(raw), std::nullopt);
    const QVariant greeting =
        QVariant::fromValue(QJsonValue(QJsonObject{{QStringLiteral("text"), QStringLiteral("您好")}}));
    // Types with a static from() are read through it. The object gives its text, and the array
    // below is refused by the reader.
    EXPECT_EQ(RequestScope::read<Greeting>(greeting), Greeting{QStringLiteral("您好")});
    EXPECT_EQ(RequestScope::read<Greeting>(list), std::nullopt);
    // Echo takes the array as it is, since its reader accepts any value.
    EXPECT_EQ(RequestScope::read<Echo>(list)->value, QJsonValue(QJsonArray{1, 2}));
}

// An answer the asked type cannot read ends the call as unsuccessful without running failure. No
// toast or alert is shown under any policy, and a failure view with the unreadable text covers the
// screen.
TEST(RequestScopeTest, AnAnswerThatIsNotTheTypeAskedForEndsAsAFailure)
{
    // Read once up front. The loop compares each failure view's label against it, and its exact
    // wording is checked at the end.
    const QString unreadable = RequestScope::unreadableAnswerText();
    struct Case
    {
        const char *name;
        const char *funcode;
        QJsonValue data;
        Errors errors;
        // What the call hears, in order; success:… when the answer is believed.
        QStringList heard;
        QStringList toasts, alerts;
    };
    // Registers TestCard under "CardList" so that a TestCard call on the card list code decodes
    // through the registry. It is removed after the loop.
    ModelRegistry::instance().add<TestCard>(QStringLiteral("CardList"));
    // Code 100207 goes through TestCard and the other through Greeting, chosen by the branch in
    // the loop. Toast and Alert policies here still expect no toast and no alert.
    const Case cases[] = {
        {"a model the answer does not decode to",
         "100207",
         QJsonValue(QStringLiteral("卡")),
         Errors::Toast,
         {"complete", "unsuccessful"},
         {},
         {}},
        {"no model where the model is asked for",
         "100207",
         QJsonValue(),
         Errors::Alert,
         {"complete", "unsuccessful"},
         {},
         {}},
        {"a reader refusing the answer's kind",
         "100203",
         QJsonValue(QJsonArray{1}),
         Errors::Silent,
         {"complete", "unsuccessful"},
         {},
         {}},
        {"a model the answer decodes to",
         "100207",
         QJsonObject{{"number", "1"}},
         Errors::Toast,
         {"complete", "success:"},
         {},
         {}},
        {"a reader taking the answer",
         "100203",
         QJsonObject{{"text", "您好"}},
         Errors::Toast,
         {"complete", "success:您好"},
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.show(screen);
        QStringList heard;
        // Returns a step that appends the given label to heard. Both lambdas capture heard by
        // reference, so they must run before the loop iteration ends.
        const auto track = [&heard](const char *what) { return [&heard, what] { heard << QLatin1String(what); }; };
        // Records failure with the refusal code. No case expects it, so any entry beginning
        // "failure:" fails the comparison.
        const auto failed = [&heard](const QJsonValue &code, const QString &) {
            heard << QStringLiteral("failure:") + code.toVariant().toString();
        };
        const QString funcode = QLatin1String(c.funcode);
        // answerData wraps c.data as the data of a success envelope, so every case here is
        // answered, never refused.
        h.http.answerData(funcode, c.data);
        if (funcode == QLatin1String("100207")) {
            screen->api()
                .call<TestCard>(funcode, {}, c.errors)
                .busy()
                .complete(track("complete"))
                .success([&heard] { heard << QStringLiteral("success:"); })
                .failure(failed)
                .unsuccessful(track("unsuccessful"));
        } else {
            screen->api()
                .call<Greeting>(funcode, {}, c.errors)
                .busy()
                .complete(track("complete"))
                .success([&heard](const Greeting &g) { heard << QStringLiteral("success:") + g.text; })
                .failure(failed)
                .unsuccessful(track("unsuccessful"));
        }
        h.flush();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(h.toasts(), c.toasts);
        EXPECT_EQ(h.alerts(), c.alerts);
        // Unreadable endings take the indicator down like any other ending.
        EXPECT_FALSE(h.busy(screen));
        // A load without an answer it can read is no refusal: the screen's failure view says so.
        const bool believed = c.heard.last().startsWith(u"success:");
        // ASSERT because the label lookup below dereferences the view.
        ASSERT_EQ(screen->shownLoadFailedView() != nullptr, !believed);
        if (!believed) {
            EXPECT_EQ(screen->shownLoadFailedView()->label()->text(), unreadable);
        }
    }
    // Unregistered so later tests in the same process see the code without the test model.
    ModelRegistry::instance().remove(QStringLiteral("CardList"));
    EXPECT_EQ(unreadable, QStringLiteral("加载失败，请稍后重试"));
}

// The rows of a list answer, read by their own reader.
struct Names
{
    QStringList names;
    static std::optional<Names> from(const QJsonValue &answer)
    {
        // An answer that ServiceValue::array gives no array for makes this reader refuse it.
        const std::optional<QJsonArray> rows = ServiceValue::array(answer);
        if (!rows)
            return std::nullopt;
        Names out;
        for (const QJsonValue &row : *rows)
            out.names << ServiceValue::text(row.toObject().value(QStringLiteral("name")));
        return out;
    }
};

// A reader gets the answer's data whatever the model table says of the code:
// one it does not list, one the app sends without a model, and one it names
// a model for (which a model-typed call still gets, above).
TEST(RequestScopeTest, AReaderGetsTheAnswersRowsWhateverTheModelTableNames)
{
    ModelRegistry::instance().add<TestCard>(QStringLiteral("CardList"));
    // A code outside the model table, one without a model, and the code the test card is
    // registered for.
    for (const char *code : {"987654", "100224", "100207"}) {
        SCOPED_TRACE(code);
        ScreenHarness h;
        // Lets the harness accept a function code that the model table does not list.
        h.allowCodesOutsideTheTable();
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.show(screen);
        // The rows mix a string name and a numeric name, so the reader's text conversion is
        // exercised on both.
        h.http.answerData(QLatin1String(code), QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("甲")}},
                                                          QJsonObject{{QStringLiteral("name"), 7}}});
        std::optional<Names> heard;
        screen->api().call<Names>(QLatin1String(code), {}, Errors::Alert).success([&heard](const Names &names) {
            heard = names;
        });
        h.flush();
        // ASSERT because the names are read through the optional on the next line.
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->names, (QStringList{QStringLiteral("甲"), QStringLiteral("7")}));
        EXPECT_TRUE(h.alerts().isEmpty());
    }
    ModelRegistry::instance().remove(QStringLiteral("CardList"));
}

// Each page content kind gets its own web settings. The indicator tracks every load of the page,
// frames included, and a call keeps its own indicator regardless of the page.
TEST(RequestScopeTest, APageIsSetForWhatItShowsAndKeepsTheIndicatorUntilItsLastLoadEnds)
{
    using Content = RequestScope::PageContent;
    struct Case
    {
        Content content;
        bool scripts;
        bool remote;
        bool webImages;
    };
    // Only an address page allows scripts and remote content. Only hospital text allows web
    // images. Service text allows none of these.
    const Case cases[] = {
        {Content::Address, true, true, false},
        {Content::ServiceText, false, false, false},
        {Content::HospitalText, false, false, true},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::signIn();
        FakeWebPages pages;
        auto *screen = new CallingScreen;
        h.show(screen);
        // The scope makes the view as a child of the screen. No indicator shows until something is
        // loaded into it.
        WebView *view = screen->api().page(screen, c.content);
        EXPECT_EQ(view->parentWidget(), screen);
        EXPECT_FALSE(h.busy(screen));
        view->loadHTMLString(QStringLiteral("<p>须知</p>"));
        // The page under the view exists only once a load started, so it is looked up after
        // loadHTMLString.
        FakeWebPage *page = FakeWebPages::of(view);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->settings().javaScriptEnabled, c.scripts);
        EXPECT_EQ(page->settings().remoteContentAllowed, c.remote);
        EXPECT_EQ(page->settings().webImagesAllowed, c.webImages);
        EXPECT_TRUE(page->settings().scriptFunctions.isEmpty()) << "no bridge unless the screen asks";
        // A load starting raises the indicator.
        EXPECT_TRUE(h.busy(screen));

        // A frame loads beside the page: the indicator waits for both.
        page->clickLink(QUrl(QStringLiteral("https://example.org/frame")));
        EXPECT_EQ(screen->api().pageLoadsInFlight(), 2);
        // One of two loads ending leaves the indicator up.
        page->finishLoad();
        EXPECT_TRUE(h.busy(screen));
        // The last load failing takes the indicator down and the view shows its failure.
        page->failLoad();
        EXPECT_FALSE(h.busy(screen));
        EXPECT_EQ(screen->api().pageLoadsInFlight(), 0);
        EXPECT_TRUE(view->showsFailure());
        // An end heard twice does not go below nothing, and a call keeps its own indicator.
        page->finishLoad();
        // A further end event does not drive the count below zero.
        EXPECT_EQ(screen->api().pageLoadsInFlight(), 0);
        h.http.hang(QStringLiteral("100203"));
        // A hanging busy call started now keeps the indicator up after the page's new load ends,
        // so page loads never hide a call's indicator.
        screen->start(QStringLiteral("100203"), Errors::Silent);
        view->loadHTMLString(QStringLiteral("<p>再次</p>"));
        page->finishLoad();
        EXPECT_TRUE(h.busy(screen)) << "the call still runs";
    }
}

// The indicator goes up when a page is asked for, before the page (and with
// the first one, the web engine) is made, and goes when the load ends, also
// when no page can be made at all.
TEST(RequestScopeTest, ThePagesIndicatorCoversMakingThePage)
{
    // Once with a factory that makes a page, and once with one that returns no page.
    for (const bool engine : {true, false}) {
        SCOPED_TRACE(engine ? "a page is made" : "no page can be made");
        ScreenHarness h;
        ScreenHarness::signIn();
        FakeWebPages pages;
        auto *screen = new CallingScreen;
        h.show(screen);
        bool busyWhenMade = false;
        FakeWebPage *made = nullptr;
        // The factory records whether the screen was already busy when asked to make a page, and
        // returns null in the no-engine pass.
        WebView::setPageFactory(
            [&](QWidget *parent, const WebPageSettings &settings, WebPageEvents events) -> WebPage * {
                busyWhenMade = ScreenHarness::busy(screen);
                made = engine ? new FakeWebPage(parent, settings, std::move(events)) : nullptr;
                return made;
            });
        WebView *view = screen->api().page(screen, RequestScope::PageContent::ServiceText);
        view->loadHTMLString(QStringLiteral("<p>须知</p>"));
        EXPECT_TRUE(busyWhenMade) << "up before the page is made";
        // One load is counted only when a page exists. Without one nothing is in flight.
        EXPECT_EQ(screen->api().pageLoadsInFlight(), engine ? 1 : 0);
        if (engine) {
            EXPECT_TRUE(h.busy(screen));
            made->finishLoad();
        } else {
            // Without a page the view shows its failure, and the indicator is already down by the
            // check below.
            EXPECT_TRUE(view->showsFailure());
        }
        EXPECT_FALSE(h.busy(screen));
        EXPECT_EQ(screen->api().pageLoadsInFlight(), 0);
    }
}

// A view the screen made itself is followed once handed to followPage. A load still running when
// the screen is deleted must not reach the gone scope.
TEST(RequestScopeTest, APageMadeElsewhereIsFollowedAndOutlivingItsScreenIsHarmless)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    FakeWebPages pages;
    auto *screen = new CallingScreen;
    h.show(screen);
    auto *view = new WebView(screen);
    // Ties this view's loads to the scope's indicator, as page() does for the views it makes.
    screen->api().followPage(view);
    view->loadRequest(QUrl(QStringLiteral("https://example.org/")));
    FakeWebPage *page = FakeWebPages::of(view);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(h.busy(screen));
    page->finishLoad();
    EXPECT_FALSE(h.busy(screen));
    // A link click is a new load, so the indicator comes back up.
    page->clickLink(QUrl(QStringLiteral("https://example.org/next")));
    EXPECT_TRUE(h.busy(screen));
    // The screen goes while a load runs: its scope is gone, the view's last words reach nothing.
    delete screen;
    // Flushing after the delete lets any pending events from the view run. The test passes if that
    // causes no crash.
    h.flush();
}

// A submission goes at most once at a time. Only one that succeeded stays Sent and refuses to go
// again. Refused or uncarried ones reopen, and other calls are not held.
TEST(RequestScopeTest, ASubmissionGoesOnceWhileItRunsAndOnceItSucceeded)
{
    using Submission = RequestScope::Submission;
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &)> script;
        Submission after;
    };
    // Only the answered case ends Sent. Refusals with or without words, and a transport failure,
    // end Open.
    const Case cases[] = {
        {"answered", [](FakeHttpClient &http) { http.answerData(QStringLiteral("101401"), QJsonValue()); },
         Submission::Sent},
        {"refused", [](FakeHttpClient &http) { http.answer(QStringLiteral("101401"), kRefusedWithMessage); },
         Submission::Open},
        {"refused without a message",
         [](FakeHttpClient &http) { http.answer(QStringLiteral("101401"), kRefusedWithout); }, Submission::Open},
        {"not carried", [](FakeHttpClient &http) { http.fail(QStringLiteral("101401")); }, Submission::Open},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.show(screen);
        int changes = 0;
        // Counts state changes. Two are expected: Open to Sending, then Sending to Sent or back to
        // Open.
        screen->api().setSubmissionObserver([&changes] { ++changes; });
        c.script(h.http);
        // Scripted for the ordinary read sent alongside the submission.
        h.http.answerData(QStringLiteral("100203"), QJsonValue());
        QStringList heard;
        // send() returns a handle that converts to false when the scope declines to send.
        const auto submit = [&] {
            return screen->api()
                .call(QStringLiteral("101401"), {}, Errors::Silent)
                .submits()
                .complete([&heard] { heard << QStringLiteral("complete"); })
                .success([&heard, screen] {
                    heard << QStringLiteral("success");
                    // The state is already Sent when success runs, so success steps see the
                    // submission as done.
                    EXPECT_EQ(screen->api().submission(), Submission::Sent) << "sent before its answer is heard";
                })
                .send();
        };
        EXPECT_TRUE(submit());
        EXPECT_EQ(screen->api().submission(), Submission::Sending);
        // A second submit while the first is Sending is declined and never reaches the client.
        EXPECT_FALSE(submit()) << "not sent while the first runs";
        screen->api().call(QStringLiteral("100203"), {}, Errors::Silent);
        h.flush();
        // Only one submission request went, followed by the ordinary read, which was not held
        // back.
        EXPECT_EQ(h.http.funcodes(), (QStringList{"101401", "100203"})) << "other calls go as ever";
        // The declined submit registered no callbacks, so complete is heard only once.
        EXPECT_EQ(heard.count(QStringLiteral("complete")), 1) << "the refused one hears nothing";
        EXPECT_EQ(screen->api().submission(), c.after);
        EXPECT_EQ(changes, 2);

        // Scripts a success for any further send, so a submit allowed again would succeed.
        h.http.answerData(QStringLiteral("101401"), QJsonValue());
        const bool again = bool(submit());
        h.flush();
        EXPECT_EQ(again, c.after == Submission::Open) << "only an unsuccessful submission may be sent again";
        // A second request goes only when the first ended Open.
        EXPECT_EQ(h.http.count(QStringLiteral("101401")), again ? 2 : 1);
    }

    // Let go of by its screen, a submission goes on: nothing goes again
    // until it ended, the screen hears nothing of it, and once it succeeded
    // the screen has sent what it writes.
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "answered" : "refused");
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.show(screen);
        h.http.hang(QStringLiteral("101401"));
        QStringList heard;
        const auto submit = [&] {
            return screen->api()
                .call(QStringLiteral("101401"), {}, Errors::Silent)
                .submits()
                .complete([&heard] { heard << QStringLiteral("complete"); })
                .send();
        };
        ASSERT_TRUE(submit());
        // cancelAll does not end the submission: its request stays pending, and the screen's
        // callbacks are dropped.
        screen->api().cancelAll();
        h.flush();
        EXPECT_EQ(h.http.pending(), 1) << "a write is never ended by its screen";
        EXPECT_FALSE(submit()) << "sent again while the first is on its way";
        h.http.releaseHanging(succeeds ? QJsonObject{{QStringLiteral("code"), 0}} : kRefusedWithMessage);
        h.flush();
        EXPECT_TRUE(heard.isEmpty()) << "its screen let go of it";
        // The state still follows how the request ended, even though no callback was heard.
        EXPECT_EQ(screen->api().submission(), succeeds ? Submission::Sent : Submission::Open);
        // Afterwards a new submit goes only if the first was refused.
        EXPECT_EQ(bool(submit()), !succeeds);
    }
}

// What a call is its code says: while a write is on its way the same write
// (code and arguments) is not sent again, however it was started (a second
// tap, a key, a confirmation answered again), and none of its callbacks
// runs; another write goes, and a read goes as often as it is asked. Once
// it ended, answered or not, it may go again: only the screen's one
// submission stays sent after it succeeded.
TEST(RequestScopeTest, AWriteIsNotSentAgainWhileItIsOnItsWay)
{
    struct Case
    {
        const char *name;
        // Receives the id of the first request sent, which is the D1 write, and ends it in the
        // case's way.
        std::function<void(ScreenHarness &, CallingScreen *, FakeHttpClient::RequestId)> ending;
    };
    // The last case cancels the screen's calls first: the two reads end with the screen and the
    // two writes stay pending, hence two. It then tries the D1 write again before releasing it.
    const Case cases[] = {
        {"answered",
         [](ScreenHarness &h, CallingScreen *, FakeHttpClient::RequestId id) {
             h.http.releaseHanging(id, QJsonObject{{QStringLiteral("code"), 0}});
         }},
        {"refused", [](ScreenHarness &h, CallingScreen *,
                       FakeHttpClient::RequestId id) { h.http.releaseHanging(id, kRefusedWithMessage); }},
        {"not carried",
         [](ScreenHarness &h, CallingScreen *, FakeHttpClient::RequestId id) { h.http.failHanging(id); }},
        // The screen lets go of its calls: the write is the app's until it ends.
        {"let go of by its screen",
         [](ScreenHarness &h, CallingScreen *screen, FakeHttpClient::RequestId id) {
             screen->api().cancelAll();
             h.flush();
             EXPECT_EQ(h.http.pending(), 2) << "a write is never ended by its screen";
             EXPECT_FALSE(screen->api()
                              .call(QStringLiteral("100601"),
                                    {{QStringLiteral("psnId"), Session::psnId()}, {QStringLiteral("docId"), "D1"}},
                                    Errors::Silent)
                              .send())
                 << "let go of, it is still on its way";
             h.http.releaseHanging(id, QJsonObject{{QStringLiteral("code"), 0}});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.showInStack(screen);
        // Every request without its own script hangs, so all four calls stay in flight until
        // ended.
        h.http.hangOthers();
        const auto doctor = [](const char *docId) {
            return QJsonObject{{QStringLiteral("psnId"), Session::psnId()}, {QStringLiteral("docId"), docId}};
        };
        int heard = 0;
        // A tapped write whose complete step counts endings. send() is false when the same write
        // is already on its way.
        const auto add = [&](const QJsonObject &args) {
            return screen->api()
                .call(QStringLiteral("100601"), args, Errors::Silent)
                .userStarted()
                .complete([&heard] { ++heard; })
                .send();
        };
        const auto favourites = [&] {
            return screen->api().call(QStringLiteral("100602"), doctor("D1"), Errors::Silent).send();
        };
        // The first D1 write goes. An identical one is refused, while D2 differs in its arguments
        // and goes.
        EXPECT_TRUE(add(doctor("D1")));
        EXPECT_FALSE(add(doctor("D1"))) << "the same write went again while on its way";
        EXPECT_TRUE(add(doctor("D2"))) << "another write waits for nothing";
        EXPECT_TRUE(favourites());
        // The read with the same arguments goes twice.
        EXPECT_TRUE(favourites()) << "a read goes as often as it is asked";
        h.flush();
        // Two writes reached the client (D1 and D2), and both reads did.
        EXPECT_EQ(h.http.count(QStringLiteral("100601")), 2);
        EXPECT_EQ(h.http.count(QStringLiteral("100602")), 2);
        // A plain write leaves the screen's submission Open, because only submits() calls take
        // part in it.
        EXPECT_EQ(screen->api().submission(), RequestScope::Submission::Open) << "a write is no submission";

        c.ending(h, screen, h.http.requests().first().id);
        h.flush();
        // D1's complete is heard when it ends, and D2 is still hanging. A write let go of by its
        // screen is heard by nobody.
        EXPECT_EQ(heard, c.name == std::string("let go of by its screen") ? 0 : 1)
            << "the write not sent heard nothing, nor one its screen let go of";
        // With D1 ended, the same write goes again: a third request for the code.
        EXPECT_TRUE(add(doctor("D1"))) << "once it ended it may go again";
        h.flush();
        EXPECT_EQ(h.http.count(QStringLiteral("100601")), 3);
    }
}

// A load tells no answer from a refusal without being asked to: an ending
// that reached no service, or a refusal nobody said (no alert, no toast, no
// step of the screen's), covers the screen with the failure view, in the
// refusal's own words where they came, and its "重新加载" takes it away and
// sends the load again.
TEST(RequestScopeTest, ALoadShowsTheFailureViewWithoutAnAnswerOrASaidRefusal)
{
    // Each case ends a busy Silent or Alert load in a different way. The view appears only where
    // the call ended without an answer and nothing else showed the refusal.
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &)> script;
        bool cancelled;
        bool failureView;
        // Silent unless a case says otherwise. The expected label is the view's default text
        // unless a refusal's words came.
        Errors errors = Errors::Silent;
        QString said = LoadFailedView::defaultText();
    };
    // Transport failures of every kind, and refusals nobody shows, give the view. An answer, an
    // alert refusal and a cancelled call do not. Code 1 under Toast shows no toast, so it also
    // gets the view.
    const Case cases[] = {
        {"answered", [](FakeHttpClient &http) { http.answerData(QStringLiteral("100404"), QJsonObject{}); }, false,
         false},
        {"refused in an alert",
         [](FakeHttpClient &http) { http.answer(QStringLiteral("100404"), kRefusedWithMessage); }, false, false,
         Errors::Alert},
        {"refused, said by nobody",
         [](FakeHttpClient &http) { http.answer(QStringLiteral("100404"), kRefusedWithMessage); }, false, true,
         Errors::Silent, kRefusedWithMessage.value(QStringLiteral("messageOut")).toString()},
        {"refused without a message",
         [](FakeHttpClient &http) { http.answer(QStringLiteral("100404"), kRefusedWithout); }, false, true},
        {"refused quietly, which no policy says",
         [](FakeHttpClient &http) {
             http.answer(QStringLiteral("100404"), QJsonObject{{QStringLiteral("code"), 1}});
         },
         false, true, Errors::Toast},
        {"cancelled", [](FakeHttpClient &http) { http.hang(QStringLiteral("100404")); }, true, false},
        {"refused connection", [](FakeHttpClient &http) { http.fail(QStringLiteral("100404"), -1004); }, false, true},
        {"timed out",
         [](FakeHttpClient &http) { http.fail(QStringLiteral("100404"), -1001, HttpResult::Failure::Timeout); }, false,
         true},
        {"HTTP 502",
         [](FakeHttpClient &http) { http.fail(QStringLiteral("100404"), -1011, HttpResult::Failure::HttpStatus); },
         false, true},
        {"unreadable answer",
         [](FakeHttpClient &http) { http.fail(QStringLiteral("100404"), 3840, HttpResult::Failure::Parse); }, false,
         true},
        {"the client's own 9999", [](FakeHttpClient &http) { http.fail(QStringLiteral("100404"), 9999); }, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.showInStack(screen);
        c.script(h.http);
        int heard = 0;
        screen->api()
            .call<QJsonObject>(QStringLiteral("100404"), {{QStringLiteral("id"), 7}}, c.errors)
            .busy()
            .success([&heard] { ++heard; });
        // Cancelled before flush, so the hanging request ends through cancellation rather than an
        // answer.
        if (c.cancelled)
            screen->api().cancelAll();
        h.flush();
        // Closes any alert so the alert case leaves nothing open before the view is checked.
        ScreenHarness::closeAlerts();
        LoadFailedView *failed = screen->shownLoadFailedView();
        // ASSERT, because the reload part below needs the view.
        ASSERT_EQ(failed != nullptr, c.failureView);
        if (!failed)
            continue;
        EXPECT_TRUE(failed->isVisible());
        EXPECT_EQ(failed->label()->text(), c.said);
        // The view's geometry equals the screen's rect, so it covers the screen's whole area.
        EXPECT_EQ(failed->geometry(), screen->rect()) << "it covers the whole screen";
        EXPECT_FALSE(ScreenHarness::busy(screen));

        // The script and the request record are cleared so the reload's request is the only one
        // counted and can be held hanging.
        h.http.clearScript();
        h.http.clearRequests();
        h.http.hang(QStringLiteral("100404"));
        ScreenHarness::tapInWindow(failed->reloadButton());
        h.flush();
        // The reload resends only this load, with its original arguments.
        ASSERT_EQ(h.http.funcodes(), QStringList{QStringLiteral("100404")});
        EXPECT_EQ(h.http.last(QStringLiteral("100404")).args().value(QStringLiteral("id")).toInt(), 7)
            << "the same load, as it was asked";
        // The view goes as soon as the reload is sent and the indicator rises.
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr) << "the load asked again has the screen";
        EXPECT_TRUE(ScreenHarness::busy(screen));
        // Failing the resent load brings the view back.
        h.http.failEveryHanging(-1004);
        h.flush();
        EXPECT_NE(screen->shownLoadFailedView(), nullptr) << "and without an answer again says so again";

        h.http.clearScript();
        h.http.answerData(QStringLiteral("100404"), QJsonObject{});
        ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
        h.flush();
        // The original success step runs once, for the reloaded call that was answered.
        EXPECT_EQ(heard, 1) << "the load's own success runs with the answer";
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    }
}

// Content the screen keeps without the answer stands however the call ends
// without one: refused (with words or quietly) or unanswered, the screen
// shows what it stored, and no failure view covers it.
TEST(RequestScopeTest, KeptContentStandsAfterARefusalToo)
{
    // A keepsScreen call's stored step runs whenever it ends without an answer. No view and no
    // toast appear, even for a silent refusal.
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &)> script;
        bool stored;
    };
    // Only the answered case skips the stored step.
    const Case cases[] = {
        {"answered", [](FakeHttpClient &http) { http.answerData(QStringLiteral("100203"), QJsonObject{}); }, false},
        {"refused with words", [](FakeHttpClient &http) { http.answer(QStringLiteral("100203"), kRefusedWithMessage); },
         true},
        {"refused quietly",
         [](FakeHttpClient &http) {
             http.answer(QStringLiteral("100203"), QJsonObject{{QStringLiteral("code"), 1}});
         },
         true},
        {"unanswered", [](FakeHttpClient &http) { http.fail(QStringLiteral("100203"), -1004); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.showInStack(screen);
        c.script(h.http);
        bool stored = false;
        // The label names what the screen keeps. The step runs in place of a failure view.
        screen->api()
            .call<QJsonObject>(QStringLiteral("100203"), {}, Errors::Silent)
            .keepsScreen(QStringLiteral("the stored person"), [&stored] { stored = true; });
        h.flush();
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
        EXPECT_TRUE(h.toasts().isEmpty());
    }
}

// The bar's actions act on what the failure view covers: they are left out until it goes.
TEST(RequestScopeTest, TheBarsActionsWaitUntilTheFailureViewGoes)
{
    // While the failure view covers the screen, the bar's right button is removed, and it returns
    // visible after a successful reload.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    NavigationController *nav = h.showInStack(screen);
    auto *submit = new BarButtonItem(QStringLiteral("提交"));
    screen->navigationItem()->setRightBarButtonItem(submit);
    h.flush();
    // The button exists before any failure, so its removal below is caused by the view.
    ASSERT_NE(nav->navigationBar()->buttonForItem(submit), nullptr);
    h.http.fail(QStringLiteral("101702"), -1004);
    screen->api().call(QStringLiteral("101702"), {}, Errors::Silent).busy();
    h.flush();
    LoadFailedView *failed = screen->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);
    // With the view up, the navigation bar has no button for the item.
    EXPECT_EQ(nav->navigationBar()->buttonForItem(submit), nullptr);

    h.http.clearScript();
    h.http.answerData(QStringLiteral("101702"), QJsonObject{});
    ScreenHarness::tapInWindow(failed->reloadButton());
    h.flush();
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    QAbstractButton *shown = nav->navigationBar()->buttonForItem(submit);
    ASSERT_NE(shown, nullptr);
    // After the reload is answered the button is back and visible.
    EXPECT_TRUE(shown->isVisible());
}

// "重新加载" sends again exactly the loads that got no answer: not a load
// that was answered, not one the screen can do without, and each once.
TEST(RequestScopeTest, ReloadSendsAgainWhatGotNoAnswer)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.showInStack(screen);
    // Only 100203 answers. failOthers makes every other code fail with a transport error.
    h.http.answerData(QStringLiteral("100203"), QJsonObject{});
    h.http.failOthers(-1004);
    const auto load = [&](const QString &funcode) { screen->api().call(funcode, {}, Errors::Silent).busy(); };
    load(QStringLiteral("100203"));
    load(QStringLiteral("100404"));
    // The same load twice and the keepsScreen call below all fail. The duplicate merges with the
    // first, and the kept call is not counted.
    load(QStringLiteral("100404"));
    load(QStringLiteral("100505"));
    screen->api()
        .call(QStringLiteral("100228"), {}, Errors::Silent)
        .keepsScreen(QStringLiteral("a check in the background"));
    h.flush();
    LoadFailedView *failed = screen->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);
    // Two unanswered loads: 100404 once and 100505. 100203 was answered, and the kept call has
    // content of its own.
    EXPECT_EQ(screen->api().unansweredCount(), 2);

    h.http.clearRequests();
    h.http.hangOthers();
    ScreenHarness::tapInWindow(failed->reloadButton());
    h.flush();
    // The reload resends each unanswered load once, in the order they were first sent.
    EXPECT_EQ(h.http.funcodes(), (QStringList{QStringLiteral("100404"), QStringLiteral("100505")}));
}

// A tap's call without an answer says so in a toast and leaves the screen as it is.
TEST(RequestScopeTest, AnActionTheUserTappedSaysNoAnswerInAToast)
{
    // A tapped action and a submission both show the transport toast instead of a failure view.
    for (const bool submits : {false, true}) {
        SCOPED_TRACE(submits ? "a submission" : "an action");
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.showInStack(screen);
        h.http.failOthers(-1004);
        // The call object is kept so a flag can be chosen before sending explicitly with send().
        RequestScope::Call<QJsonValue> call = screen->api().call(QStringLiteral("100229"), {}, Errors::Silent);
        // A submission is a tap of the user's without saying so.
        if (submits)
            call.submits();
        else
            call.userStarted();
        call.send();
        h.flush();
        EXPECT_EQ(h.toasts(), QStringList{RequestScope::transportFailureText()});
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
        // A tap's failed call is not counted as unanswered, so a reload would not resend it.
        EXPECT_EQ(screen->api().unansweredCount(), 0);
    }
}

// The screen asking again by itself (each time it shows) and answered takes the failure view away.
TEST(RequestScopeTest, TheSameLoadAnsweredLaterTakesTheFailureViewAway)
{
    // An answer to another load leaves the view. The same load answered later clears it and the
    // unanswered count.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.showInStack(screen);
    // A non-busy call still counts as a load, so its transport failure brings the view.
    h.http.fail(QStringLiteral("100207"), -1004);
    screen->api().call(QStringLiteral("100207"), {}, Errors::Silent);
    h.flush();
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);
    h.http.clearScript();
    h.http.answerData(QStringLiteral("100404"), QJsonObject{});
    screen->api().call(QStringLiteral("100404"), {}, Errors::Silent);
    h.flush();
    EXPECT_NE(screen->shownLoadFailedView(), nullptr) << "another load answered says nothing of this one";
    // The same code answered with an empty array counts as an answer.
    h.http.answerData(QStringLiteral("100207"), QJsonArray{});
    screen->api().call(QStringLiteral("100207"), {}, Errors::Silent);
    h.flush();
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(screen->api().unansweredCount(), 0);
}

// A form keeps what was typed: no answer is one alert with "重新加载", which sends the loads again.
TEST(RequestScopeTest, AFormSaysNoAnswerInAnAlertAndKeepsItsFields)
{
    // A screen set to alert on no answer shows one alert for all failed loads, with a reload
    // button, instead of a failure view.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    // Set before the screen is shown, so its loads use the alert instead of the view.
    screen->setNoAnswerAlerts(true);
    h.showInStack(screen);
    h.http.failOthers(-1001, HttpResult::Failure::Timeout);
    screen->api().call(QStringLiteral("100203"), {}, Errors::Silent).busy();
    screen->api().call(QStringLiteral("100207"), {}, Errors::Silent).busy();
    h.flush();
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    // Two failed loads give a single alert. The message lists the alerts if the count is wrong.
    ASSERT_EQ(ScreenHarness::alertsWithButtons().size(), 1)
        << ScreenHarness::alertsWithButtons().join(u';').toStdString();
    // The alert's text ends with the transport message and its two buttons, separated by a bar and
    // a comma.
    EXPECT_TRUE(ScreenHarness::alertsWithButtons().first().endsWith(RequestScope::transportFailureText()
                                                                    + QStringLiteral("|确定,重新加载")));

    h.http.clearRequests();
    h.http.hangOthers();
    // Closing with button index 1 picks the reload, which resends both loads in their original
    // order.
    ScreenHarness::closeAlerts(1);
    h.flush();
    EXPECT_EQ(h.http.funcodes(), (QStringList{QStringLiteral("100203"), QStringLiteral("100207")}));
}

// A value whose reader takes only an object: "系统维护中" is no answer it can read.
struct Named
{
    QString name;
    // Refuses any non-object. An object without "name" reads with empty text.
    static std::optional<Named> from(const QJsonValue &answer)
    {
        if (!answer.isObject())
            return std::nullopt;
        return Named{answer.toObject().value(QStringLiteral("name")).toString()};
    }
};

// An answer the screen cannot read, and a call that never went out because
// no token could be had, are loads without a usable answer: the failure
// view says so, with the refusal's own words where they came.
TEST(RequestScopeTest, AnAnswerThatCannotBeReadLeavesTheFailureView)
{
    // A string answer that Named refuses leaves the view with the unreadable text. A readable
    // answer to the reload runs success and clears it.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.showInStack(screen);
    // The data is a plain string, so Named's reader refuses it and success never runs.
    h.http.answerData(QStringLiteral("100404"), QStringLiteral("系统维护中"));
    int heard = 0;
    screen->api().call<Named>(QStringLiteral("100404"), {}, Errors::Silent).busy().success([&heard] { ++heard; });
    h.flush();
    EXPECT_EQ(heard, 0);
    LoadFailedView *failed = screen->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->label()->text(), RequestScope::unreadableAnswerText());

    h.http.clearScript();
    h.http.answerData(QStringLiteral("100404"), QJsonObject{{QStringLiteral("name"), QStringLiteral("体检")}});
    // The reload is answered with an object that Named reads, so success runs once and the view
    // goes.
    ScreenHarness::tapInWindow(failed->reloadButton());
    h.flush();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
}

// A screen with a table its loads fill, one list for each of two segments.
class SegmentScreen : public BaseViewController
{
    Q_OBJECT
public:
    // The rows model maps each string only to the display role, so the harness reads the table's
    // shown texts.
    SegmentScreen()
        : BaseViewController(PersonData::None),
          rows([](const QString &row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); })
    { }
    // Made in viewDidLoad, so it is null until the screen's view is loaded by being shown.
    TableView *table = nullptr;
    TableModel<QString> rows;

    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        table = new TableView(this);
        table->setModel(&rows);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(table);
    }
    // Each call carries the segment as payState, so the two segments differ only in their
    // arguments.
    void load(const QString &segment)
    {
        // fills(table) ties the call to the table: its rows, empty state and failure follow this
        // load.
        api()
            .call<QJsonArray>(QStringLiteral("102101"), {{QStringLiteral("payState"), segment}}, Errors::Silent)
            .busy()
            .fills(table)
            .success([this](const QJsonArray &answer) {
                QStringList shown;
                for (const QJsonValue &row : answer)
                    shown << row.toString();
                // Replaces all rows with the answer's strings. A non-string row is shown as empty
                // text.
                rows.setRows(shown);
            });
    }
};

// Builds the JSON array of strings a list answer carries.
QJsonArray rowsOf(const QStringList &rows)
{
    return QJsonArray::fromStringList(rows);
}

// A table shows only what its own load answered: the rows of another
// segment go as a load of other content starts, and without an answer the
// table says so; asked again for what it shows, it keeps its rows in sight
// and the screen says the rest in a toast.
TEST(RequestScopeTest, ATableShowsOnlyTheAnswerOfItsOwnLoad)
{
    // Segment 1 is answered, then segment 0 hangs and fails, then segment 1 is answered again and
    // later fails. Each time the table or a toast shows the outcome.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new SegmentScreen;
    h.showInStack(screen);
    h.http.answerData(QStringLiteral("102101"), rowsOf({QStringLiteral("128.50")}));
    screen->load(QStringLiteral("1"));
    h.flush();
    ASSERT_EQ(ScreenHarness::rows(screen->table), QStringList{"128.50"});

    h.http.clearScript();
    h.http.hang(QStringLiteral("102101"));
    // Starting a load with other arguments clears the rows at once. No empty state shows while the
    // answer is unknown.
    screen->load(QStringLiteral("0"));
    EXPECT_TRUE(ScreenHarness::rows(screen->table).isEmpty()) << "the other segment's rows went as its load started";
    EXPECT_FALSE(screen->table->isEmptyStateShown()) << "nothing is known yet";
    // The failure shows inside the table, not as the screen's view.
    h.http.failEveryHanging(QtHttpClient::CannotConnectCode);
    h.flush();
    EXPECT_TRUE(screen->table->isLoadFailedShown());
    EXPECT_TRUE(ScreenHarness::rows(screen->table).isEmpty());
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr) << "said in the table, not over the screen";

    h.http.clearScript();
    h.http.answerData(QStringLiteral("102101"), rowsOf({QStringLiteral("128.50")}));
    screen->load(QStringLiteral("1"));
    h.flush();
    // Segment 1 answered again clears the failure left by segment 0.
    EXPECT_FALSE(screen->table->isLoadFailedShown()) << "the other segment's failure is not this one's";
    h.http.clearScript();
    // Segment 1 failing now keeps its own rows in sight and says the failure in a toast. The
    // failure is not counted as unanswered.
    h.http.fail(QStringLiteral("102101"), QtHttpClient::CannotConnectCode);
    screen->load(QStringLiteral("1"));
    h.flush();
    EXPECT_EQ(ScreenHarness::rows(screen->table), QStringList{"128.50"}) << "its own rows, asked for again";
    EXPECT_FALSE(screen->table->isLoadFailedShown());
    EXPECT_EQ(h.toasts(), QStringList{RequestScope::transportFailureText()});
    EXPECT_EQ(screen->api().unansweredCount(), 0);
}

// A segment's rows the screen kept from an earlier answer are its own: asked
// again, they stay in sight until the answer.
TEST(RequestScopeTest, RowsTheScreenKeptFromAnAnswerStayWhileTheirLoadIsAskedAgain)
{
    // Rows the screen set itself and declared as a load's own stay in sight while that load is
    // asked again. A load of other arguments clears them.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new SegmentScreen;
    h.showInStack(screen);
    h.http.answerData(QStringLiteral("102101"), rowsOf({QStringLiteral("56.80")}));
    screen->load(QStringLiteral("0"));
    h.flush();
    // The screen replaces the rows itself, then shown() declares them the table's content for
    // 102101 with payState 1.
    screen->rows.setRows({QStringLiteral("64.00")});
    screen->api().shown(screen->table, QStringLiteral("102101"), {{QStringLiteral("payState"), QStringLiteral("1")}});
    h.http.clearScript();
    h.http.hang(QStringLiteral("102101"));
    screen->load(QStringLiteral("1"));
    // Loading payState 1 again keeps the declared rows while the request hangs.
    EXPECT_EQ(ScreenHarness::rows(screen->table), QStringList{"64.00"});
    screen->load(QStringLiteral("0"));
    // Loading payState 0 clears them.
    EXPECT_TRUE(ScreenHarness::rows(screen->table).isEmpty());
}

// "重新加载" of either failure view sends again every load of the screen
// that got none, each once, and both views go.
TEST(RequestScopeTest, OneReloadSendsAgainWhatTheScreenAndItsPartsDidNotGet)
{
    // The screen's own load and the table's load both time out, so the screen's view and the
    // table's failure are both shown.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new SegmentScreen;
    h.showInStack(screen);
    h.http.failOthers(QtHttpClient::TimedOutCode, HttpResult::Failure::Timeout);
    screen->api().call(QStringLiteral("10040401"), {}, Errors::Silent).busy();
    screen->load(QStringLiteral("1"));
    h.flush();
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);
    ASSERT_TRUE(screen->table->isLoadFailedShown());

    h.http.clearRequests();
    h.http.hangOthers();
    // One tap on the screen's view resends both loads and clears both failures.
    ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
    h.flush();
    EXPECT_EQ(h.http.funcodes(), (QStringList{"10040401", "102101"}));
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_FALSE(screen->table->isLoadFailedShown());
    // Each hanging request is released with data fitting its code: rows for the table's, an empty
    // object for the other.
    for (const FakeHttpClient::Request &request : h.http.requests()) {
        const QJsonValue data =
            request.funcode == u"102101" ? QJsonValue(rowsOf({QStringLiteral("45.20")})) : QJsonValue(QJsonObject{});
        h.http.releaseHanging(request.id, QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), data}});
    }
    h.flush();
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(ScreenHarness::rows(screen->table), QStringList{"45.20"});
}

// A load that a load's callback sent goes again with that load, not twice;
// and a failure of an older send, overtaken by a newer one, says nothing.
TEST(RequestScopeTest, AChainedLoadGoesAgainWithItsRootAndAnOvertakenFailureSaysNothing)
{
    // A load sent from another load's complete step is resent only through its root. A timed-out
    // older send that a newer one overtook leaves no failure.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new CallingScreen;
    h.showInStack(screen);
    // The floors call is not busy. It is sent from the guide's complete step, so it is chained to
    // the guide.
    const auto floors = [screen] { screen->api().call(QStringLiteral("100502"), {}, Errors::Silent); };
    const auto guide = [screen, floors] {
        screen->api().call(QStringLiteral("100501"), {}, Errors::Silent).busy().complete(floors);
    };
    h.http.failOthers(QtHttpClient::TimedOutCode, HttpResult::Failure::Timeout);
    guide();
    h.flush();
    ASSERT_EQ(h.http.funcodes(), (QStringList{"100501", "100502"}));
    // Both timed out, so both count as unanswered.
    ASSERT_EQ(screen->api().unansweredCount(), 2);

    h.http.clearRequests();
    h.http.hangOthers();
    ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
    h.flush();
    // The reload resends only the guide. The floors wait for its complete step rather than going
    // twice.
    EXPECT_EQ(h.http.funcodes(), QStringList{"100501"}) << "the floors go with the guide's ending";
    h.http.releaseHanging(h.http.last(QStringLiteral("100501")).id, QJsonObject{{QStringLiteral("code"), 0}});
    h.flush();
    // Once the guide is answered, its complete step sends the floors.
    EXPECT_EQ(h.http.funcodes(), (QStringList{"100501", "100502"}));

    // The floors asked twice: the newer answered, then the older times out.
    const FakeHttpClient::RequestId older = h.http.last(QStringLiteral("100502")).id;
    // A second floors send. Two are now hanging, the older recorded above.
    floors();
    h.flush();
    h.http.releaseHanging(h.http.last(QStringLiteral("100502")).id, QJsonObject{{QStringLiteral("code"), 0}});
    h.flush();
    // The older fails only after the newer was answered, and that failure shows nothing and counts
    // nothing.
    h.http.failHanging(older);
    h.flush();
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(screen->api().unansweredCount(), 0);
}

// A call whose content the screen keeps without its answer (the stored
// person) fills no part, but sent again it overtakes its older send: the
// older's answer or refusal, ending after the newer's answer, runs nothing,
// nor does one ending before it; a kept call of other arguments stands.
TEST(RequestScopeTest, AKeptCallSentAgainOvertakesItsOlderSend)
{
    // Two identical keepsScreen calls and one with other arguments. Whether the older of the
    // identical pair ends first or last, with an answer or a refusal, only the newer and the other
    // call are heard.
    struct Case
    {
        const char *name;
        QJsonObject olderEnding;
        bool olderFirst;
    };
    const QJsonObject older{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject{{"v", "older"}}}};
    const Case cases[] = {
        {"the older answered last", older, false},
        {"the older refused last", kRefusedWithMessage, false},
        {"the older answered first", older, true},
        {"the older refused first", kRefusedWithMessage, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new CallingScreen;
        h.showInStack(screen);
        // All calls share code and psnId and differ only in "as". They use the Alert policy, so a
        // refusal that leaked through would raise an alert.
        const auto ask = [screen](const QString &who) {
            screen->api()
                .call<QJsonObject>(QStringLiteral("100203"),
                                   {{QStringLiteral("psnId"), Session::psnId()}, {QStringLiteral("as"), who}},
                                   Errors::Alert)
                .keepsScreen(QStringLiteral("the stored person"))
                .success([screen, who](const QJsonObject &data) {
                    screen->heard << who + u':' + data.value(QStringLiteral("v")).toString();
                })
                .failure([screen](const QJsonValue &, const QString &message) { screen->heard << message; });
        };
        h.http.hangOthers();
        ask(QStringLiteral("880001"));
        ask(QStringLiteral("880001"));
        ask(QStringLiteral("880002"));
        h.flush();
        const QList<FakeHttpClient::Request> sent = h.http.requests();
        // All three are sent, so identical kept calls both go, unlike an identical write.
        ASSERT_EQ(sent.size(), 3);
        const auto answered = [](const char *v) {
            return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject{{"v", v}}}};
        };
        if (c.olderFirst) {
            h.http.releaseHanging(sent.at(0).id, c.olderEnding);
            h.flush();
        }
        h.http.releaseHanging(sent.at(1).id, answered("newer"));
        h.http.releaseHanging(sent.at(2).id, answered("other"));
        h.flush();
        if (!c.olderFirst) {
            h.http.releaseHanging(sent.at(0).id, c.olderEnding);
            h.flush();
        }
        // The same heard list in all four orders: the older send runs neither success nor failure.
        EXPECT_EQ(screen->heard, (QStringList{"880001:newer", "880002:other"}));
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    }
}

// A load that never went out because no token could be had got no usable
// answer either: its part says so, in the renewal's words where they came,
// and "重新加载" asks again (a list never says it is empty).
TEST(RequestScopeTest, ALoadWhoseTokenCouldNotBeHadSaysSo)
{
    // With no token at start, the renewal call's answer decides. A refusal, or an answer without a
    // token, sends nothing else and leaves both failure views. A reload with a token available
    // resends both loads.
    struct Case
    {
        const char *name;
        QJsonObject renewal;
        QString said;
    };
    const Case cases[] = {
        {"refused with words",
         {{QStringLiteral("code"), 7}, {QStringLiteral("messageOut"), QStringLiteral("令牌服务维护中")}},
         QStringLiteral("令牌服务维护中")},
        {"refused without words", {{QStringLiteral("code"), 1}}, LoadFailedView::defaultText()},
        {"answered without a token",
         {{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject{{QStringLiteral("connTime"), 1.0}}}},
         LoadFailedView::defaultText()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Token::None starts the harness without a token, so each call first needs the renewal
        // request.
        ScreenHarness h(ScreenHarness::Token::None);
        ScreenHarness::signIn();
        auto *screen = new SegmentScreen;
        h.showInStack(screen);
        // The renewal is the only code scripted, so what it answers is the whole case.
        h.http.answer(QStringLiteral("100102"), c.renewal);
        screen->api().call(QStringLiteral("100901"), {}, Errors::Silent).busy();
        screen->load(QStringLiteral("1"));
        h.flush();
        // Only the renewal reached the client. The screen's and the table's loads never went.
        EXPECT_EQ(h.http.funcodes(), QStringList{"100102"}) << "nothing else went out";
        LoadFailedView *failed = screen->shownLoadFailedView();
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->label()->text(), c.said);
        EXPECT_TRUE(screen->table->isLoadFailed());
        // The table reports a failure and never an empty state, since no list was received.
        EXPECT_FALSE(screen->table->isEmptyStateShown());

        h.http.clearScript();
        h.http.clearRequests();
        // Token requests are now answered with a token, and everything else hangs, so the reload's
        // requests can be seen.
        h.http.answerTokenRequests(Clock::nowMSecs(), 3600, QStringLiteral("T"));
        h.http.hangOthers();
        ScreenHarness::tapInWindow(failed->reloadButton());
        h.flush();
        EXPECT_TRUE(h.http.funcodes().contains(QStringLiteral("100901")));
        EXPECT_TRUE(h.http.funcodes().contains(QStringLiteral("102101")));
    }
}

// A call of the signed-in person's (its code says so) is not sent while
// nobody is signed in, whatever its keys and on any screen, nor naming
// another person's id: none of its callbacks runs and its part says
// nothing. A call for anyone goes as it is.
TEST(RequestScopeTest, APersonsCallGoesOnlyForThePersonSignedIn)
{
    using PersonData = BaseViewController::PersonData;
    struct Case
    {
        const char *name;
        PersonData personData;
        // Null means nobody is signed in.
        const char *signedIn; // the person id stored, or none
        const char16_t *funcode;
        QJsonObject args;
        bool sent;
    };
    // Arguments naming person 880001, an empty psnId, and a cardId plus hosId without any psnId.
    const QJsonObject ofA{{QStringLiteral("psnId"), QStringLiteral("880001")}};
    const QJsonObject empty{{QStringLiteral("psnId"), QStringLiteral("")}};
    const QJsonObject byCard{{QStringLiteral("cardId"), QStringLiteral("")}, {QStringLiteral("hosId"), "1001"}};
    // Each case's name says which held calls go and which do not. A call held back runs no
    // callback, raises no alert and leaves the screen Unasked.
    const Case cases[] = {
        {"a list, nobody signed in", PersonData::Lists, nullptr, u"100602", empty, false},
        {"a record, nobody signed in", PersonData::Record, nullptr, u"100903", {}, false},
        {"nobody's data, nobody signed in", PersonData::None, nullptr, u"100203", empty, false},
        {"a person's call by ID number, nobody signed in", PersonData::Lists, nullptr, u"102501", byCard, false},
        {"a list, the person signed in", PersonData::Lists, "880001", u"100602", ofA, true},
        {"another person's id kept from before", PersonData::Lists, "880002", u"100602", ofA, false},
        {"a write of the person's, nobody signed in", PersonData::Record, nullptr, u"100601", empty, false},
        {"a call for anyone naming nobody", PersonData::Lists, nullptr, u"100501", empty, true},
        {"a call for anyone, someone else signed in", PersonData::Lists, "880002", u"100501", ofA, true},
        {"a call for anyone on nobody's data", PersonData::None, nullptr, u"100505", byCard, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        if (c.signedIn)
            ScreenHarness::signIn(QString::fromLatin1(c.signedIn));
        auto *screen = new CallingScreen(c.personData);
        h.showInStack(screen);
        // Every code ends in a wordless refusal, so a held-back call showing anything would be
        // seen.
        h.http.answerOthers(kRefusedWithout);
        const QString funcode = QString::fromUtf16(c.funcode);
        QStringList heard;
        RequestScope::Call<QJsonValue> call = screen->api().call(funcode, c.args, Errors::Alert);
        call.busy().complete([&heard] { heard << QStringLiteral("complete"); });
        // send() returns a null request pointer when the call is held back.
        const ServiceRequestPtr sent = call.send();
        h.flush();
        EXPECT_EQ(sent != nullptr, c.sent);
        EXPECT_EQ(h.http.count(funcode), c.sent ? 1 : 0);
        if (c.sent)
            continue;
        EXPECT_TRUE(heard.isEmpty()) << "no callback runs";
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
        // A held-back call leaves the screen's load state Unasked.
        EXPECT_EQ(screen->loadState().phase, LoadState::Phase::Unasked) << "nothing asked, nothing known";
        EXPECT_FALSE(ScreenHarness::busy(screen));
    }
}

// A tap on a tab, through the window as a user's arrives.
void tapTabInWindow(TabBarController *tabs, int index)
{
    // Clicks the tab's centre through the top-level window handle, so the tap reaches the tab bar
    // only through the window, where a cover can stop it.
    TabBar *bar = tabs->tabBar();
    QWidget *top = bar->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, bar->mapTo(top, bar->itemRect(index).center()));
}

// A write is the app's until it ends: its screen going ends nothing, the
// same write pressed on another screen meanwhile is not sent, and how it
// ended is said over the window, for whatever screen is there.
TEST(RequestScopeTest, AWriteOutlivesItsScreen)
{
    // The feedback write outlives its popped screen. A second screen's identical write is declined
    // meanwhile, and the write's outcome is toasted over the window whatever screen is shown.
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &, FakeHttpClient::RequestId)> end;
        QStringList said;
    };
    const Case cases[] = {
        {"refused",
         [](FakeHttpClient &http, FakeHttpClient::RequestId id) { http.releaseHanging(id, kRefusedWithMessage); },
         {QStringLiteral("服务繁忙")}},
        {"not carried",
         [](FakeHttpClient &http, FakeHttpClient::RequestId id) { http.failHanging(id); },
         {RequestScope::transportFailureText()}},
        {"answered",
         [](FakeHttpClient &http, FakeHttpClient::RequestId id) {
             http.releaseHanging(id, QJsonObject{{QStringLiteral("code"), 0}});
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        // A root screen with a second screen pushed on top. Popping that second screen later
        // leaves the write with no screen.
        NavigationController *nav = h.showInStack(new CallingScreen);
        auto *first = new CallingScreen;
        nav->pushViewController(first, false);
        h.http.hangOthers();
        const QJsonObject feedback{{QStringLiteral("psnId"), Session::psnId()}, {QStringLiteral("content"), "好"}};
        // A tapped write with the Alert policy. send() is false when the identical write is still
        // on its way.
        const auto send = [&feedback](CallingScreen *screen) {
            return screen->api().call(QStringLiteral("101401"), feedback, Errors::Alert).userStarted().send();
        };
        ASSERT_TRUE(send(first));
        // The tapped write covers the window at once.
        EXPECT_TRUE(WindowCover::covers(&h.window));
        nav->popViewControllerAnimated(false);
        h.flush();
        // Popping the screen leaves its request pending, and the window stays covered.
        EXPECT_EQ(h.http.pending(), 1) << "its screen going ends nothing";
        EXPECT_TRUE(WindowCover::covers(&h.window)) << "the window stays covered while it is on its way";

        auto *second = new CallingScreen;
        nav->pushViewController(second, false);
        // A different screen pressing the same write with the same arguments is declined while the
        // first is pending.
        EXPECT_FALSE(send(second)) << "the same write, pressed on another screen, went while on its way";
        EXPECT_EQ(h.http.count(QStringLiteral("101401")), 1);

        c.end(h.http, h.http.requests().first().id);
        h.flush();
        // A refusal's words or the transport text is toasted. An answer says nothing.
        EXPECT_EQ(h.toasts(), c.said);
        // The alert the Alert policy would show is not raised, because the screen that sent the
        // write is gone.
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << "the screen that would alert went";
        EXPECT_FALSE(WindowCover::covers(&h.window));
        // With the first write ended, the same write goes from the second screen.
        EXPECT_TRUE(send(second)) << "once it ended it may go again";
    }
}

// A write a person pressed covers the whole window until it ends: the bar's
// back, the tab bar, keys and a window's shortcut reach nothing under it;
// then the focus is back where it was. A write no person pressed covers nothing.
TEST(RequestScopeTest, APressedWriteCoversTheWholeWindow)
{
    // A pending write blocks the bar's back button, keys, a screen shortcut and another tab. Focus
    // returns to the same widget afterwards. A keepsScreen count call covers nothing.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *tabs = new TabBarController;
    auto *root = new CallingScreen;
    auto *other = new CallingScreen;
    auto *first = new NavigationController(root);
    tabs->setViewControllers({first, new NavigationController(other)});
    h.show(tabs);
    auto *pushed = new CallingScreen;
    first->pushViewController(pushed, false);
    auto *button = new QPushButton(QStringLiteral("提交"), pushed);
    button->show();
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    int escaped = 0;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), pushed);
    QObject::connect(escape, &QShortcut::activated, [&escaped] { ++escaped; });
    // The tap gives the button focus, so the focus can later be checked to return to it.
    ScreenHarness::tapInWindow(button);
    ASSERT_EQ(pressed, 1);
    ASSERT_EQ(h.window.focusWidget(), button);

    h.http.hangOthers();
    // Sent without userStarted. The blocked back tap, keys and shortcut below show that this write
    // still covers the window.
    ASSERT_TRUE(pushed->api()
                    .call(QStringLiteral("101401"), {{QStringLiteral("psnId"), Session::psnId()}}, Errors::Alert)
                    .send());
    EXPECT_TRUE(ScreenHarness::busy(pushed));
    ScreenHarness::tapInWindow(first->navigationBar()->backButton());
    // Each key goes through the window. Space and Return would press the focused button, Escape
    // would fire the shortcut, and Tab would move focus.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab})
        ScreenHarness::pressKeyThroughWindow(&h.window, key);
    ScreenHarness::tapInWindow(button);
    h.flush();
    // The back tap was blocked, so the pushed screen is still on top.
    EXPECT_EQ(first->topViewController(), pushed) << "the bar's back went through";
    EXPECT_EQ(pressed, 1) << "a key or a tap reached the button under the cover";
    EXPECT_EQ(escaped, 0) << "the window's shortcut fired under the cover";

    h.http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}});
    h.flush();
    EXPECT_FALSE(WindowCover::covers(&h.window));
    // With the write ended, the cover goes and focus returns to the button, so Space presses it.
    EXPECT_EQ(h.window.focusWidget(), button) << "the focus is back where it was";
    ScreenHarness::pressKeyThroughWindow(&h.window, Qt::Key_Space);
    EXPECT_EQ(pressed, 2);

    // On a tab's root the tab bar is in sight: under the cover it takes no tap.
    first->popToRootViewControllerAnimated(false);
    h.flush();
    ASSERT_TRUE(root->api()
                    .call(QStringLiteral("100601"), {{QStringLiteral("psnId"), Session::psnId()}}, Errors::Alert)
                    .send());
    // A second write from the tab's root, while the tab bar is visible. A tap on the other tab is
    // blocked.
    tapTabInWindow(tabs, 1);
    h.flush();
    EXPECT_EQ(tabs->selectedIndex(), 0) << "another tab opened under the cover";
    h.http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}});
    h.flush();

    // The unread count a screen reports by itself covers nothing.
    ASSERT_TRUE(root->api()
                    .call(QStringLiteral("101601"), {{QStringLiteral("psnId"), Session::psnId()}}, Errors::Silent)
                    .keepsScreen(QStringLiteral("a count reported"))
                    .send());
    // A keepsScreen call puts up no cover, so the tab tap afterwards switches tabs.
    EXPECT_FALSE(WindowCover::covers(&h.window));
    tapTabInWindow(tabs, 1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

// An overtaken load lets its busy indicator go at once: the newer answer is
// in sight, uncovered, and the older send ends.
TEST(RequestScopeTest, AnOvertakenLoadLetsItsIndicatorGoAtOnce)
{
    // Starting a second load with other arguments cancels the older request. The older load's
    // indicator goes at once, leaving the newer answer in sight.
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new SegmentScreen;
    h.showInStack(screen);
    h.http.hang(QStringLiteral("102101"));
    screen->load(QStringLiteral("0"));
    screen->load(QStringLiteral("1"));
    // The newer load's send cancels the older request, and the first request is the one cancelled.
    ASSERT_EQ(h.http.cancelled().size(), 1) << "the older send ended as the newer went";
    EXPECT_EQ(h.http.cancelled().first(), h.http.requests().first().id);
    // Released without an id, which here can only reach the newer request, since the older one was
    // cancelled.
    h.http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), rowsOf({"56.80"})}});
    h.flush();
    EXPECT_EQ(ScreenHarness::rows(screen->table), QStringList{"56.80"});
    // With the newer answer shown, no indicator is left from the overtaken load.
    EXPECT_FALSE(ScreenHarness::busy(screen)) << "the overtaken send keeps the indicator up";
}

} // namespace

#include "RequestScopeTest.moc"
