/*
 * Tests the message centre's category screens: registration and visit reminders, feedback replies,
 * medication reminders and the queue call. MessageCategoryWorld registers fake destination screens
 * whose objectName and recorded properties show what a tap opened, and open<T> pushes a category
 * screen over a plain first screen. The registration and visit screens share
 * LocalRegistrationRemindViewController. ReminderKind bundles how each kind files a message, opens
 * its screen, reads its rows and counts unread, so those tests run once per kind. The reminder
 * screens fill stored reminders in from the registration list 100901, or 100902 in single hospital
 * mode. They then mark the reminders read and report the remaining badge with 101601.
 */
#include "MessageTestWorld.h"

#include "accounts/NewLoginViewController.h"
#include "core/UserDefaultsUtils.h"
#include "messages/FeedBackDetailViewController.h"
#include "messages/FeedBackTableViewCell.h"
#include "messages/LocalFeedBackViewController.h"
#include "messages/LocalLineNumberViewController.h"
#include "messages/LocalMedicationRemindViewController.h"
#include "messages/LocalRegistrationRemindTableViewCell.h"
#include "messages/LocalRegistrationRemindViewController.h"
#include "messages/LocalVisitDocViewController.h"
#include "messages/MessageCellPainter.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/net/QtHttpClient.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TableView.h"
#include "support/WindowInput.h"

#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class MessageCategoryWorld : public MessageTestWorld
{
public:
    MessageCategoryWorld()
    {
        // The payment fake records the five properties the order tests read back from the pushed
        // screen.
        for (const char *name : {"PaymentViewController"})
            registerFakeScreen(QLatin1String(name),
                               {QStringLiteral("appointmentNumber"), QStringLiteral("orderId"), QStringLiteral("hosId"),
                                QStringLiteral("ifPay"), QStringLiteral("ifMyMessagePush")});
        registerFakeScreen(QStringLiteral("MedicationReminderListViewController"));
        registerFakeScreen(QStringLiteral("SingleHosMyLineNumberViewController"));
    }

    // The category screen pushed over a first screen, as the centre pushes it.
    template <typename T>
    T *open()
    {
        // stack is a QPointer, so it reads null rather than dangling if the stack is destroyed.
        stack = showInStack(new ViewController);
        auto *screen = new T;
        stack->pushViewController(screen, false);
        // The requires-expression keeps one template usable for screens without a tableView, such
        // as those the queue call test opens.
        if constexpr (requires { screen->tableView(); })
            checkModel(screen->tableView());
        flush();
        return screen;
    }

    // Builds one registration list entry for hospital 1001. appointmentDate is yyyyMMdd and is
    // shown joined with the time range as "yyyy/MM/dd 08:30-09:00".
    static QJsonObject registration(const char *orderId, const char *orderStatus)
    {
        return {{QStringLiteral("orderId"), QLatin1String(orderId)},
                {QStringLiteral("hosId"), QStringLiteral("1001")},
                {QStringLiteral("hosName"), QStringLiteral("示范市第一人民医院")},
                {QStringLiteral("deptName"), QStringLiteral("心内科")},
                {QStringLiteral("docName"), QStringLiteral("王医生")},
                {QStringLiteral("appointmentDate"), QStringLiteral("20261215")},
                {QStringLiteral("appointmentTime"), QStringLiteral("08:30-09:00")},
                {QStringLiteral("appointmentNumber"), QStringLiteral("12")},
                {QStringLiteral("orderStatus"), QLatin1String(orderStatus)}};
    }

    void answerRegistrations(const QString &funcode, const QJsonArray &list)
    {
        http.answerData(funcode, QJsonObject{{QStringLiteral("list"), list}});
    }

    // Selects hospital 1001 and stores its HOS_PAYOR parameter. With "1", an unpaid order ("10")
    // opens with ifPay true; any other value opens it with ifPay false.
    static void setHosPayor(const char *value)
    {
        UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
        UserDefaultsUtils::saveValue(QJsonArray{QJsonObject{{QStringLiteral("hosId"), QStringLiteral("1001")},
                                                            {QStringLiteral("paramCode"), QStringLiteral("HOS_PAYOR")},
                                                            {QStringLiteral("paramValue"), QLatin1String(value)}}},
                                     QStringLiteral("HosConfigure"));
    }

    QPointer<NavigationController> stack;
};

// The registration and visit reminders are one screen over two tables.
struct ReminderKind
{
    const char *name;
    // file puts a message of this kind into the local database, with an order id and a time in
    // milliseconds.
    std::function<void(const QString &orderId, qint64 ms)> file;
    std::function<LocalRegistrationRemindViewController *(MessageCategoryWorld &)> open;
    std::function<QList<QVariantMap>()> rows;
    std::function<QString()> unread;
    const char *title;
};

QList<ReminderKind> reminderKinds()
{
    return {
        {"registration", [](const QString &o, qint64 ms) { MessageTestWorld::fileRegistration(o, ms); },
         [](MessageCategoryWorld &w) -> LocalRegistrationRemindViewController * {
             return w.open<LocalRegistrationRemindViewController>();
         },
         [] { return LocalDBManager::sharedManager().RegistrationRemind(); },
         [] { return LocalDBManager::sharedManager().getUnReadNumFromRegistrationRemind(); }, "预约挂号提醒"},
        {"visit", [](const QString &o, qint64 ms) { MessageTestWorld::fileVisit(o, ms); },
         [](MessageCategoryWorld &w) -> LocalRegistrationRemindViewController * {
             return w.open<LocalVisitDocViewController>();
         },
         [] { return LocalDBManager::sharedManager().VisitDoc(); },
         [] { return LocalDBManager::sharedManager().getUnReadNumFromVisitDoc(); }, "就诊提醒"},
    };
}

// The screen once with the registrations answered, which fills the reminders in.
void fillReminders(MessageCategoryWorld &world, const ReminderKind &kind, const QJsonArray &registrations)
{
    world.answerRegistrations(QStringLiteral("100901"), registrations);
    kind.open(world);
    EXPECT_TRUE(world.waitForRequest(QStringLiteral("100901")));
    world.flush();
    // Clearing requests and script afterwards means the next open scripts its own answer, and
    // waitForRequest only sees requests made after this point.
    world.http.clearRequests();
    world.http.clearScript();
}

// The screen opened while the registrations get no answer.
LocalRegistrationRemindViewController *openWithoutAnswer(MessageCategoryWorld &world, const ReminderKind &kind)
{
    // A transport failure that cannot connect, not a refusal by the service.
    world.http.fail(QStringLiteral("100901"), QtHttpClient::CannotConnectCode);
    LocalRegistrationRemindViewController *screen = kind.open(world);
    EXPECT_TRUE(world.waitForRequest(QStringLiteral("100901")));
    world.flush();
    return screen;
}

TEST(MessageCategoryScreensTest, remindersAreCompletedFromTheRegistrationsAndAllMarkedRead)
{
    for (const ReminderKind &kind : reminderKinds()) {
        SCOPED_TRACE(kind.name);
        MessageCategoryWorld world;
        // A1 is in the answered list and B2 is not. B2 is filed later, so it is row 0.
        kind.file(QStringLiteral("A1"), world.decemberNoon(10));
        kind.file(QStringLiteral("B2"), world.decemberNoon(11));
        // The medication message stays unread because this screen does not touch it, which is what
        // the badge below counts.
        world.fileMedication(world.decemberNoon(9), QStringLiteral("该吃药了"));
        world.answerRegistrations(QStringLiteral("100901"), {MessageCategoryWorld::registration("A1", "10")});

        LocalRegistrationRemindViewController *screen = kind.open(world);
        EXPECT_EQ(screen->title(), QString::fromUtf8(kind.title));
        ASSERT_TRUE(world.waitForRequest(QStringLiteral("100901")));
        world.flush();

        const QJsonObject sent = world.http.last(QStringLiteral("100901")).args();
        EXPECT_EQ(sent.value(QStringLiteral("psnId")).toString(), QStringLiteral("880001"));
        EXPECT_EQ(sent.value(QStringLiteral("appImei")).toString(), DeviceIdentifier::withoutHyphens());
        EXPECT_EQ(sent.value(QStringLiteral("appImei")).toString().size(), 32);
        // The multi-hospital build sends no hosId.
        EXPECT_FALSE(sent.contains(QStringLiteral("hosId")));

        const QList<StoredMessage> rows = screen->arr();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows.at(0).orderId, QStringLiteral("B2"));
        // A reminder of an order the list does not hold is read too, or its badge never clears.
        EXPECT_EQ(rows.at(0).hosName, QString());
        // B2 has no list entry, so its hospital stays empty, yet it is still marked read.
        EXPECT_EQ(rows.at(0).read, QStringLiteral("1"));
        EXPECT_EQ(rows.at(1).hosName, QStringLiteral("示范市第一人民医院"));
        EXPECT_EQ(rows.at(1).deptName, QStringLiteral("心内科"));
        EXPECT_EQ(rows.at(1).docName, QStringLiteral("王医生"));
        EXPECT_EQ(rows.at(1).appointmentTime, QStringLiteral("2026/12/15 08:30-09:00"));
        EXPECT_EQ(rows.at(1).read, QStringLiteral("1"));
        // Both of this kind's reminders are read, so its unread count is "0".
        EXPECT_EQ(kind.unread(), QStringLiteral("0"));

        // The report carries the total after marking: the medication message.
        ASSERT_TRUE(world.waitForRequest(QStringLiteral("101601")));
        const QJsonObject report = world.http.last(QStringLiteral("101601")).args();
        EXPECT_EQ(report.value(QStringLiteral("badge")).toString(), QStringLiteral("1"));
        EXPECT_EQ(report.value(QStringLiteral("psnId")).toString(), QStringLiteral("880001"));
        // uploadTime is the fixed clock's seconds printed with %f, which gives six decimals.
        EXPECT_EQ(report.value(QStringLiteral("uploadTime")).toString(), QString::asprintf("%f", Clock::nowSeconds()));
        EXPECT_EQ(report.value(QStringLiteral("sysCode")).toString(),
                  AppConfig::instance().string(QStringLiteral("systemCode")));
        world.flush();
        EXPECT_FALSE(world.busy(screen));

        // A taller message makes a taller row, by its extra lines.
        const QModelIndex first = screen->tableView()->model()->index(0, 0);
        const int width = MessageCellPainter::textWidth(screen->tableView());
        // Worked height: the row is bodyHeight of its text at the cell's text width plus
        // kExtraHeight.
        EXPECT_EQ(screen->tableView()->listView()->visualRect(first).height(),
                  MessageCellPainter::bodyHeight(QStringLiteral("您有一个预约挂号"), width)
                      + LocalRegistrationRemindTableViewCell::kExtraHeight);
    }
}

// Without an answer the reminders kept on the device still show as they are,
// once an earlier answer filled them in; a reminder never filled in would be
// captions without values, so then, as with none kept, the table says the
// list got no answer, not that it is empty.
TEST(MessageCategoryScreensTest, storedRemindersStayWhenTheRegistrationsGetNoAnswer)
{
    enum class Kept { Filled, NeverFilled, None };
    const std::pair<const char *, Kept> cases[] = {
        {"reminders filled in earlier", Kept::Filled},
        {"reminders never filled in", Kept::NeverFilled},
        {"none kept", Kept::None},
    };
    for (const ReminderKind &kind : reminderKinds()) {
        for (const auto &[name, kept] : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + name);
            MessageCategoryWorld world;
            // NeverFilled files the same two reminders but never answers a list, so they have no
            // hospital, department or doctor.
            if (kept != Kept::None) {
                kind.file(QStringLiteral("A1"), world.decemberNoon(10));
                kind.file(QStringLiteral("B2"), world.decemberNoon(11));
            }
            if (kept == Kept::Filled)
                fillReminders(
                    world, kind,
                    {MessageCategoryWorld::registration("A1", "10"), MessageCategoryWorld::registration("B2", "10")});
            LocalRegistrationRemindViewController *screen = openWithoutAnswer(world, kind);
            TableView *table = screen->tableView();
            // Only reminders that were filled in show, 2 of them; otherwise 0. Zero rows means the
            // table's load-failed state, never its empty state or a separate load-failed view.
            const int shown = kept == Kept::Filled ? 2 : 0;
            EXPECT_EQ(screen->arr().size(), shown);
            EXPECT_EQ(table->model()->itemCount(), shown);
            EXPECT_EQ(table->isLoadFailedShown(), shown == 0);
            EXPECT_FALSE(table->isEmptyStateShown());
            EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
            EXPECT_FALSE(world.busy(screen));
        }
    }
}

// A reminder shown without the list cannot tell whether its order still
// exists: the tap asks for the list again and opens the order with its
// answer, or says the service is out of reach.
TEST(MessageCategoryScreensTest, aReminderTappedWithoutTheListSaysNoAnswerNotThatTheOrderIsGone)
{
    for (const ReminderKind &kind : reminderKinds()) {
        SCOPED_TRACE(kind.name);
        MessageCategoryWorld world;
        MessageCategoryWorld::setHosPayor("1");
        kind.file(QStringLiteral("A1"), world.decemberNoon(10));
        fillReminders(world, kind, {MessageCategoryWorld::registration("A1", "10")});
        LocalRegistrationRemindViewController *screen = openWithoutAnswer(world, kind);
        ASSERT_EQ(screen->arr().size(), 1);
        world.http.clearRequests();
        // The list cannot be reached, so the tap toasts, keeps the screen on top and asks for
        // 100901 again.
        world.tapRow(screen->tableView(), 0, 0);
        world.flush();
        EXPECT_TRUE(world.alerts().isEmpty());
        EXPECT_EQ(world.toasts(), QStringList{QStringLiteral("无法连接到服务器")});
        EXPECT_EQ(world.stack->topViewController(), screen);
        EXPECT_TRUE(world.http.funcodes().contains(QStringLiteral("100901"))) << "the list is asked again";

        // The service is back: the tap brings the list and opens the order.
        world.http.clearScript();
        world.answerRegistrations(QStringLiteral("100901"), {MessageCategoryWorld::registration("A1", "10")});
        world.http.clearRequests();
        world.tapRow(screen->tableView(), 0, 0);
        ASSERT_TRUE(world.waitForRequest(QStringLiteral("100901")));
        world.flush();
        // The successful retry adds no toast to the one from the failed tap.
        EXPECT_EQ(world.toasts().size(), 1) << "nothing more said";
        ViewController *detail = world.stack->topViewController();
        ASSERT_NE(detail, screen);
        EXPECT_EQ(detail->property("orderId").toString(), QStringLiteral("A1"));
    }
}

TEST(MessageCategoryScreensTest, aReminderLeadsToItsOrderOnlyWhileTheOrderIsListed)
{
    struct Case
    {
        const char *name;
        const char *orderStatus;
        const char *hosPayor;
        bool tapListed;
        const char *pushed; // nullptr: nothing pushed, the alert instead
        bool ifPay;
    };
    const Case cases[] = {
        {"unpaid, hospital pays in the app", "10", "1", true, "PaymentViewController", true},
        {"unpaid, other payment mode", "10", "2", true, "PaymentViewController", false},
        {"registered already", "0", "1", true, "PaymentViewController", false},
        {"order no longer listed", "10", "1", false, nullptr, false},
    };
    for (const ReminderKind &kind : reminderKinds()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            MessageCategoryWorld world;
            MessageCategoryWorld::setHosPayor(c.hosPayor);
            kind.file(QStringLiteral("A1"), world.decemberNoon(10));
            // GONE is filed later than A1, so it sits in row 0 and A1 in row 1, which is why
            // tapListed picks row 1.
            kind.file(QStringLiteral("GONE"), world.decemberNoon(11));
            world.answerRegistrations(QStringLiteral("100901"),
                                      {MessageCategoryWorld::registration("A1", c.orderStatus)});
            LocalRegistrationRemindViewController *screen = kind.open(world);
            ASSERT_TRUE(world.waitForRequest(QStringLiteral("100901")));
            world.flush();

            // Worked case: status "10" with payor "1" pushes the payment screen with ifPay true.
            // Status "0", or payor "2", pushes it with ifPay false. Tapping GONE raises the "order
            // does not exist" alert instead.
            world.tapRow(screen->tableView(), 0, c.tapListed ? 1 : 0);
            world.flush();
            if (!c.pushed) {
                EXPECT_EQ(world.alerts(),
                          QStringList{QStringLiteral("%1|该订单不存在").arg(BundleInfo::displayName())});
                EXPECT_EQ(world.stack->topViewController(), screen);
                continue;
            }
            ViewController *detail = world.stack->topViewController();
            ASSERT_NE(detail, screen);
            EXPECT_EQ(detail->objectName(), QLatin1String(c.pushed));
            EXPECT_EQ(detail->title(), QStringLiteral("挂号详情"));
            EXPECT_EQ(detail->property("orderId").toString(), QStringLiteral("A1"));
            EXPECT_EQ(detail->property("hosId").toString(), QStringLiteral("1001"));
            EXPECT_EQ(detail->property("appointmentNumber").toString(), QStringLiteral("12"));
            EXPECT_EQ(detail->property("ifPay").toBool(), c.ifPay);
            // ifMyMessagePush is set on every push from a reminder.
            EXPECT_TRUE(detail->property("ifMyMessagePush").toBool());
        }
    }
}

// A refused list shows nothing; without an answer a reminder never filled in
// shows nowhere either (the table says the list got no answer). Neither
// marks it read or reports the count.
TEST(MessageCategoryScreensTest, aFailedRegistrationListShowsNothingNewAndReportsNothing)
{
    // Both failures show nothing, mark nothing read and send no report, so the unread count stays
    // "1".
    const std::tuple<const char *, std::function<void(FakeHttpClient &)>, qsizetype> cases[] = {
        {"refused", [](FakeHttpClient &http) { http.answerData(QStringLiteral("100901"), QJsonValue(), 1); }, 0},
        {"transport error", [](FakeHttpClient &http) { http.fail(QStringLiteral("100901")); }, 0},
    };
    for (const auto &[name, script, shown] : cases) {
        SCOPED_TRACE(name);
        MessageCategoryWorld world;
        world.fileRegistration(QStringLiteral("A1"), world.decemberNoon(10));
        script(world.http);
        auto *screen = world.open<LocalRegistrationRemindViewController>();
        ASSERT_TRUE(world.waitForRequest(QStringLiteral("100901")));
        world.flush();
        EXPECT_EQ(screen->arr().size(), shown);
        EXPECT_FALSE(world.busy(screen));
        EXPECT_TRUE(world.toasts().isEmpty());
        EXPECT_TRUE(world.alerts().isEmpty());
        EXPECT_FALSE(world.http.funcodes().contains(QStringLiteral("101601")));
        EXPECT_EQ(LocalDBManager::sharedManager().getUnReadNumFromRegistrationRemind(), QStringLiteral("1"));
    }
}

TEST(MessageCategoryScreensTest, theSingleHospitalBuildAsksForTheChosenHospitalsRegistrations)
{
    MessageCategoryWorld world;
    QJsonObject config = TestEnvironment::testConfig();
    // appMode 1 selects the single hospital build, which sends 100902 with the chosen hospital
    // 1002 and never sends 100901.
    config.insert(QStringLiteral("appMode"), 1);
    AppConfig::instance().setOverrides(config);
    UserDefaultsUtils::saveValue(QStringLiteral("1002"), QStringLiteral("selectHosId"));
    world.fileVisit(QStringLiteral("A1"), world.decemberNoon(10));
    world.answerRegistrations(QStringLiteral("100902"), {});
    world.open<LocalVisitDocViewController>();
    ASSERT_TRUE(world.waitForRequest(QStringLiteral("100902")));
    world.flush();
    EXPECT_EQ(world.http.last(QStringLiteral("100902")).args().value(QStringLiteral("hosId")).toString(),
              QStringLiteral("1002"));
    EXPECT_FALSE(world.http.funcodes().contains(QStringLiteral("100901")));
}

TEST(MessageCategoryScreensTest, anOrderDetailThatIsNotBuiltSaysSoInsteadOfOpening)
{
    MessageCategoryWorld world;
    // With the payment screen switched off, the tap raises an alert with an empty title part
    // instead of pushing anything.
    ScreenHarness::switchOff(QStringLiteral("PaymentViewController"));
    world.fileRegistration(QStringLiteral("A1"), world.decemberNoon(10));
    world.answerRegistrations(QStringLiteral("100901"), {MessageCategoryWorld::registration("A1", "0")});
    auto *screen = world.open<LocalRegistrationRemindViewController>();
    ASSERT_TRUE(world.waitForRequest(QStringLiteral("100901")));
    world.flush();
    world.tapRow(screen->tableView(), 0, 0);
    world.flush();
    EXPECT_EQ(world.stack->topViewController(), screen);
    EXPECT_EQ(world.alerts(), QStringList{QStringLiteral("|暂无数据")});
}

TEST(MessageCategoryScreensTest, feedbackRepliesAreMarkedReadAndOpenTheirDetail)
{
    MessageCategoryWorld world;
    // The first time is when the user's message was sent and the second when the reply came, as
    // the detail labels below show.
    world.fileFeedBack(world.decemberNoon(11), world.decemberNoon(10), QStringLiteral("您好，问题已修复，感谢反馈。"),
                       QStringLiteral("挂号页面打不开"));
    world.fileFeedBack(world.decemberNoon(9), world.decemberNoon(8), QStringLiteral("已收到"),
                       QStringLiteral("建议增加夜间门诊"));
    auto *screen = world.open<LocalFeedBackViewController>();
    EXPECT_EQ(screen->title(), QStringLiteral("意见反馈回复"));
    ASSERT_EQ(screen->arr().size(), 2);
    // Opening the screen marks both replies read, so the report's badge is "0".
    EXPECT_EQ(LocalDBManager::sharedManager().getUnReadNumFromFeedBack(), QStringLiteral("0"));
    ASSERT_TRUE(world.waitForRequest(QStringLiteral("101601")));
    EXPECT_EQ(world.http.last(QStringLiteral("101601")).args().value(QStringLiteral("badge")).toString(),
              QStringLiteral("0"));
    const QModelIndex first = screen->tableView()->model()->index(0, 0);
    // Feedback rows have a fixed height, whatever the text length.
    EXPECT_EQ(screen->tableView()->listView()->visualRect(first).height(), FeedBackTableViewCell::kRowHeight);

    world.tapRow(screen->tableView(), 0, 0);
    world.flush();
    auto *detail = qobject_cast<FeedBackDetailViewController *>(world.stack->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), QStringLiteral("回复详情"));
    EXPECT_EQ(detail->userContentTimeLabel()->text(), QStringLiteral("您于2026/12/11的反馈意见:"));
    EXPECT_EQ(detail->userContentLabel()->text(), QStringLiteral("挂号页面打不开"));
    EXPECT_EQ(detail->contentTimeLabel()->text(), QStringLiteral("回复于2026/12/10:"));
    EXPECT_EQ(detail->contentLabel()->text(), QStringLiteral("您好，问题已修复，感谢反馈。"));
}

// A long reply scrolls by a drag on its text, which selects nothing.
TEST(MessageCategoryScreensTest, aLongReplyScrollsByADragOnItsText)
{
    MessageCategoryWorld world;
    QString reply;
    // Forty repeated sentences make the reply long enough to need scrolling.
    for (int i = 1; i <= 40; ++i)
        reply += QStringLiteral("第%1条：您好，问题已修复，感谢您的反馈与耐心等待。").arg(i);
    world.fileFeedBack(world.decemberNoon(11), world.decemberNoon(10), reply, QStringLiteral("挂号页面打不开"));
    auto *screen = world.open<LocalFeedBackViewController>();
    world.tapRow(screen->tableView(), 0, 0);
    world.flush();
    auto *detail = qobject_cast<FeedBackDetailViewController *>(world.stack->topViewController());
    ASSERT_NE(detail, nullptr);
    QScrollArea *page = ScrollContent::areaOf(detail->contentLabel());
    ASSERT_NE(page, nullptr);
    // Layout runs asynchronously, so the test waits until the page can scroll more than 300 pixels
    // before dragging.
    ASSERT_TRUE(world.waitUntil([&] { return page->verticalScrollBar()->maximum() > 300; }));
    QLabel *text = detail->contentLabel();
    // The drag starts 40 pixels above the viewport's bottom, mapped into the label, so it presses
    // on the text itself.
    const QPoint from =
        text->mapFrom(page->viewport(), QPoint(page->viewport()->width() / 2, page->viewport()->height() - 40));
    ASSERT_TRUE(text->rect().contains(from));
    WindowInput::drag(text, from, from - QPoint(0, 200));
    // Dragging up 200 pixels scrolls exactly 200 and leaves no text selected.
    EXPECT_EQ(page->verticalScrollBar()->value(), 200);
    EXPECT_FALSE(text->hasSelectedText());
}

TEST(MessageCategoryScreensTest, medicationRemindersAreMarkedReadAndLeadToTheReminderList)
{
    MessageCategoryWorld world;
    world.fileMedication(world.decemberNoon(10), QStringLiteral("请按时服用阿莫西林胶囊"));
    // The registration reminder stays unread and absent from this screen, so the badge reports
    // "1".
    world.fileRegistration(QStringLiteral("A1"), world.decemberNoon(9));
    auto *screen = world.open<LocalMedicationRemindViewController>();
    EXPECT_EQ(screen->title(), QStringLiteral("用药提醒"));
    ASSERT_EQ(screen->arr().size(), 1);
    EXPECT_EQ(screen->arr().at(0).notificationBody, QStringLiteral("请按时服用阿莫西林胶囊"));
    ASSERT_TRUE(world.waitForRequest(QStringLiteral("101601")));
    EXPECT_EQ(world.http.last(QStringLiteral("101601")).args().value(QStringLiteral("badge")).toString(),
              QStringLiteral("1"));
    world.tapRow(screen->tableView(), 0, 0);
    world.flush();
    // A tap on the row pushes the reminder list, here the fake screen registered under that name.
    EXPECT_EQ(world.stack->topViewController()->objectName(), QStringLiteral("MedicationReminderListViewController"));
}

TEST(MessageCategoryScreensTest, theQueueCallTellsThePatientsAheadAndLeadsToTheQueueNumbersOrToSignIn)
{
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out meanwhile");
        MessageCategoryWorld world;
        world.fileQueueCall(world.decemberNoon(12), QStringLiteral("3"));
        auto *screen = world.open<LocalLineNumberViewController>();
        EXPECT_EQ(screen->title(), QStringLiteral("排队叫号提醒"));
        EXPECT_EQ(screen->notificationBodylabel()->text(),
                  QStringLiteral("您好，您前面的就诊人数还有3人，请安排时间至相应就诊区就诊！"));
        // Noon UTC is 20:00 in the hospital's zone, whatever the device's zone.
        EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("  2026/12/12 20:00  "));
        EXPECT_EQ(LocalDBManager::sharedManager().getUnReadNumFromLineNumber(), QStringLiteral("0"));
        ASSERT_TRUE(world.waitForRequest(QStringLiteral("101601")));

        // Signing out after the screen has opened checks that the tap looks at the current
        // sign-in, not the one the screen opened with.
        if (!signedIn)
            world.signOut();
        world.tap(screen->contentView());
        world.flush();
        // Signed in, the tap pushes the queue numbers screen. Signed out, it stays and presents
        // the login screen instead.
        if (signedIn) {
            EXPECT_EQ(world.stack->topViewController()->objectName(),
                      QStringLiteral("SingleHosMyLineNumberViewController"));
            EXPECT_EQ(world.stack->topViewController()->title(), QStringLiteral("我的叫号"));
        } else {
            EXPECT_EQ(world.stack->topViewController(), screen);
            EXPECT_NE(qobject_cast<NewLoginViewController *>(world.presentedRoot()), nullptr);
        }
    }
}

} // namespace
