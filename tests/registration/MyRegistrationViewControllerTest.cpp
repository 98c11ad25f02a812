/*
 * Tests the two registration-record lists: the every-hospital list, which asks with funcode
 * 100901, and the one-hospital list, which asks with 100902. Each test builds a ScreenHarness,
 * signs in, and scripts the fake HTTP client with `answerData`, `answer`, `fail` or `hang`. Most
 * tests also store a per-hospital parameter table under "HosConfigure" and register fake neighbour
 * screens before opening the list over a home screen with `openOverHome` and flushing the replies.
 * The checks then read the requests sent, the rows and their heights or times, the empty label,
 * the failure view and the toasts. They also check which screen a tap pushes and what properties
 * it is handed.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "registration/MyRegistrationTableViewCell.h"
#include "registration/MyRegistrationViewController.h"
#include "registration/models/RegistrationRecordRow.h"
#include "registration/SingleHosMyRegistrationViewController.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <ostream>

using namespace RegistrationTest;

namespace {

// Property names the fake PaymentViewController is registered with and that the order-detail check
// reads back. Keeping one list means the registration and `propertiesOf` always agree.
const QStringList kOrderDetailProperties{"appointmentNumber", "orderId", "hosId", "ifPay"};

// Builds one record with a fixed department, doctor, date 20261215, ampm "1", number "12" and both
// evaluation flags "0". Keys in `extra` replace these defaults, e.g. {"docName", "李慧"} gives a
// second doctor.
QJsonObject recordJson(const char *orderId, const char *hosId, const char *hosName, const char *status,
                       QJsonObject extra = {})
{
    QJsonObject r{{"orderId", orderId},    {"hosId", hosId},
                  {"hosName", hosName},    {"deptName", "心血管内科"},
                  {"docName", "王建国"},   {"appointmentDate", "20261215"},
                  {"ampm", "1"},           {"registerType", "1"},
                  {"orderStatus", status}, {"appointmentNumber", "12"},
                  {"ifEvaluate", "0"},     {"ifAlreadyEvaluate", "0"}};
    // Inserting after the defaults is what lets `extra` win, since QJsonObject::insert replaces an
    // existing key.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Row 0 is GH1 at 1001 with status "10"; row 1 is GH2 at 1002 with status "70" and already
// evaluated. Several tests tap by these positions.
QJsonObject twoHospitals()
{
    return {{"list", QJsonArray{recordJson("GH1", "1001", "甲医院", "10"),
                                recordJson("GH2", "1002", "乙医院", "70", {{"ifAlreadyEvaluate", "1"}})}}};
}

// Hospital 1001 hides the evaluate area; 1002 shows it.
void hospitalParameters()
{
    // Each entry ties one paramCode to one hosId. HOS_PAYOR is 1 at 1001 and 2 at 1002, which the
    // detail-title checks rely on.
    QJsonArray table{
        QJsonObject{{"hosId", "1001"}, {"paramCode", "IF_SATISFACTORIFY_ASSESS_OPEN"}, {"paramValue", "1"}},
        QJsonObject{{"hosId", "1001"}, {"paramCode", "HOS_PAYOR"}, {"paramValue", "1"}},
        QJsonObject{{"hosId", "1002"}, {"paramCode", "IF_SATISFACTORIFY_ASSESS_OPEN"}, {"paramValue", "0"}},
        QJsonObject{{"hosId", "1002"}, {"paramCode", "HOS_PAYOR"}, {"paramValue", "2"}}};
    // Saving under "HosConfigure" replaces the whole table, so numberTimeParameters, which writes
    // the same key, leaves none of these entries behind.
    UserDefaultsUtils::saveValue(table, QStringLiteral("HosConfigure"));
}

// Every row lives in section 0 of the table's model, hence the fixed first argument.
int rowHeight(TableView *table, int row)
{
    return table->rowRect(0, row).height();
}

void registerNeighbours()
{
    // Registered with these property names so a test can read back what the list handed to the
    // detail screen.
    ScreenHarness::registerFakeScreen(QStringLiteral("PaymentViewController"), kOrderDetailProperties);
    // The evaluation screen receives the tapped record through this one property.
    ScreenHarness::registerFakeScreen(QStringLiteral("EvaluateViewController"), {"recentRegistrationEntity"});
}

} // namespace

// Covers the first load and the reload that follows a return from the evaluation screen.
TEST(MyRegistrationViewControllerTest, AsksEveryTimeItIsShownWithEachRowUnderItsOwnHospital)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    hospitalParameters();
    registerNeighbours();
    h.http.answerData(QStringLiteral("100901"), twoHospitals());
    auto *screen = new MyRegistrationViewController;
    NavigationController *stack = openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100901")));
    // The list counts as busy from the request going out until its answer is flushed.
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_EQ(screen->title(), QStringLiteral("我的挂号"));
    // psnId comes from the signed-in user, appImei is the device identifier with its hyphens
    // removed, and sysCode is a constant of the app.
    EXPECT_EQ(
        h.http.last(QStringLiteral("100901")).args(),
        (QJsonObject{{"psnId", "880001"}, {"appImei", DeviceIdentifier::withoutHyphens()}, {"sysCode", "5830264"}}));
    EXPECT_FALSE(DeviceIdentifier::withoutHyphens().contains('-'));
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()), (QStringList{"王建国", "王建国"}));
    EXPECT_FALSE(screen->emptyStateLabel()->isVisible());
    // Own hospital's switch: no area at 1001, a filled button at 1002.
    EXPECT_EQ(rowHeight(screen->tableView(), 0), 115);
    EXPECT_EQ(rowHeight(screen->tableView(), 1), 160);

    // Back from the evaluation: asked again.
    tapAt(screen->tableView(),
          screen->tableView()->rowRect(0, 1).topLeft()
              + MyRegistrationTableViewCell::evaluateBtnRect(QRect(QPoint(), screen->tableView()->rowRect(0, 1).size()))
                    .center());
    h.flush();
    ASSERT_EQ(h.topScreen()->objectName(), QStringLiteral("EvaluateViewController"));
    stack->popViewControllerAnimated(false);
    // The second argument waits for the second 100901 request, which popping back to the list
    // sends.
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100901"), 2));
    h.flush();
    // Exactly two asks: one on the first show and one on the return; flushing alone sends nothing
    // new.
    EXPECT_EQ(h.http.funcodes(), (QStringList{"100901", "100901"}));
}

// The same record actions are checked on both lists, the loop index choosing the every-hospital
// (0) or one-hospital (1) screen.
TEST(MyRegistrationViewControllerTest, RowOpensTheOrderDetailAndTheButtonTheEvaluationOfThatRow)
{
    for (int oneHospital = 0; oneHospital < 2; ++oneHospital) {
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        hospitalParameters();
        registerNeighbours();
        // At the one-hospital list every row follows the chosen hospital 1002.
        ScreenHarness::chooseHospital(QStringLiteral("1002"), QStringLiteral("乙医院"));
        QJsonObject answer{{"list", QJsonArray{recordJson("GH1", "1002", "乙医院", "0"),
                                               recordJson("GH2", "1002", "乙医院", "70", {{"docName", "李慧"}})}}};
        // Held as the shared base type so the rest of the loop body works for either list.
        RegistrationRecordsViewController *screen = nullptr;
        if (oneHospital) {
            h.http.answerData(QStringLiteral("100902"), answer);
            screen = new SingleHosMyRegistrationViewController;
        } else {
            h.http.answerData(QStringLiteral("100901"), answer);
            screen = new MyRegistrationViewController;
        }
        openOverHome(h, screen);
        h.flush();
        ASSERT_EQ(ScreenHarness::rows(screen->tableView()), (QStringList{"王建国", "李慧"})) << oneHospital;

        // The button of the second row evaluates the second record.
        const QRect second = screen->tableView()->rowRect(0, 1);
        tapAt(screen->tableView(),
              second.topLeft() + MyRegistrationTableViewCell::evaluateBtnRect(QRect(QPoint(), second.size())).center());
        h.flush();
        ViewController *evaluation = h.topScreen();
        ASSERT_EQ(evaluation->objectName(), QStringLiteral("EvaluateViewController"));
        // The record travels as a SingleRegistration value inside the property, so its fields can
        // be compared one by one.
        const auto entity = evaluation->property("recentRegistrationEntity").value<SingleRegistration>();
        EXPECT_EQ(entity.orderId, QStringLiteral("GH2"));
        EXPECT_EQ(entity.docName, QStringLiteral("李慧"));
        h.stack()->popViewControllerAnimated(false);
        h.flush();

        // Elsewhere in the first row: the order detail, with that hospital chosen.
        ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("甲医院"));
        // (30, 30) lies inside the first row but away from its evaluate button, so the tap opens
        // the order detail.
        tapAt(screen->tableView(), screen->tableView()->rowRect(0, 0).topLeft() + QPoint(30, 30));
        h.flush();
        ViewController *detail = h.topScreen();
        ASSERT_EQ(detail->objectName(), QStringLiteral("PaymentViewController"));
        EXPECT_EQ(detail->title(), QStringLiteral("预约详情")); // HOS_PAYOR 2 at 1002
        // A status "0" record gives ifPay false, where the status "10" record in
        // UnpaidOrderOpensTheDetailToPay gives true.
        EXPECT_EQ(propertiesOf(detail, kOrderDetailProperties),
                  (QVariantMap{{"appointmentNumber", "12"}, {"orderId", "GH1"}, {"hosId", "1002"}, {"ifPay", false}}));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId")), QStringLiteral("1002"));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosName")), QStringLiteral("乙医院"));
    }
}

// The status "10" record at 1001 opens the detail for paying, titled "挂号详情". When the detail
// screen cannot be made, the tap only toasts.
TEST(MyRegistrationViewControllerTest, UnpaidOrderOpensTheDetailToPay)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    hospitalParameters();
    registerNeighbours();
    h.http.answerData(QStringLiteral("100901"), twoHospitals());
    auto *screen = new MyRegistrationViewController;
    openOverHome(h, screen);
    h.flush();
    ScreenHarness::tapRow(screen->tableView(), 0, 0);
    h.flush();
    ViewController *detail = h.topScreen();
    ASSERT_EQ(detail->objectName(), QStringLiteral("PaymentViewController"));
    EXPECT_EQ(detail->title(), QStringLiteral("挂号详情"));
    EXPECT_EQ(detail->property("ifPay").toBool(), true);
    EXPECT_EQ(detail->property("orderId").toString(), QStringLiteral("GH1"));

    // A detail this build cannot make says so and stays on the list.
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    // After this, the registry can no longer create the payment screen, so the same tap has
    // nothing to push.
    ScreenHarness::switchOff(QStringLiteral("PaymentViewController"));
    ScreenHarness::tapRow(screen->tableView(), 0, 0);
    h.flush();
    EXPECT_EQ(h.topScreen(), screen);
    // Exactly one toast, and the list stays on top.
    EXPECT_EQ(h.toasts(), QStringList{"暂无数据"});
}

// An answer without a list shows the empty label quietly; rows an earlier
// answer gave stay under a refusal, no "暂无" stands over them, and a toast
// says the refusal (in its own words, where they came).
TEST(MyRegistrationViewControllerTest, AnEmptyAnswerShowsTheEmptyLabelAndARefusalKeepsTheRows)
{
    // earlierRows says whether a good answer with two rows comes first; answer is the reply the
    // checked load gets; toasts is the exact toast list expected.
    struct Case
    {
        const char *name;
        bool earlierRows;
        QJsonObject answer;
        QStringList toasts;
    };
    const Case cases[] = {
        {"answered without a list", false, QJsonObject{{"code", 0}, {"data", QJsonObject{{"other", 1}}}}, {}},
        {"refused after rows", true, QJsonObject{{"code", 1}, {"messageOut", "查询失败"}}, {"查询失败"}},
        {"refused quietly after rows", true, QJsonObject{{"code", 1}}, {"加载失败，请稍后重试"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        auto *screen = new MyRegistrationViewController;
        if (c.earlierRows)
            h.http.answerData(QStringLiteral("100901"), twoHospitals());
        else
            h.http.answer(QStringLiteral("100901"), c.answer);
        NavigationController *stack = openOverHome(h, screen);
        h.flush();
        if (c.earlierRows) {
            ASSERT_EQ(ScreenHarness::rows(screen->tableView()).size(), 2);
            // Dropping the earlier script makes the reload after the return meet `c.answer` rather
            // than the two rows again.
            h.http.clearScript();
            h.http.answer(QStringLiteral("100901"), c.answer);
            registerNeighbours();
            // Pushing and popping any screen over the list is what triggers its reload.
            stack->pushViewController(ScreenRegistry::shared().create("EvaluateViewController", {}), false);
            h.flush();
            stack->popViewControllerAnimated(false);
            ASSERT_TRUE(h.waitForRequest(QStringLiteral("100901"), 2));
            h.flush();
        }
        // Rows from an earlier answer keep the empty label hidden even though this answer failed.
        EXPECT_EQ(screen->emptyStateLabel()->isVisible(), !c.earlierRows);
        EXPECT_EQ(ScreenHarness::rows(screen->tableView()).size(), c.earlierRows ? 2 : 0);
        // Unlike a first load, a refusal over shown rows gives no failure view, only the toast.
        EXPECT_FALSE(screen->tableView()->isLoadFailedShown());
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
        EXPECT_EQ(h.toasts(), c.toasts);
        EXPECT_FALSE(ScreenHarness::busy(screen));
    }
}

// No answer and a refusal alike are no empty list: both records screens
// show the failure view, in the refusal's own words where they came,
// instead of their empty label, and one "重新加载" brings the rows.
TEST(MyRegistrationViewControllerTest, NoAnswerOrARefusalShowsTheFailureViewAndReloads)
{
    // Pairs a list's funcode with a factory, so each ending below is checked on both screens.
    struct Screen
    {
        const char *funcode;
        std::function<RegistrationRecordsViewController *()> make;
    };
    const Screen screens[] = {
        {"100901", [] { return new MyRegistrationViewController; }},
        {"100902", [] { return new SingleHosMyRegistrationViewController; }},
    };
    // script puts a failing reply for the funcode ahead of the good one; said is the text the
    // failure view must show.
    struct Ending
    {
        const char *name;
        std::function<void(FakeHttpClient &, const QString &)> script;
        QString said;
    };
    const QString busyWords = QStringLiteral("挂号记录查询繁忙，请稍后再试");
    const Ending endings[] = {
        {"no answer", [](FakeHttpClient &http, const QString &code) { http.fail(code); },
         LoadFailedView::defaultText()},
        {"refused",
         [&busyWords](FakeHttpClient &http, const QString &code) {
             http.answer(code, QJsonObject{{"code", 1}, {"messageOut", busyWords}});
         },
         busyWords},
        {"refused quietly",
         [](FakeHttpClient &http, const QString &code) {
             // A refusal without messageOut shows LoadFailedView::defaultText, the same as no
             // answer at all.
             http.answer(code, QJsonObject{{"code", 1}});
         },
         LoadFailedView::defaultText()},
    };
    for (const Screen &s : screens) {
        for (const Ending &e : endings) {
            SCOPED_TRACE(std::string(s.funcode) + ", " + e.name);
            const QString code = QString::fromLatin1(s.funcode);
            ScreenHarness h;
            ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
            // The default choice gives the one-hospital list a hospital to ask for.
            ScreenHarness::chooseHospital();
            registerNeighbours();
            // The failure is scripted before twoHospitals, so the first request meets the failure
            // and the reload gets the rows.
            e.script(h.http, code);
            h.http.answerData(code, twoHospitals());
            RegistrationRecordsViewController *screen = s.make();
            openOverHome(h, screen);
            ASSERT_TRUE(h.waitForRequest(code));
            h.flush();
            TableView *table = screen->tableView();
            EXPECT_TRUE(table->isLoadFailedShown());
            EXPECT_TRUE(table->loadFailedView()->isVisible());
            EXPECT_EQ(table->loadFailedView()->label()->text(), e.said);
            // A failed load must not be shown as an empty list.
            EXPECT_TRUE(screen->emptyStateLabel()->isHidden()) << "no answer said the list is empty";
            EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
            EXPECT_TRUE(h.toasts().isEmpty()) << "the failure view says it alone";
            EXPECT_FALSE(ScreenHarness::busy(screen));

            // Tapped through the window, so the button must really be visible and reachable.
            ScreenHarness::tapInWindow(table->loadFailedView()->reloadButton());
            ASSERT_TRUE(h.waitForRequest(code, 2));
            h.flush();
            // One tap on the reload button sends exactly one request.
            EXPECT_EQ(h.http.count(code), 2) << "one 重新加载 asks once";
            EXPECT_FALSE(table->isLoadFailedShown());
            EXPECT_EQ(ScreenHarness::rows(table).size(), 2);
            EXPECT_TRUE(screen->emptyStateLabel()->isHidden());
        }
    }
}

// Unlike the every-hospital list, this one asks only on its first show. Its request carries the
// chosen hospital's hosId only when one is chosen.
TEST(MyRegistrationViewControllerTest, OneHospitalListAsksOnceForTheChosenHospital)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    ScreenHarness::chooseHospital();
    registerNeighbours();
    h.http.answerData(QStringLiteral("100902"), QJsonObject{{"list", QJsonArray{}}});
    auto *screen = new SingleHosMyRegistrationViewController;
    // A title set by the opener before showing is kept.
    screen->setTitle(QStringLiteral("挂号记录"));
    NavigationController *stack = openOverHome(h, screen);
    h.flush();
    EXPECT_EQ(h.http.last(QStringLiteral("100902")).args(),
              (QJsonObject{{"psnId", "880001"}, {"hosId", "1001"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(screen->title(), QStringLiteral("挂号记录"));
    // An answer with an empty list shows the empty label.
    EXPECT_FALSE(screen->emptyStateLabel()->isHidden());
    stack->pushViewController(ScreenRegistry::shared().create("EvaluateViewController", {}), false);
    h.flush();
    stack->popViewControllerAnimated(false);
    h.flush();
    // Returning from the evaluation screen sends no second 100902, in contrast with the
    // every-hospital list.
    EXPECT_EQ(h.http.funcodes(), QStringList{"100902"});

    // Without a title of the opener's it is "我的挂号"; without a chosen hospital none is sent.
    ScreenHarness none;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    none.http.answerData(QStringLiteral("100902"), twoHospitals());
    auto *unchosen = new SingleHosMyRegistrationViewController;
    openOverHome(none, unchosen);
    none.flush();
    EXPECT_EQ(unchosen->title(), QStringLiteral("我的挂号"));
    EXPECT_EQ(none.http.last(QStringLiteral("100902")).args(),
              (QJsonObject{{"psnId", "880001"}, {"sysCode", "5830264"}}));
}

// popToRootVC returns to the more-services screen only for the one-hospital list opened from it;
// every other case listed goes to the root.
TEST(MyRegistrationViewControllerTest, BackGoesToTheRootOrToTheMoreServicesScreen)
{
    struct Case
    {
        bool oneHospital, overMoreServices;
        const char *topAfter;
    };
    // The every-hospital list still goes home even when the more-services screen sits below it.
    const Case cases[] = {{true, true, "MoreServiceViewController"}, {true, false, "home"}, {false, true, "home"}};
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        ScreenHarness::registerFakeScreen(QStringLiteral("MoreServiceViewController"));
        auto *home = new ViewController;
        home->setObjectName(QStringLiteral("home"));
        NavigationController *stack = h.showInStack(home);
        // The screen below the list is either the registered more-services fake or a plain screen.
        auto *middle =
            c.overMoreServices ? ScreenRegistry::shared().create("MoreServiceViewController", {}) : new ViewController;
        stack->pushViewController(middle, false);
        RegistrationRecordsViewController *screen = nullptr;
        if (c.oneHospital)
            screen = new SingleHosMyRegistrationViewController;
        else
            screen = new MyRegistrationViewController;
        stack->pushViewController(screen, false);
        h.flush();
        screen->popToRootVC();
        h.flush();
        EXPECT_EQ(h.topScreen()->objectName(), QString::fromUtf8(c.topAfter)) << c.oneHospital << c.overMoreServices;
    }
}

namespace {

// Hospital 1002 shows a number's time in its rows; 1001 and the region's
// default do not.
void numberTimeParameters()
{
    QJsonArray table{QJsonObject{{"hosId", ""}, {"paramCode", "IF_SHOW_GH_NUMBER"}, {"paramValue", "0"}},
                     QJsonObject{{"hosId", "1002"}, {"paramCode", "IF_SHOW_GH_NUMBER"}, {"paramValue", "1"}}};
    // This replaces the table hospitalParameters writes, so these tests carry no evaluate or payor
    // parameters.
    UserDefaultsUtils::saveValue(table, QStringLiteral("HosConfigure"));
}

// Status "0" record whose hospital name follows its hosId, with `appointmentTime` added through
// `extra`.
QJsonObject timedRecord(const char *orderId, const char *hosId, const char *time)
{
    // Wrapping in QByteArray compares the text; comparing the two const char pointers directly
    // would compare addresses.
    return recordJson(orderId, hosId, QByteArray(hosId) == "1001" ? "甲医院" : "乙医院", "0",
                      {{"appointmentTime", time}});
}

// The time each row shows, by order id.
QMap<QString, QString> shownTimes(RegistrationRecordsViewController *screen)
{
    QMap<QString, QString> times;
    const std::optional<RegistrationModel> &model = screen->registrationModel();
    SectionedListModel *rows = screen->tableView()->model();
    // Testing `model` in the loop condition gives an empty map when the list holds no model yet.
    for (int row = 0; model && row < model->list.size(); ++row)
        times.insert(model->list.at(row).orderId,
                     rows->data(rows->indexOf(0, row), MyRegistrationTableViewCell::RecordRowRole)
                         .value<RegistrationRecordRow>()
                         .time);
    return times;
}

struct TimeShape
{
    const char *name;
    const char *funcode; // 100901: every hospital; 100902: one, or every one when none is chosen
    const char *chosen;  // the chosen hospital as the list opens; "" none
    QStringList orders;  // the records the answer holds
};

// GoogleTest calls this to print a parameter in failure messages, showing just its name.
void PrintTo(const TimeShape &shape, std::ostream *out)
{
    *out << shape.name;
}

class RecordRowTime : public ::testing::TestWithParam<TimeShape>
{
};

} // namespace

// A row's time follows its own hospital, in every shape of the answer and
// whichever hospital is chosen; opening a record chooses its hospital, and
// the rows shown again keep their times.
TEST_P(RecordRowTime, FollowsTheRecordsOwnHospital)
{
    const TimeShape &shape = GetParam();
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    numberTimeParameters();
    registerNeighbours();
    // An empty `chosen` leaves no hospital chosen.
    if (*shape.chosen)
        ScreenHarness::chooseHospital(QString::fromUtf8(shape.chosen), QStringLiteral("医院"));
    const QMap<QString, QJsonObject> records{
        {"GH1", timedRecord("GH1", "1001", "08:30-09:00")},
        {"GH2", timedRecord("GH2", "1002", "10:00-10:30")},
        {"GH3", timedRecord("GH3", "1002", "")},
    };
    const QMap<QString, QString> expected{
        {"GH1", "2026/12/15  上午"}, {"GH2", "2026/12/15  上午 10:00-10:30"}, {"GH3", "2026/12/15  上午"}};
    QJsonArray list;
    QMap<QString, QString> times;
    // The answer holds the shape's records in the shape's order, and the expectation holds only
    // those records.
    for (const QString &order : shape.orders) {
        list.append(records.value(order));
        times.insert(order, expected.value(order));
    }
    h.http.answerData(QString::fromUtf8(shape.funcode), QJsonObject{{"list", list}});
    RegistrationRecordsViewController *screen = nullptr;
    // The funcode alone decides which list is built.
    if (QLatin1String(shape.funcode) == QLatin1String("100901"))
        screen = new MyRegistrationViewController;
    else
        screen = new SingleHosMyRegistrationViewController;
    openOverHome(h, screen);
    h.flush();
    ASSERT_EQ(ScreenHarness::rows(screen->tableView()).size(), shape.orders.size());
    EXPECT_EQ(shownTimes(screen), times) << "as the list opens";

    // Each record opened chooses its hospital; back at the list every row keeps its time.
    for (int row = 0; row < shape.orders.size(); ++row) {
        SCOPED_TRACE(shape.orders.at(row).toStdString());
        ScreenHarness::tapRow(screen->tableView(), 0, row);
        h.flush();
        ASSERT_EQ(h.topScreen()->objectName(), QStringLiteral("PaymentViewController"));
        h.stack()->popViewControllerAnimated(false);
        h.flush();
        EXPECT_EQ(shownTimes(screen), times);
    }
}

// The lambda turns each shape's name into the test-name suffix, so names must stay unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    AnswerShapes, RecordRowTime,
    ::testing::Values(TimeShape{"everyHospitalNoneChosen", "100901", "", {"GH1", "GH2", "GH3"}},
                      TimeShape{"everyHospitalTheOneWithoutTimesChosen", "100901", "1001", {"GH1", "GH2", "GH3"}},
                      TimeShape{"everyHospitalTheOneWithTimesChosen", "100901", "1002", {"GH2", "GH1", "GH3"}},
                      TimeShape{"oneHospitalListAskedForNone", "100902", "", {"GH1", "GH2", "GH3"}},
                      TimeShape{"oneHospitalWithoutTimes", "100902", "1001", {"GH1"}},
                      TimeShape{"oneHospitalWithTimes", "100902", "1002", {"GH2", "GH3"}}),
    [](const ::testing::TestParamInfo<TimeShape> &info) { return std::string(info.param.name); });
