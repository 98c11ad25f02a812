/*
 * Tests how pushed JSON payloads are read, filed into the local message store by their
 * messageType, and announced. Each delivery schedules a local notification one second ahead and
 * refreshes the tab and app icon badges from the store. Fired medication reminders are checked to
 * be filed and offered in an alert view. Helpers at the top build well-formed messages of types 1
 * to 4 and randomly malformed payloads, and storedRows sums every store table so a test can prove
 * nothing was filed. Each test marks the guide seen, signs a person in or not, and then launches
 * the app before delivering. Later tests cover pushes that wait per person until that person signs
 * in, and the unread count on the messages tab after a restart.
 */
#include "AppTestFixture.h"

#include "app/BaseNavViewController.h"
#include "common/BaseViewController.h"
#include "core/SignOut.h"
#include "core/UserDefaultsUtils.h"
#include "messages/MedicationReminderAlertView.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "messages/stores/PushMessage.h"
#include "platform/clients/AppIconBadge.h"
#include "platform/clients/LocalPushClient.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/json/IntegerValue.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TabBarItem.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Serialises without whitespace. Every payload and malformed variant starts from this form, so the
// byte-level cuts and insertions in malformed() act on compact text.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Type and time are taken as QJsonValue so the same envelope can carry numbers or strings. The
// valid messages use this to mix both encodings.
QJsonObject message(const QJsonValue &type, const QJsonValue &time, const QJsonObject &data)
{
    return QJsonObject{
        {QStringLiteral("messageType"), type}, {QStringLiteral("time"), time}, {QStringLiteral("data"), data}};
}

// Only curNo varies. The queue-call test expects the numeric beforeNum 3 and hosId 1001 to come
// back from the store as the strings "3" and "1001".
QJsonObject queuingBean(const QString &curNo)
{
    return QJsonObject{{QStringLiteral("ampm"), QStringLiteral("1")},
                       {QStringLiteral("ampmName"), QStringLiteral("上午")},
                       {QStringLiteral("beforeNum"), 3},
                       {QStringLiteral("curNo"), curNo},
                       {QStringLiteral("deptName"), QStringLiteral("内科")},
                       {QStringLiteral("docName"), QStringLiteral("李医生")},
                       {QStringLiteral("hosId"), 1001},
                       {QStringLiteral("hosName"), QStringLiteral("第一医院")},
                       {QStringLiteral("no"), QStringLiteral("15")},
                       {QStringLiteral("visitDate"), QStringLiteral("2025-12-06")}};
}

// The well-formed messages of each type.
QList<QJsonObject> validMessages()
{
    // Tests pick these by position: index 0 is the registration reminder, 1 the feedback reply, 2
    // the queue call and 3 the visit reminder. Encodings differ on purpose: type 2 is given as
    // text and its time as a double, and type 4 carries a numeric orderId, which is expected back
    // as "5501".
    return {
        message(1, QStringLiteral("1765000000000"),
                {{QStringLiteral("orderId"), QStringLiteral("O-1")},
                 {QStringLiteral("message"), QStringLiteral("您明天有预约")}}),
        message(QStringLiteral("2"), 1765000000001.0,
                {{QStringLiteral("content"), QStringLiteral("已收到您的反馈")},
                 {QStringLiteral("operateTime"), QStringLiteral("2025-12-06 10:00")},
                 {QStringLiteral("userContent"), QStringLiteral("挂号页面打不开")},
                 {QStringLiteral("message"), QStringLiteral("反馈有回复")}}),
        message(3, QStringLiteral("1765000000002"),
                {{QStringLiteral("message"), QStringLiteral("请到诊室就诊")},
                 {QStringLiteral("queuingBean"), queuingBean(QStringLiteral("12"))}}),
        message(4, QStringLiteral("1765000000003"),
                {{QStringLiteral("orderId"), 5501}, {QStringLiteral("message"), QStringLiteral("请按时就诊")}}),
    };
}

// Counts the rows of all five tables, medication reminders included, so that a notification which
// fires and files a row also shows up. Tests compare this total before and after a delivery.
int storedRows()
{
    LocalDBManager &store = LocalDBManager::sharedManager();
    return int(store.RegistrationRemind().size() + store.FeedBack().size() + store.LineNumber().size()
               + store.VisitDoc().size() + store.MedicationRemind().size());
}

// One malformed payload of many kinds; never a well-formed message. Unreadable
// ones are no JSON object; readable ones are objects the store cannot file.
enum class Malformed { Unreadable, Readable };

// An Unreadable kind draws cases 0 to 3 and a Readable kind cases 4 to 8, because the upper bound
// of bounded(4, 9) is exclusive. Each variant starts from a randomly chosen valid message.
QByteArray malformed(QRandomGenerator &random, Malformed kind)
{
    const QList<QJsonObject> valid = validMessages();
    const QJsonObject base = valid.at(random.bounded(int(valid.size())));
    const QByteArray text = json(base);
    // None of these is a string or a number. Putting one in place of a field gives it a kind the
    // store does not accept for that field.
    const QList<QJsonValue> wrongValues{QJsonArray{1, 2}, QJsonObject{{QStringLiteral("x"), 1}}, true, false};
    const QJsonValue wrong = wrongValues.at(random.bounded(int(wrongValues.size())));

    switch (kind == Malformed::Unreadable ? random.bounded(4) : random.bounded(4, 9)) {
    case 0: { // random bytes
        // The length runs from 1 to 199 bytes, so the payload is never empty.
        QByteArray bytes(random.bounded(1, 200), '\0');
        for (char &c : bytes)
            c = char(random.bounded(256));
        return bytes;
    }
    case 1: // a strict prefix of a JSON object is never one
        // The cut keeps 1 to size-1 bytes. At least the opening brace remains, and the closing
        // brace is always lost.
        return text.left(random.bounded(1, int(text.size())));
    case 2: { // invalid UTF-8 inside a text value
        QByteArray bytes = text;
        // The offset 3 moves past the quote, colon and opening quote, so the bytes land at the
        // start of the first string value in the text.
        const int quote = int(bytes.indexOf("\":\"")) + 3;
        const char *bad[] = {"\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xc0\xaf"};
        return bytes.insert(quote, bad[random.bounded(5)]);
    }
    case 3: { // valid JSON that is no object
        // "{}x" is an object followed by trailing bytes, so the payload as a whole is not one; the
        // empty payload is included as well.
        const QList<QByteArray> others{"[]", "[{\"messageType\":1}]", "1", "\"text\"", "null", "true", "{}x", ""};
        return others.at(random.bounded(int(others.size())));
    }
    case 4: { // messageType of a wrong kind
        // The list spans null, an absent key, a fraction, values far outside an int, a negative
        // number, non-numeric text, empty text and text with trailing letters. The
        // readable-objects test expects a type such as 1.5 to count as no number.
        const QList<QJsonValue> types{QJsonValue(),
                                      QJsonValue(QJsonValue::Undefined),
                                      1.5,
                                      1e300,
                                      -1e12,
                                      QStringLiteral("abc"),
                                      QStringLiteral(""),
                                      QStringLiteral("1a"),
                                      wrong};
        QJsonObject m = base;
        const QJsonValue type = types.at(random.bounded(int(types.size())));
        // Undefined stands for a missing key, so the key is removed rather than inserted.
        if (type.isUndefined())
            m.remove(QStringLiteral("messageType"));
        else
            m.insert(QStringLiteral("messageType"), type);
        return json(m);
    }
    case 5: { // data that is no object
        const QList<QJsonValue> datas{QJsonValue(QJsonValue::Undefined), QJsonValue(), QStringLiteral("{}"), 7,
                                      QJsonArray{QJsonObject{}},         true};
        QJsonObject m = base;
        const QJsonValue data = datas.at(random.bounded(int(datas.size())));
        if (data.isUndefined())
            m.remove(QStringLiteral("data"));
        else
            m.insert(QStringLiteral("data"), data);
        return json(m);
    }
    case 6: { // time of a wrong kind
        QJsonObject m = base;
        m.insert(QStringLiteral("time"), wrong);
        return json(m);
    }
    case 7: { // a filed key of data of a wrong kind
        QJsonObject m = base;
        QJsonObject data = m.value(QStringLiteral("data")).toObject();
        // The base is always a valid message, so messageType parses and the 0 fallback is not
        // reached. The keys gathered below are the ones the store copies into rows for that type.
        const int type = PushMessage::messageType(m).value_or(0);
        QStringList keys{QStringLiteral("message")};
        if (type == 1 || type == 4)
            keys << QStringLiteral("orderId");
        if (type == 2)
            keys << QStringLiteral("content") << QStringLiteral("operateTime") << QStringLiteral("userContent");
        if (type == 3)
            keys << QStringLiteral("queuingBean");
        const QString key = keys.at(random.bounded(int(keys.size())));
        QJsonValue value = wrong;
        // An object-valued bean could pass as a bean, so an empty array takes its place to keep
        // the value of a wrong kind.
        if (key == QLatin1String("queuingBean") && wrong.isObject())
            value = QJsonArray{};
        data.insert(key, value);
        m.insert(QStringLiteral("data"), data);
        return json(m);
    }
    default: { // a queue call whose bean holds a wrong kind
        // This branch takes case 8. One random bean field gets a wrong kind while the envelope
        // itself stays well-formed.
        QJsonObject bean = queuingBean(QStringLiteral("1"));
        const QStringList keys = bean.keys();
        bean.insert(keys.at(random.bounded(int(keys.size()))), wrong);
        return json(message(3, QStringLiteral("1"),
                            {{QStringLiteral("message"), QStringLiteral("m")}, {QStringLiteral("queuingBean"), bean}}));
    }
    }
}

}

// Per case, the table starts empty, so exactly one row is expected after delivery. The badge is
// expected to rise by one, because every filed row is unread.
TEST_F(AppTest, PushedMessagesAreFiledByTypeAndAnnouncedOneSecondLater)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    LocalDBManager &store = LocalDBManager::sharedManager();
    // rows reads the table the message should land in, expected maps row keys to the strings they
    // must hold, and alert is the notification text. For the feedback reply, the row body comes
    // from content while the alert comes from data.message.
    struct Case
    {
        const char *name;
        QJsonObject message;
        std::function<QList<QVariantMap>()> rows;
        QVariantMap expected;
        QString alert;
    };
    const QList<QJsonObject> valid = validMessages();
    const QList<Case> cases{
        {"registration reminder",
         valid.at(0),
         [&] { return store.RegistrationRemind(); },
         {{QStringLiteral("orderId"), QStringLiteral("O-1")},
          {QStringLiteral("date"), QStringLiteral("1765000000000")},
          {QStringLiteral("notificationBody"), QStringLiteral("您明天有预约")}},
         QStringLiteral("您明天有预约")},
        {"feedback reply, type as text",
         valid.at(1),
         [&] { return store.FeedBack(); },
         {{QStringLiteral("notificationBody"), QStringLiteral("已收到您的反馈")},
          {QStringLiteral("date"), QStringLiteral("1765000000001")},
          {QStringLiteral("operateTime"), QStringLiteral("2025-12-06 10:00")},
          {QStringLiteral("userContent"), QStringLiteral("挂号页面打不开")}},
         QStringLiteral("反馈有回复")},
        {"queue call",
         valid.at(2),
         [&] { return store.LineNumber(); },
         {{QStringLiteral("notificationBody"), QStringLiteral("请到诊室就诊")},
          {QStringLiteral("curNo"), QStringLiteral("12")},
          {QStringLiteral("hosId"), QStringLiteral("1001")},
          {QStringLiteral("beforeNum"), QStringLiteral("3")}},
         QStringLiteral("请到诊室就诊")},
        {"visit reminder",
         valid.at(3),
         [&] { return store.VisitDoc(); },
         {{QStringLiteral("orderId"), QStringLiteral("5501")},
          {QStringLiteral("notificationBody"), QStringLiteral("请按时就诊")}},
         QStringLiteral("请按时就诊")},
    };
    int unread = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first leaves exactly one scheduled notification to inspect for this case.
        LocalNotificationCenter::shared().cancelAllLocalNotifications();
        ASSERT_TRUE(pushClient().deliverPayload(json(c.message)));
        const QList<QVariantMap> rows = c.rows();
        ASSERT_EQ(rows.size(), 1);
        // Values are compared as strings, so the double time 1765000000001.0 must read back as
        // "1765000000001".
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(rows.first().value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
        EXPECT_EQ(rows.first().value(QStringLiteral("psnId")).toString(), QStringLiteral("P1001"));
        EXPECT_EQ(rows.first().value(QStringLiteral("read")).toString(), QStringLiteral("0"));
        ++unread;
        // The badge counts unread rows across all tables. After the third case it reads "3".
        EXPECT_EQ(app->rootViewController()->badge(), QString::number(unread));
        EXPECT_EQ(AppIconBadge::shared().badgeNumber(), unread);

        const QList<LocalNotification> scheduled = LocalNotificationCenter::shared().scheduledLocalNotifications();
        ASSERT_EQ(scheduled.size(), 1);
        EXPECT_EQ(scheduled.first().alertBody(), c.alert);
        EXPECT_EQ(scheduled.first().alertAction(), QStringLiteral("打开"));
        // An exact match expects the test clock not to move during delivery.
        EXPECT_EQ(scheduled.first().fireDate().toMSecsSinceEpoch(), Clock::nowMSecs() + 1000);
        // Empty user info keeps these notifications apart from medication reminders, which carry
        // ids. The last part of the test relies on this.
        EXPECT_TRUE(scheduled.first().userInfo().isEmpty());
    }

    // A second queue call replaces the first.
    QJsonObject later = valid.at(2);
    // Only data changes, and the bean now carries curNo 13. The table must still hold one row, now
    // with "13".
    later.insert(QStringLiteral("data"),
                 QJsonObject{{QStringLiteral("message"), QStringLiteral("已过号")},
                             {QStringLiteral("queuingBean"), queuingBean(QStringLiteral("13"))}});
    ASSERT_TRUE(pushClient().deliverPayload(json(later)));
    ASSERT_EQ(store.LineNumber().size(), 1);
    EXPECT_EQ(store.LineNumber().first().value(QStringLiteral("curNo")).toString(), QStringLiteral("13"));

    // A type nobody files: nothing stored, but announced and the badge refreshed.
    LocalNotificationCenter::shared().cancelAllLocalNotifications();
    // Four rows exist at this point, one per table, because the second queue call replaced its
    // row. Setting the badge to "0" first shows it is recomputed, here back to "4", rather than
    // kept.
    const int before = storedRows();
    app->rootViewController()->setBadge(QStringLiteral("0"));
    ASSERT_TRUE(pushClient().deliverPayload(
        json(message(9, QStringLiteral("1"), {{QStringLiteral("message"), QStringLiteral("新消息")}}))));
    EXPECT_EQ(storedRows(), before);
    EXPECT_EQ(app->rootViewController()->badge(), QString::number(before));
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().size(), 1);

    // The notification raised for a pushed message files nothing when it fires.
    LocalNotificationCenter::shared().deliverDueNotifications();
    Clock::advanceMSecs(1000);
    LocalNotificationCenter::shared().deliverDueNotifications();
    EXPECT_EQ(storedRows(), before);
    EXPECT_TRUE(app->window()->findChildren<MedicationReminderAlertView *>().isEmpty());
}

// Each case should file nothing yet still schedule one notification. Its text comes from
// data.message when data is an object and is empty otherwise, so "no type" still shows its text.
TEST_F(AppTest, ReadableObjectsThatCannotBeFiledAreStillAnnouncedWithTheirText)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    const QJsonObject text{{QStringLiteral("message"), QStringLiteral("请查看新消息")}};
    struct Case
    {
        const char *name;
        QJsonObject message;
        QString alert;
    };
    const Case cases[] = {
        {"no type", QJsonObject{{QStringLiteral("data"), text}}, QStringLiteral("请查看新消息")},
        {"a type that is no number", message(QStringLiteral("提醒"), QStringLiteral("1"), text),
         QStringLiteral("请查看新消息")},
        {"a fractional type", message(1.5, QStringLiteral("1"), text), QStringLiteral("请查看新消息")},
        {"no data", QJsonObject{{QStringLiteral("messageType"), 1}}, QString()},
        {"data that is no object",
         QJsonObject{{QStringLiteral("messageType"), 2}, {QStringLiteral("data"), QStringLiteral("x")}}, QString()},
        {"an empty object", QJsonObject{}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LocalNotificationCenter::shared().cancelAllLocalNotifications();
        // Starting from "5" lets the expected "0" show that the badge was recomputed from the
        // empty store.
        app->rootViewController()->setBadge(QStringLiteral("5"));
        ASSERT_TRUE(pushClient().deliverPayload(json(c.message)));
        EXPECT_EQ(storedRows(), 0);
        EXPECT_EQ(app->rootViewController()->badge(), QStringLiteral("0"))
            << "refreshed from the store, which holds none";
        const QList<LocalNotification> scheduled = LocalNotificationCenter::shared().scheduledLocalNotifications();
        ASSERT_EQ(scheduled.size(), 1);
        EXPECT_EQ(scheduled.first().alertBody(), c.alert);
        EXPECT_EQ(scheduled.first().fireDate().toMSecsSinceEpoch(), Clock::nowMSecs() + 1000);
    }

    // A fixed seed makes the 500 payloads the same on every run.
    QRandomGenerator random(20261213);
    LocalNotificationCenter::shared().cancelAllLocalNotifications();
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(pushClient().deliverPayload(malformed(random, Malformed::Readable)));
    EXPECT_EQ(storedRows(), 0);
    // Notifications are cleared only once before the loop, so each of the 500 payloads must add
    // its own.
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().size(), 500);
}

// Every generated payload is first checked to fail parsing, which also checks the generator. Each
// one must still be accepted by the client, since delivered must reach 3000. None may file a row,
// schedule a notification or change the icon badge.
TEST_F(AppTest, UnreadablePayloadsFileNothingAndAnnounceNothing)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    QRandomGenerator random(20261212);
    int delivered = 0;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray payload = malformed(random, Malformed::Unreadable);
        ASSERT_FALSE(PushMessage::fromPayload(payload).has_value()) << payload.toStdString();
        if (pushClient().deliverPayload(payload))
            ++delivered;
    }
    EXPECT_EQ(delivered, 3000);
    EXPECT_EQ(storedRows(), 0);
    EXPECT_TRUE(LocalNotificationCenter::shared().scheduledLocalNotifications().isEmpty());
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 0);

    // The same path still files a good message afterwards.
    ASSERT_TRUE(pushClient().deliverPayload(json(validMessages().first())));
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().size(), 1);
}

// A minimal screen registered under the list name, so tests can count how often it is made and
// find it by type on a stack. Q_OBJECT is needed for qobject_cast, hence the moc include further
// down.
class MedicationListScreen : public BaseViewController
{
    Q_OBJECT
public:
    MedicationListScreen() : BaseViewController(PersonData::None) { }
};

// The fire date lies 10 ms in the past, so the reminder is due at once. It is scheduled twice as
// is and once with its identifier cleared. ASSERT_GE allows the store to merge some of these, but
// one alert is expected per filed row.
TEST_F(AppTest, AFiredMedicationReminderIsFiledAndOfferedWithAnAlert)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    int created = 0;
    ScreenRegistry::shared().registerScreen(QStringLiteral("MedicationReminderListViewController"), [&created] {
        ++created;
        return new MedicationListScreen;
    });
    launch();

    LocalNotification reminder;
    reminder.setAlertBody(QStringLiteral("请服用阿莫西林"));
    reminder.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() - 10));
    reminder.setUserInfo({{QStringLiteral("ids"), QJsonArray{QStringLiteral("12"), 13}},
                          {QStringLiteral("date"), QStringLiteral("2025/12/06")},
                          {QStringLiteral("time"), QStringLiteral("08:00")}});
    LocalNotificationCenter::shared().scheduleLocalNotification(reminder);
    LocalNotificationCenter::shared().scheduleLocalNotification(reminder); // the same again, a second alert
    LocalNotification second = reminder;
    second.setIdentifier(QString());
    LocalNotificationCenter::shared().scheduleLocalNotification(second);
    LocalNotificationCenter::shared().deliverDueNotifications();

    const QList<QVariantMap> rows = LocalDBManager::sharedManager().MedicationRemind();
    ASSERT_GE(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("notificationBody")).toString(), QStringLiteral("请服用阿莫西林"));
    // The date is the fire time in milliseconds formatted with %f. For example, 1000 ms would be
    // stored as "1000.000000".
    EXPECT_EQ(rows.first().value(QStringLiteral("date")).toString(),
              QString::asprintf("%f", double(Clock::nowMSecs() - 10)));
    EXPECT_EQ(app->rootViewController()->badge(), QString::number(rows.size()));
    // Each filed reminder must also be counted in the medicine store's history times.
    EXPECT_EQ(MedicineLocalDBManager::shareManager().queryMedicationReminderHistoryTime().size(), rows.size());

    QList<MedicationReminderAlertView *> alerts = app->window()->findChildren<MedicationReminderAlertView *>();
    ASSERT_EQ(alerts.size(), rows.size());
    MedicationReminderAlertView *top = alerts.last();
    // The alert view covers the whole window, with its main panel at 270 by 176.
    EXPECT_EQ(top->geometry(), app->window()->rect());
    EXPECT_EQ(top->mainView()->size(), QSize(270, 176));
    EXPECT_EQ(top->confirmButton()->text(), QStringLiteral("去查看"));
    EXPECT_EQ(top->cancelButton()->text(), QStringLiteral("关闭"));
    EXPECT_NE(top->findChild<QLabel *>(QStringLiteral("titleLabel")), nullptr);

    // "去查看" pushes the list onto the stack on screen; "关闭" only closes.
    auto *home = qobject_cast<NavigationController *>(app->rootViewController()->selectedViewController());
    ASSERT_NE(home, nullptr);
    // Confirming builds the list screen once and pushes it onto the selected tab's stack, leaving
    // one alert fewer.
    top->confirmButton()->click();
    flushDeletes();
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(qobject_cast<MedicationListScreen *>(home->topViewController()));
    alerts = app->window()->findChildren<MedicationReminderAlertView *>();
    ASSERT_EQ(alerts.size(), rows.size() - 1);
    // Cancelling closes another alert without building a second screen. The stack stays at two:
    // the home root and the list.
    alerts.first()->cancelButton()->click();
    flushDeletes();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(home->viewControllers().size(), 2);
    EXPECT_EQ(app->window()->findChildren<MedicationReminderAlertView *>().size(), rows.size() - 2);
}

// With the reminder list already in sight, "去查看" leaves it there: no second
// list is stacked on it.
TEST_F(AppTest, ReminderAlertOverTheListStacksNoSecondList)
{
    // The reminder is delivered twice. On the second pass the list is already on top, so
    // confirming must leave the stack at two.
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    ScreenRegistry::shared().registerScreen(QStringLiteral("MedicationReminderListViewController"),
                                            [] { return new MedicationListScreen; });
    launch();
    auto *home = qobject_cast<NavigationController *>(app->rootViewController()->selectedViewController());
    ASSERT_NE(home, nullptr);
    LocalNotification reminder;
    reminder.setAlertBody(QStringLiteral("该吃药了"));
    reminder.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()));
    reminder.setUserInfo({{QStringLiteral("ids"), QJsonArray{1}}});

    for (int alert = 0; alert < 2; ++alert) {
        SCOPED_TRACE(alert);
        app->didReceiveLocalNotification(reminder);
        auto *shown = app->window()->findChildren<MedicationReminderAlertView *>().value(0);
        ASSERT_NE(shown, nullptr);
        // The tap goes through the window rather than a direct click on the button.
        tapInWindow(shown->confirmButton());
        flushDeletes();
        EXPECT_EQ(home->viewControllers().size(), 2);
        EXPECT_TRUE(qobject_cast<MedicationListScreen *>(home->topViewController()));
        EXPECT_TRUE(app->window()->findChildren<MedicationReminderAlertView *>().isEmpty());
    }
}

TEST_F(AppTest, ReminderAlertPushesNothingWithoutAStackOrAListScreen)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    LocalNotification reminder;
    reminder.setAlertBody(QStringLiteral("该吃药了"));
    reminder.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()));
    reminder.setUserInfo({{QStringLiteral("ids"), QJsonArray{1}}});

    // No list screen known by that name.
    ScreenRegistry::shared().registerScreen(QStringLiteral("MedicationReminderListViewController"),
                                            [] { return nullptr; });
    app->didReceiveLocalNotification(reminder);
    auto *home = qobject_cast<NavigationController *>(app->rootViewController()->selectedViewController());
    app->window()->findChildren<MedicationReminderAlertView *>().first()->confirmButton()->click();
    flushDeletes();
    EXPECT_EQ(home->viewControllers().size(), 1);
    EXPECT_TRUE(app->window()->findChildren<MedicationReminderAlertView *>().isEmpty());

    // A screen without a navigation stack on top.
    int created = 0;
    ScreenRegistry::shared().registerScreen(QStringLiteral("MedicationReminderListViewController"), [&created] {
        ++created;
        return new MedicationListScreen;
    });
    // With a plain screen presented over the root, no navigation stack is on top. Confirming must
    // not even call the factory, so created stays 0.
    auto *bare = new BaseViewController(BaseViewController::PersonData::None);
    app->rootViewController()->presentViewController(bare, false);
    app->didReceiveLocalNotification(reminder);
    app->window()->findChildren<MedicationReminderAlertView *>().last()->confirmButton()->click();
    flushDeletes();
    EXPECT_EQ(created, 0);
    EXPECT_EQ(home->viewControllers().size(), 1);

    // User info without ids: nothing at all.
    const int rows = storedRows();
    LocalNotification plain = reminder;
    // ids given as text, and then no user info at all, must file nothing and show no alert.
    plain.setUserInfo({{QStringLiteral("ids"), QStringLiteral("1")}});
    app->didReceiveLocalNotification(plain);
    plain.setUserInfo({});
    app->didReceiveLocalNotification(plain);
    EXPECT_EQ(storedRows(), rows);
    EXPECT_TRUE(app->window()->findChildren<MedicationReminderAlertView *>().isEmpty());
}

#include "PushFilingTest.moc"

// Pushes wait as JSON files in a subfolder named after the person. They are delivered when that
// person is signed in as the sign-in change is posted, and only once.
TEST_F(AppTest, TheBadgesFollowTheSignedInPersonAndWaitingPushesArriveOnceTheirPersonSignsIn)
{
    setGuideSeen();
    launch();
    QTemporaryDir waiting;
    const QList<QJsonObject> payloads{
        message(2, QStringLiteral("1765000000000"),
                {{QStringLiteral("message"), QStringLiteral("新回复")},
                 {QStringLiteral("content"), QStringLiteral("已处理")},
                 {QStringLiteral("operateTime"), QStringLiteral("1764990000000")},
                 {QStringLiteral("userContent"), QStringLiteral("反馈")}}),
        message(3, QStringLiteral("1765000000001"),
                {{QStringLiteral("message"), QStringLiteral("叫号")},
                 {QStringLiteral("queuingBean"), queuingBean(QStringLiteral("9"))}}),
    };
    // Both wait for the person P1001.
    ASSERT_TRUE(QDir(waiting.path()).mkpath(QStringLiteral("P1001")));
    for (int i = 0; i < payloads.size(); ++i) {
        QFile file(waiting.filePath(QStringLiteral("P1001/%1.json").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json(payloads.at(i)));
    }
    pushClient().setWaitingFolder(waiting.path());
    RootTabBarController *root = app->rootViewController();

    // Nobody to deliver to before a sign-in.
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    EXPECT_EQ(LocalDBManager::sharedManager().getUnReadNum(), QStringLiteral("0"));

    // Someone else signing in first on this data root gets none of them.
    UserDefaultsUtils::saveValue(QStringLiteral("P2002"), QStringLiteral("psnId"));
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    EXPECT_EQ(root->badge(), QStringLiteral("0"));
    root->setSelectedIndex(RootTabBarController::MessageTab);
    flush();
    EXPECT_TRUE(root->myMessageVC()->entries().isEmpty());
    SignOut::signOut();

    // As the sign-in screen does once the person is known.
    UserDefaultsUtils::saveValue(QStringLiteral("P1001"), QStringLiteral("psnId"));
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    // Both waiting pushes are filed as unread, so every badge shows "2".
    EXPECT_EQ(root->badge(), QStringLiteral("2"));
    EXPECT_EQ(root->viewControllers().at(1)->tabBarItem()->badgeValue(), QStringLiteral("2"));
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 2);
    EXPECT_EQ(root->myMessageVC()->badge(), QStringLiteral("2"));

    SignOut::signOut();
    // Signing out clears the badges; the tab badge becomes empty rather than "0".
    EXPECT_EQ(root->badge(), QStringLiteral("0"));
    EXPECT_EQ(root->viewControllers().at(1)->tabBarItem()->badgeValue(), QString());
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 0);
    root->setSelectedIndex(RootTabBarController::MessageTab);
    flush();
    EXPECT_TRUE(root->myMessageVC()->entries().isEmpty());

    // Delivered once: the same person back finds the two messages, not four.
    UserDefaultsUtils::saveValue(QStringLiteral("P1001"), QStringLiteral("psnId"));
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    EXPECT_EQ(root->badge(), QStringLiteral("2"));
    EXPECT_EQ(root->myMessageVC()->entries().size(), 2);
    // Clears the waiting folder setting on the push client before the temporary folder goes away.
    pushClient().setWaitingFolder(QString());
}

// Messages are filed straight into the store, bypassing the push client, so no notifications are
// scheduled.
TEST_F(AppTest, AfterARestartTheMessagesTabShowsTheStoredUnreadCountAtOnce)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    for (const QJsonObject &payload : validMessages())
        PushMessage::file(payload, LocalDBManager::sharedManager());
    const QString unread = LocalDBManager::sharedManager().getUnReadNum();
    ASSERT_NE(IntegerValue::of(unread), 0);
    quit();
    // The icon badge is zeroed before relaunch, so its value afterwards must come from the store.
    AppIconBadge::shared().setBadgeNumber(0);

    launch();
    waitForFirstFrame();
    RootTabBarController *root = app->rootViewController();
    EXPECT_EQ(root->selectedIndex(), RootTabBarController::HomeTab);
    EXPECT_EQ(root->viewControllers().at(RootTabBarController::MessageTab)->tabBarItem()->badgeValue(), unread);
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), IntegerValue::of(unread));
    // Counted without making the message centre, which comes with its tab.
    auto *messages = qobject_cast<NavigationController *>(root->viewControllers().at(RootTabBarController::MessageTab));
    ASSERT_NE(messages, nullptr);
    // The messages tab's stack is still empty, so the count was read without building the message
    // centre.
    EXPECT_TRUE(messages->viewControllers().isEmpty());
    settleHomeStart();
    // Selecting the tab builds the message centre as the single screen on that stack, with the
    // same count.
    root->setSelectedIndex(RootTabBarController::MessageTab);
    ASSERT_EQ(messages->viewControllers().size(), 1);
    EXPECT_EQ(messages->topViewController(), root->myMessageVC());
    EXPECT_EQ(root->myMessageVC()->badge(), unread);
    EXPECT_EQ(root->viewControllers().at(RootTabBarController::MessageTab)->tabBarItem()->badgeValue(), unread);
}
