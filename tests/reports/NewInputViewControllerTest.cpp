/*
 * Drives the report query form through the screen harness. Each test signs in or not, stores a
 * chosen hospital and hospital parameters, opens the form over the home screen, then taps, types
 * or posts notifications. It then checks rows, labels, alerts, presented screens and the recorded
 * HTTP requests. The NewInputTest fixture registers fake chooser and login screens and a
 * still-image scanner source before each test, and clears the scanner factory afterwards. Setup
 * calls come before open(); a hospital chosen later reaches the form only when it appears again.
 */
#include "ReportsScreenTest.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/qr/StillImageFrameSource.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/YearMonthDayWheel.h"
#include "reports/CodeScannerViewController.h"
#include "reports/MyReportsViewController.h"
#include "reports/NewInputViewController.h"
#include "reports/TimePicker.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ReportsTest;

namespace {

// Today on the harness clock, in Shanghai.
const QString kToday = QStringLiteral("2025年12月06日");

// Hospital parameters under which every row is shown and both name and ID can be edited, since in
// these show and edit keys a value of "0" turns the row or the editing on. The first RowsCase
// expects all eight flags true with it, and the card type value gives the longest placeholder
// suffix seen in these tests.
const QList<QPair<QString, QString>> kEveryRow{
    {"HOS_CARD_TITLE_TIPS", "报告查询须知"}, {"HOS_CARD_DATE_SHOW", "0"},    {"HOS_CARD_NAME_EDIT", "0"},
    {"HOS_CARD_IDCARD_SHOW", "0"},           {"HOS_CARD_IDCARD_EDIT", "0"},  {"HOS_CARD_CARD_SHOW", "0"},
    {"REPORT_CARD_NAME", "就诊卡号"},        {"HOS_CHECK_CARD_TYPE", "135"}, {"HOS_CARD_CHECKNUM_SHOW", "0"}};

class NewInputTest : public ::testing::Test
{
protected:
    // The fake chooser is registered with its fromTag property, which the chooser test reads back
    // after the form presents it. The scanner factory is static, so it is set here so that each
    // test gets a still-image source.
    void SetUp() override
    {
        ScreenHarness::registerFakeScreen(QStringLiteral("ChooseHospitalViewController"), {QStringLiteral("fromTag")});
        ScreenHarness::registerFakeScreen(QStringLiteral("NewLoginViewController"));
        CodeScannerViewController::setFrameSourceFactory([] { return std::make_unique<StillImageFrameSource>(); });
    }
    // Resets the static factory with an empty one so later suites do not inherit the still-image
    // source.
    void TearDown() override { CodeScannerViewController::setFrameSourceFactory({}); }

    // Builds a fresh form and sets its title and hospital mode before it is shown, then pushes it
    // over the home screen. The flush lets the appearance work run before the test looks at the
    // form. Mode 1 shows the hospital row; mode 0 hides it once a hospital is chosen.
    NewInputViewController *open(int singleHosOrArea = 1)
    {
        form = new NewInputViewController;
        form->setTitle(QStringLiteral("我的报告"));
        form->setSingleHosOrArea(singleHosOrArea);
        // The navigation stack is kept so tests can pop the scanner and reach its bar buttons.
        stack = openOverHome(h, form);
        h.flush();
        return form;
    }

    void query()
    {
        // Flushing after the tap lets alerts, requests and pushed screens appear before the caller
        // asserts.
        ScreenHarness::tap(form->checkButton());
        h.flush();
    }

    ScreenHarness h;
    // Both pointers stay null until open() runs.
    NewInputViewController *form = nullptr;
    NavigationController *stack = nullptr;
};

// One row-layout case: the hospital parameters and mode given to the form, the eight expected
// flags in the order the test builds them, and the texts expected in the tips, ID, card title,
// card placeholder and start-date fields.
struct RowsCase
{
    const char *name;
    QList<QPair<QString, QString>> parameters;
    int singleHosOrArea;
    // hospital, tips, dates, card, report number rows shown; name and ID editable; scan item
    QList<bool> shown;
    const char *tips;
    const char *idNumber;
    const char *cardTitle;
    const char *placeholder;
    // Expected start-date text. The end date is expected to be kToday in every case.
    const char *start;
};

// Lets GoogleTest print a case by its name in failure messages. The instantiation has no name
// generator, so the test names themselves stay numeric.
void PrintTo(const RowsCase &c, std::ostream *os)
{
    *os << c.name;
}

class NewInputRows : public NewInputTest, public ::testing::WithParamInterface<RowsCase>
{
};

TEST_P(NewInputRows, RowsTextsAndEditingFollowTheParameters)
{
    const RowsCase &c = GetParam();
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters(c.parameters);
    open(c.singleHosOrArea);
    // The order has to match the comment on RowsCase::shown. isVisibleTo(form) checks visibility
    // relative to the form, so the result does not depend on whether the window is on screen.
    QList<bool> shown{
        form->hospitalRow()->isVisibleTo(form),     form->titleTipsLabel()->isVisibleTo(form),
        form->startTimeRow()->isVisibleTo(form),    form->cardNumberRow()->isVisibleTo(form),
        form->reportNumberRow()->isVisibleTo(form), !form->userNameLabel()->isReadOnly(),
        !form->idNumberLabel()->isReadOnly(),       !form->navigationItem()->rightBarButtonItems().isEmpty()};
    EXPECT_EQ(shown, c.shown);
    // Start and end rows share one visibility, so only the start row is in the flags.
    EXPECT_EQ(form->endTimeRow()->isVisibleTo(form), form->startTimeRow()->isVisibleTo(form));
    EXPECT_EQ(form->titleTipsLabel()->text(), QString::fromUtf8(c.tips));
    EXPECT_EQ(form->userNameLabel()->text(), "张三");
    EXPECT_EQ(form->idNumberLabel()->text(), QString::fromUtf8(c.idNumber));
    EXPECT_EQ(form->cardTitleLabel()->text(), QString::fromUtf8(c.cardTitle));
    EXPECT_EQ(form->cardNumberLabel()->placeholderText(), QString::fromUtf8(c.placeholder));
    // The start is filled even where the date rows are hidden: 29 days before kToday (11/07) by
    // default, and 7 days before (11/29) with HOS_CARD_DAYS_NUM 7.
    EXPECT_EQ(form->startTimeLabel()->text(), QString::fromUtf8(c.start));
    EXPECT_EQ(form->endTimeLabel()->text(), kToday);
    EXPECT_EQ(form->hospitalLabel()->text(), "市一医院");
}

// With no parameters, mode 0 hides the hospital row, the tips label stays with empty text, and
// nothing is editable. There is no scan item because neither the card nor the report row shows. In
// the card-only case, a null tips value hides the tips row, and HOS_CARD_IDCARD_SHOW "1" leaves
// the ID empty and read-only. The placeholder prefix is always present, and its suffix follows the
// card type value.
INSTANTIATE_TEST_SUITE_P(Parameters, NewInputRows,
                         ::testing::Values(RowsCase{"every row",
                                                    kEveryRow,
                                                    1,
                                                    {true, true, true, true, true, true, true, true},
                                                    "报告查询须知",
                                                    "110101199001011234",
                                                    "就诊卡号",
                                                    "扫一扫或输入就诊卡号/病历ID号/引导单号",
                                                    "2025年11月07日"},
                                           RowsCase{"no parameters, single hospital",
                                                    {},
                                                    0,
                                                    {false, true, false, false, false, false, false, false},
                                                    "",
                                                    "",
                                                    "",
                                                    "扫一扫或输入",
                                                    "2025年11月07日"},
                                           RowsCase{"card only, seven days, tips without value",
                                                    {{"HOS_CARD_CARD_SHOW", "0"},
                                                     {"HOS_CARD_DAYS_NUM", "7"},
                                                     {"HOS_CARD_TITLE_TIPS", QString()},
                                                     {"HOS_CARD_IDCARD_SHOW", "1"},
                                                     {"REPORT_CARD_NAME", "健康卡号"},
                                                     {"HOS_CHECK_CARD_TYPE", "91"}},
                                                    1,
                                                    {true, false, false, true, false, false, false, true},
                                                    "",
                                                    "",
                                                    "健康卡号",
                                                    "扫一扫或输入就诊卡号/合同号",
                                                    "2025年11月29日"},
                                           RowsCase{"report number only",
                                                    {{"HOS_CARD_CHECKNUM_SHOW", "0"}, {"HOS_CARD_IDCARD_SHOW", "0"}},
                                                    1,
                                                    {true, true, false, false, true, false, false, true},
                                                    "",
                                                    "110101199001011234",
                                                    "",
                                                    "扫一扫或输入",
                                                    "2025年11月07日"}));

// Without sign-in the check asks first. Button 0 leaves nothing presented and a second query
// brings the alert back; button 1 presents the login screen. No request is sent either way.
TEST_F(NewInputTest, WithoutSignInTheQueryOffersSignIn)
{
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    open();
    query();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(),
              QStringList{BundleInfo::displayName() + "|您尚未登录，是否登录？|取消,确认"});
    ScreenHarness::closeAlerts(0);
    EXPECT_FALSE(h.presentedRoot());
    query();
    ScreenHarness::closeAlerts(1);
    h.flush();
    ASSERT_TRUE(h.presentedRoot());
    EXPECT_EQ(h.presentedRoot()->objectName(), "NewLoginViewController");
    EXPECT_TRUE(h.http.funcodes().isEmpty());
}

// With the login screen switched off in the harness, confirming the sign-in alert presents nothing
// and shows the no-data toast instead.
TEST_F(NewInputTest, SignInGoesThroughTheGateWhichSaysSoWhenTheBuildHasNone)
{
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::switchOff(QStringLiteral("NewLoginViewController"));
    open();
    ScreenHarness::tapInWindow(form->checkButton());
    h.flush();
    ScreenHarness::closeAlerts(1);
    h.flush();
    EXPECT_FALSE(h.presentedRoot());
    EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("暂无数据")});
    EXPECT_TRUE(h.http.funcodes().isEmpty());
}

// Mode 1 with no hospital stored: the label shows the choose-hospital prompt, and the query alerts
// with the same text. Tapping the row presents the chooser with fromTag 3. The hospital stored
// while the chooser is up reaches the label only after dismissal.
TEST_F(NewInputTest, TheHospitalIsChosenInAPresentedChooser)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    open(1);
    EXPECT_EQ(form->hospitalLabel()->text(), "请选择医院");
    query();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|请选择医院"});
    ScreenHarness::closeAlerts();
    ScreenHarness::tap(form->hospitalRow());
    h.flush();
    ASSERT_TRUE(h.presentedRoot());
    EXPECT_EQ(h.presentedRoot()->objectName(), "ChooseHospitalViewController");
    EXPECT_EQ(h.presentedRoot()->property("fromTag").toInt(), 3);
    // The chooser stores the hospital; the form shows it when it reappears.
    ScreenHarness::chooseHospital(QStringLiteral("1002"), QStringLiteral("市中医院"));
    h.presentedRoot()->dismissViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(form->hospitalLabel()->text(), "市中医院");
    EXPECT_TRUE(h.http.funcodes().isEmpty());
}

// The check carries psnId from the sign-in and hosId from the chosen hospital. It asks for one
// page of up to 1000 rows, gives both dates as yyyy/MM/dd, and puts the typed report number in
// barCode. cardNo is the signed-in ID number with its lowercase x, and the list screen receives
// cardNo and barCode uppercased.
TEST_F(NewInputTest, AcceptedQueryOpensTheListWithTheFormsValues)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("11010119900101123x"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters(kEveryRow);
    open();
    h.http.answerData(QStringLiteral("101001"), QJsonObject{{"list", QJsonArray()}});
    ScreenHarness::type(form->cardNumberLabel(), QStringLiteral("c001"));
    ScreenHarness::type(form->reportNumberLabel(), QStringLiteral("r9a"));
    query();
    // The check, then the list's own load.
    ASSERT_EQ(h.http.count(QStringLiteral("101001")), 2);
    // requests().value(0) is the check; QList::value gives a default request rather than failing
    // if the list were empty.
    EXPECT_EQ(h.http.requests().value(0).args(), (QJsonObject{{"appImei", DeviceIdentifier::withoutHyphens()},
                                                              {"psnId", "P001"},
                                                              {"hosId", "1001"},
                                                              {"page", "1"},
                                                              {"pageSize", "1000"},
                                                              {"startDate", "2025/11/07"},
                                                              {"endDate", "2025/12/06"},
                                                              {"patName", "张三"},
                                                              {"cardNo", "11010119900101123x"},
                                                              {"barCode", "r9a"},
                                                              {"sysCode", "5830264"}}));
    // The list screen is pushed with the form's values set as properties, which the remaining
    // lines read.
    auto *list = h.top<MyReportsViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("selectedIndex").toInt(), 0);
    EXPECT_EQ(list->property("cardNo").toString(), "11010119900101123X");
    EXPECT_EQ(list->property("barCode").toString(), "R9A");
    EXPECT_EQ(list->property("patName").toString(), "张三");
    EXPECT_EQ(list->property("startDateStr").toString(), "2025/11/07");
    EXPECT_EQ(list->property("endDateStr").toString(), "2025/12/06");
}

// Mode 0 would hide the hospital row, but with no hospital stored the row is shown so that one can
// be picked.
TEST_F(NewInputTest, WithoutAChosenHospitalTheRowIsOfferedEvenWhereItWouldBeHidden)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    open(0);
    EXPECT_TRUE(form->hospitalRow()->isVisibleTo(form));
    query();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|请选择医院"});
    ScreenHarness::closeAlerts();
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    // Called directly to run the form's reappearance refresh without presenting and dismissing a
    // chooser.
    form->viewWillAppear(false);
    EXPECT_TRUE(form->hospitalRow()->isVisibleTo(form)) << "the row stays once the choice was offered";
    EXPECT_EQ(form->hospitalLabel()->text(), "市一医院");
}

// With IF_SHOW_EXAMING "1" the query goes to 101003, and no 101001 request is made. Hidden date
// rows send empty dates. The typed card number travels as barCode with cardNo empty, and the list
// screen gets it uppercased.
TEST_F(NewInputTest, HiddenRowsSendEmptyDatesAndTheCardAsBarCode)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters({{"HOS_CARD_CARD_SHOW", "0"}, {"IF_SHOW_EXAMING", "1"}});
    open(0);
    EXPECT_FALSE(form->hospitalRow()->isVisibleTo(form));
    h.http.answerData(QStringLiteral("101003"), QJsonObject{{"list", QJsonArray()}});
    ScreenHarness::type(form->cardNumberLabel(), QStringLiteral("abc"));
    query();
    const QJsonObject args = h.http.requests().value(0).args();
    EXPECT_EQ(h.http.requests().value(0).funcode, "101003");
    EXPECT_EQ(args.value("startDate"), "");
    EXPECT_EQ(args.value("endDate"), "");
    EXPECT_EQ(args.value("barCode"), "abc");
    EXPECT_EQ(args.value("cardNo"), "");
    EXPECT_EQ(h.http.count(QStringLiteral("101001")), 0);
    ASSERT_TRUE(h.top<MyReportsViewController>());
    EXPECT_EQ(h.top<MyReportsViewController>()->property("barCode").toString(), QStringLiteral("ABC"));
}

// Input is checked card first, then report number. An empty form alerts for the card, and typing
// only the card moves the alert to the report number. Neither query sends a request.
TEST_F(NewInputTest, MissingInputStopsTheQueryWithItsMessage)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters(kEveryRow);
    open();
    query();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{BundleInfo::displayName() + "|请输入就诊卡号|确认"});
    ScreenHarness::closeAlerts();
    ScreenHarness::type(form->cardNumberLabel(), QStringLiteral("1"));
    query();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{BundleInfo::displayName() + "|请输入报告单号|确认"});
    ScreenHarness::closeAlerts();
    EXPECT_TRUE(h.http.funcodes().isEmpty());
}

// A HOS_CARD_TIPS_SHOW text becomes a confirmation alert with tag 2001 shown before the query is
// sent. Cancel (0) sends nothing. Continue (1) sends the check, and hang keeps that request
// unanswered so the form can be seen busy while it waits.
TEST_F(NewInputTest, ConfirmationComesBeforeEveryQuery)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters({{"HOS_CARD_TIPS_SHOW", "仅能查询三个月内的报告"}});
    open();
    query();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{"提示|仅能查询三个月内的报告|取消查询,继续查询"});
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->tag(), 2001);
    ScreenHarness::closeAlerts(0);
    h.flush();
    EXPECT_TRUE(h.http.funcodes().isEmpty());
    h.http.hang(QStringLiteral("101001"));
    query();
    ScreenHarness::closeAlerts(1);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("101001")));
    EXPECT_TRUE(ScreenHarness::busy(form));
}

// A reply with code -1 shows its messageOut in an untitled alert. The form stays on top and its
// busy state is cleared.
TEST_F(NewInputTest, ARefusalShowsItsMessageAndTheFormStays)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    open();
    h.http.answer(QStringLiteral("101001"), QJsonObject{{"code", "-1"}, {"messageOut", "未查询到该患者信息"}});
    query();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{"|未查询到该患者信息"});
    EXPECT_EQ(h.topScreen(), form);
    EXPECT_FALSE(ScreenHarness::busy(form));
}

// HOS_CARD_DAYS_NUM 7 fixes the window: the start is 11/29, the start picker stops at 11/30, and
// the end row only alerts. Confirming 10/03 in the start picker closes it and sets the end to
// 10/10, the start plus 7 days.
TEST_F(NewInputTest, AFixedWindowMovesTheEndWithTheStart)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters({{"HOS_CARD_DATE_SHOW", "0"}, {"HOS_CARD_DAYS_NUM", "7"}});
    open();
    EXPECT_EQ(form->startTimeLabel()->text(), "2025年11月29日");
    EXPECT_EQ(form->startTimePicker()->latestDay(), QDate(2025, 11, 30));
    ScreenHarness::tap(form->endTimeRow());
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{"|结束日期不可选择，请您选择开始日期"});
    // The background button exists only while a picker is open, so null means no picker opened.
    EXPECT_FALSE(form->backGroundButton());
    ScreenHarness::closeAlerts();

    ScreenHarness::tap(form->startTimeRow());
    ASSERT_TRUE(form->backGroundButton());
    EXPECT_TRUE(form->startTimePicker()->isVisible());
    form->startTimePicker()->setTimeString(QStringLiteral("2025年10月03日"));
    ScreenHarness::tap(form->startTimePicker()->confirmButton());
    EXPECT_FALSE(form->backGroundButton());
    EXPECT_EQ(form->startTimeLabel()->text(), "2025年10月03日");
    EXPECT_EQ(form->endTimeLabel()->text(), "2025年10月10日");
}

// Without a day count, each date row opens its own picker, and the picker accepts an end before
// the start. The order is checked only at query time, which alerts and sends nothing.
TEST_F(NewInputTest, FreeDatesAreCheckedInOrder)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters({{"HOS_CARD_DATE_SHOW", "0"}});
    open();
    ScreenHarness::tap(form->endTimeRow());
    ASSERT_TRUE(form->backGroundButton());
    EXPECT_TRUE(form->endTimePicker()->isVisible());
    EXPECT_FALSE(form->startTimePicker()->isVisible());
    form->endTimePicker()->setTimeString(QStringLiteral("2025年11月01日"));
    ScreenHarness::tap(form->endTimePicker()->confirmButton());
    EXPECT_EQ(form->endTimeLabel()->text(), "2025年11月01日");
    EXPECT_EQ(form->startTimeLabel()->text(), "2025年11月07日");
    query();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(),
              QStringList{BundleInfo::displayName() + "|您选择的开始日期大于结束日期，请重新选择!|确定"});
    ScreenHarness::closeAlerts();

    // A tap on the dimmed background closes the picker and changes nothing.
    ScreenHarness::tap(form->startTimeRow());
    ASSERT_TRUE(form->backGroundButton());
    // Clicking the dimmed background dismisses the picker without confirming, so the label keeps
    // 11/07.
    QTest::mouseClick(form->backGroundButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(form->backGroundButton());
    EXPECT_EQ(form->startTimeLabel()->text(), "2025年11月07日");
    EXPECT_TRUE(h.http.funcodes().isEmpty());
}

// With both rows shown and nothing focused, the scan item alerts and the form stays on top. With
// the report field focused, it pushes the scanner and records target 2.
TEST_F(NewInputTest, AScanFillsTheFieldBeingEditedOnce)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters(kEveryRow);
    open();
    BarButtonItem *scan = form->navigationItem()->rightBarButtonItems().value(0);
    ASSERT_TRUE(scan);
    scan->trigger();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(),
              QStringList{BundleInfo::displayName() + "|请先选中卡号或是报告单号|确定"});
    ScreenHarness::closeAlerts();
    EXPECT_EQ(h.topScreen(), form);

    form->reportNumberLabel()->setFocus();
    scan->trigger();
    h.flush();
    auto *scanner = h.top<CodeScannerViewController>();
    ASSERT_TRUE(scanner);
    EXPECT_EQ(scanner->title(), "扫一扫");
    // 1 means the card field and 2 the report number field, as in the scan-target cases.
    EXPECT_EQ(form->cardOrReportTextFieldIsFirstResponder(), 2);
    ScreenHarness::closeAlerts(); // this machine has no camera
    // Popping the scanner makes the form appear again, so it is observing when the codes are
    // posted.
    stack->popViewControllerAnimated(false);
    h.flush();
    NotificationHub::shared().post(NotificationName::CodeScanner, QStringLiteral("R20251206001"));
    // The first code ends the observation, so this second post changes nothing and the card field
    // stays empty.
    NotificationHub::shared().post(NotificationName::CodeScanner, QStringLiteral("second"));
    EXPECT_EQ(form->reportNumberLabel()->text(), "R20251206001");
    EXPECT_EQ(form->cardNumberLabel()->text(), "");
}

// Fields tapped in order before the scan item is pressed, and the expected target: 1 for the card,
// 2 for the report number, 0 for the alert with no scanner.
struct ScanTargetCase
{
    const char *name;
    // Pointers to the form's accessors, so a case can name its fields before any form exists.
    QList<QLineEdit *(NewInputViewController::*)() const> taps;
    int target; // 0: the alert, no scanner
};

class NewInputScanTarget : public NewInputTest, public testing::WithParamInterface<ScanTargetCase>
{
};

TEST_P(NewInputScanTarget, TheScanItemFillsTheFieldLastEdited)
{
    // Pressing the scan item ends the editing before the item acts.
    const ScanTargetCase &c = GetParam();
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters(kEveryRow);
    open();
    for (auto field : c.taps) {
        // StrongFocus includes click focus, so the tap below can move focus. Without it the
        // hasFocus check would fail for a reason unrelated to scanning.
        ASSERT_EQ((form->*field)()->focusPolicy(), Qt::StrongFocus);
        ScreenHarness::tapInWindow((form->*field)());
        EXPECT_TRUE((form->*field)()->hasFocus());
    }
    BarButtonItem *scan = form->navigationItem()->rightBarButtonItems().value(0);
    ASSERT_TRUE(scan);
    // Pressed through its bar button in the window rather than with trigger(), so the case goes
    // through a real press.
    ScreenHarness::tapInWindow(stack->navigationBar()->buttonForItem(scan));
    h.flush();
    if (c.target == 0) {
        EXPECT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{BundleInfo::displayName() + "|请先选中卡号或是报告单号|确定"});
        EXPECT_EQ(h.topScreen(), form);
    } else {
        EXPECT_TRUE(h.top<CodeScannerViewController>());
        EXPECT_EQ(form->cardOrReportTextFieldIsFirstResponder(), c.target);
    }
    // Closes whichever alert is left: the focus prompt or the scanner's alert.
    ScreenHarness::closeAlerts();
}

// ReportNumberThenName shows that focusing a field other than the card or report number drops the
// earlier target. The generator makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Fields, NewInputScanTarget,
    testing::Values(ScanTargetCase{"Card", {&NewInputViewController::cardNumberLabel}, 1},
                    ScanTargetCase{"ReportNumber", {&NewInputViewController::reportNumberLabel}, 2},
                    ScanTargetCase{
                        "ReportNumberThenCard",
                        {&NewInputViewController::reportNumberLabel, &NewInputViewController::cardNumberLabel},
                        1},
                    ScanTargetCase{"ReportNumberThenName",
                                   {&NewInputViewController::reportNumberLabel, &NewInputViewController::userNameLabel},
                                   0}),
    [](const testing::TestParamInfo<ScanTargetCase> &info) { return std::string(info.param.name); });

// With only the card row shown, the scan item needs no focused field and targets the card field.
// After one code arrives, the form is no longer observing.
TEST_F(NewInputTest, OnlyTheCardRowScansIntoTheCardField)
{
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ScreenHarness::setHospitalParameters({{"HOS_CARD_CARD_SHOW", "0"}});
    open();
    form->navigationItem()->rightBarButtonItems().value(0)->trigger();
    h.flush();
    ASSERT_TRUE(h.top<CodeScannerViewController>());
    EXPECT_EQ(form->cardOrReportTextFieldIsFirstResponder(), 1);
    ScreenHarness::closeAlerts();
    stack->popViewControllerAnimated(false);
    h.flush();
    NotificationHub::shared().post(NotificationName::CodeScanner, QStringLiteral("6222001"));
    EXPECT_EQ(form->cardNumberLabel()->text(), "6222001");
    // The form observes again each time it appears.
    EXPECT_EQ(NotificationHub::shared().observerCount(NotificationName::CodeScanner), 0);
}

} // namespace
