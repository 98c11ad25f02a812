/*
 * Tests the registration notice screen. Hospital parameters decide which type buttons it offers
 * and how the notice is titled. The notice text (10040401) and the protocol (100501) are requested
 * together and fill a label and a static web page. A type button opens nothing until the agreement
 * is ticked, then pushes a screen chosen by the opener's fromTag and fromSingleHosOrArea.
 * `openNote` builds and shows the screen with those two values, and `holdNextScreens` leaves the
 * next screens' requests unanswered so the test sees them just as they are pushed.
 */
#include "RegistrationScreenTest.h"

#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "registration/ChooseDepartmentViewController.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/models/DoctorList.h"
#include "registration/models/DepartmentChoice.h"
#include "support/FakeWebPage.h"

#include <QLabel>
#include <QPushButton>

using namespace RegistrationTest;

namespace {

// The department choice and the doctor lists a type opens ask and wait.
void holdNextScreens(ScreenHarness &h)
{
    // Hung requests never answer, so a pushed department or doctor screen stays waiting and on
    // top.
    h.http.hang(QStringLiteral("100505"));
    // Types 1 to 4 each have their own doctor-list funcode.
    for (int ghRegType = 1; ghRegType <= 4; ++ghRegType)
        h.http.hang(DoctorList::funcode(ghRegType));
}

RegistrationNoteViewController *openNote(ScreenHarness &h, int fromTag = 0, int fromSingleHosOrArea = 0)
{
    auto *note = new RegistrationNoteViewController;
    // The int is cast straight to the enum; tests pass 0, 3, 5 and 6.
    note->setFromTag(RegistrationNote::FromTag(fromTag));
    note->setFromSingleHosOrArea(fromSingleHosOrArea);
    note->setTitle(QStringLiteral("预约挂号")); // a tile's title, replaced by the page's own
    openOverHome(h, note);
    return note;
}

// Button texts in the screen's own order. `isVisibleTo` judges visibility relative to the note,
// not the whole window.
QStringList offeredTypes(RegistrationNoteViewController *note)
{
    QStringList shown;
    for (QPushButton *button : note->typeButtons())
        if (button->isVisibleTo(note))
            shown << button->text();
    return shown;
}

// Finds a type button by object name; nullptr when no button has that name.
QPushButton *typeButton(RegistrationNoteViewController *note, const char *objectName)
{
    for (QPushButton *button : note->typeButtons())
        if (button->objectName() == QLatin1String(objectName))
            return button;
    return nullptr;
}

} // namespace

TEST(RegistrationNoteViewControllerTest, OffersTheTypesTheHospitalAllowsAndTitlesTheNoticeByPayMode)
{
    struct Case
    {
        const char *reservationType;
        const char *payMode;
        QStringList offered;
        const char *noticeTitle;
    };
    // Read together with the next test, digits 1, 2, 3 and 4 enable 预约挂号, 当日挂号, 实时挂号 and 预约,
    // always offered in that order: "21" gives 预约挂号 then 当日挂号. PAY_MODE "2" and "02" title the
    // notice 用户须知; "1", "3" and "" give 挂号须知.
    const Case cases[] = {
        {"3", "2", {"实时挂号"}, "用户须知"},
        {"", "1", {}, "挂号须知"},
        {"21", "3", {"预约挂号", "当日挂号"}, "挂号须知"},
        {"124", "", {"预约挂号", "当日挂号", "预约"}, "挂号须知"},
        {"1234", "02", {"预约挂号", "当日挂号", "实时挂号", "预约"}, "用户须知"},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        FakeWebPages pages;
        ScreenHarness::chooseHospital();
        ScreenHarness::setHospitalParameters({{"HOS_RESERVATION_TYPE", c.reservationType}, {"PAY_MODE", c.payMode}});
        RegistrationNoteViewController *note = openNote(h);
        // The page's own title replaces the opener's "预约挂号" in every case.
        EXPECT_EQ(note->title(), QStringLiteral("手机挂号"));
        EXPECT_EQ(offeredTypes(note), c.offered) << c.reservationType;
        EXPECT_EQ(note->noticeTitleLabel()->text(), QString::fromUtf8(c.noticeTitle)) << c.payMode;
    }
}

TEST(RegistrationNoteViewControllerTest, ShowsTheNoticeAsTextAndTheProtocolAsAStaticPage)
{
    ScreenHarness h;
    FakeWebPages pages;
    ScreenHarness::chooseHospital();
    // No one is signed in here, so the notice request carries an empty psnId.
    h.http.answerData(QStringLiteral("10040401"),
                      QJsonObject{{"content", "<p>预约须知：每人每天最多<b>三个</b>号源。</p>"}});
    h.http.answerData(QStringLiteral("100501"),
                      QJsonObject{{"orderProtocl", "<h4>协议</h4>\r\n<p>第一条</p>\n<p>第二条</p>"}});
    RegistrationNoteViewController *note = openNote(h, 0, 1);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100501")));
    // Both requests go out before either is answered.
    EXPECT_EQ(h.http.funcodes(), (QStringList{"10040401", "100501"})) << "both sent at once";
    EXPECT_EQ(h.http.last(QStringLiteral("10040401")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"typeFlag", "8"}, {"psnId", ""}}));
    EXPECT_EQ(h.http.last(QStringLiteral("100501")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"mapType", "2"}}));
    EXPECT_TRUE(ScreenHarness::busy(note));
    h.flush();

    // Markup is stripped from the notice, leaving only its text.
    EXPECT_EQ(note->warmTipsLabel()->text().trimmed(), QStringLiteral("预约须知：每人每天最多三个号源。"));
    EXPECT_TRUE(note->warmTipsLabel()->isVisibleTo(note));
    FakeWebPage *page = FakeWebPages::of(note->webView());
    ASSERT_NE(page, nullptr);
    // CR LF pairs become line breaks; a lone LF stays as it is.
    EXPECT_EQ(page->htmlLoads(), QStringList{QStringLiteral("<h4>协议</h4><br><p>第一条</p>\n<p>第二条</p>")});
    EXPECT_FALSE(page->settings().javaScriptEnabled);
    EXPECT_FALSE(page->settings().remoteContentAllowed);
    EXPECT_TRUE(page->settings().webImagesAllowed) << "the text's own pictures show";
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty()) << "the service's text gets no bridge";
    // The note stays busy until the protocol page finishes loading.
    page->finishLoad();
    EXPECT_FALSE(ScreenHarness::busy(note));
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

TEST(RegistrationNoteViewControllerTest, AMissingNoticeCollapsesItsLabelAndFailuresSayNothing)
{
    struct Case
    {
        bool noticeRefused;
        QJsonObject notice;
    };
    // An empty content, a missing content and a refused notice, each with a refused protocol.
    const Case cases[] = {{false, QJsonObject{{"content", ""}}}, {false, QJsonObject{}}, {true, {}}};
    for (const Case &c : cases) {
        ScreenHarness h;
        FakeWebPages pages;
        ScreenHarness::chooseHospital();
        if (c.noticeRefused)
            h.http.answer(QStringLiteral("10040401"), QJsonObject{{"code", 1}, {"messageOut", "无须知"}});
        else
            h.http.answerData(QStringLiteral("10040401"), c.notice);
        h.http.answer(QStringLiteral("100501"), QJsonObject{{"code", 1}, {"messageOut", "医院信息不存在"}});
        RegistrationNoteViewController *note = openNote(h, 0, 1);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100501")));
        h.flush();
        // Empty or missing notice text hides the label; a refusal leaves it visible.
        EXPECT_EQ(note->warmTipsLabel()->isVisibleTo(note), c.noticeRefused)
            << "a refusal leaves the label as laid out";
        EXPECT_EQ(FakeWebPages::of(note->webView()), nullptr) << "no page without a protocol";
        EXPECT_FALSE(ScreenHarness::busy(note));
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
        EXPECT_TRUE(h.toasts().isEmpty());
    }
}

TEST(RegistrationNoteViewControllerTest, ATypeOpensNothingUntilTheUserAgrees)
{
    ScreenHarness h;
    FakeWebPages pages;
    holdNextScreens(h);
    ScreenHarness::chooseHospital();
    ScreenHarness::setHospitalParameters({{"HOS_RESERVATION_TYPE", "1234"}});
    // Started and cleared before the note opens, so only this test's events are counted.
    StatisticsClient::shared().startWithAppKey(QStringLiteral("test"));
    StatisticsClient::shared().clearRecords();
    RegistrationNoteViewController *note = openNote(h, 0, 1);
    h.flush();

    ScreenHarness::tap(typeButton(note, "appointmentRegisterButton"));
    // Title is the app's display name, then the message, then the only button.
    EXPECT_EQ(ScreenHarness::alertsWithButtons(),
              QStringList{BundleInfo::displayName() + QStringLiteral("|阅读并同意声明后才能挂号|确定")});
    ScreenHarness::closeAlerts();
    EXPECT_EQ(h.topScreen(), note);

    // Ticking twice takes the agreement back.
    ScreenHarness::tap(note->agreeButton());
    ScreenHarness::tap(note->agreeButton());
    EXPECT_FALSE(note->isAgree());
    ScreenHarness::tap(typeButton(note, "realTimeRegisterButton"));
    EXPECT_EQ(ScreenHarness::alerts().size(), 1);
    ScreenHarness::closeAlerts();
    EXPECT_EQ(h.topScreen(), note);

    ScreenHarness::tap(note->agreeButton());
    EXPECT_TRUE(note->isAgree());
    ScreenHarness::tap(typeButton(note, "realTimeRegisterButton"));
    // Waits because the next screen may be pushed after the tap returns.
    ASSERT_TRUE(h.waitUntil([&] { return h.topScreen() != note; }));
    auto *doctors = h.top<ChooseDoctorViewController>();
    ASSERT_NE(doctors, nullptr);
    EXPECT_EQ(doctors->ghRegType(), 3);
    QStringList events;
    // Only event records are counted; records of any other kind are ignored.
    for (const StatisticsClient::Record &record : StatisticsClient::shared().records())
        if (record.kind == StatisticsClient::Record::Kind::Event)
            events << record.name + QLatin1Char('|') + record.label;
    // One event only: the taps refused for lack of agreement recorded none.
    EXPECT_EQ(events, QStringList{QStringLiteral("reservationRegisterButtonClick|实时挂号按钮的点击次数")});

    // Back on the page the tick is kept.
    h.stack()->popViewControllerAnimated(false);
    EXPECT_TRUE(note->isAgree());
}

TEST(RegistrationNoteViewControllerTest, WhereATypeLeadsFollowsWhatTheOpenerSet)
{
    struct Case
    {
        int fromTag;
        int fromSingleHosOrArea;
        const char *button;
        const char *next; // nullptr: nothing opens
        int ghRegType;    // the registration type the next screen is given
    };
    // Buttons map to types: appointmentRegisterButton 1, currentDayRegisterButton 2,
    // realTimeRegisterButton 3, appointmentButton 4. With fromTag 0, fromSingleHosOrArea 2 opens
    // nothing.
    const Case cases[] = {
        // Tile and hospital guide: department choice first, then the doctor list.
        {0, 0, "currentDayRegisterButton", "ChooseDepartmentViewController", 2},
        {3, 0, "appointmentRegisterButton", "ChooseDepartmentViewController", 1},
        // The department is chosen already.
        {0, 1, "appointmentButton", "ChooseDoctorViewController", 4},
        {3, 1, "appointmentRegisterButton", "ChooseDoctorViewController", 1},
        // Opened for one doctor, whatever fromSingleHosOrArea holds.
        {6, 0, "realTimeRegisterButton", "DoctorViewController", 3},
        {6, 1, "appointmentButton", "DoctorViewController", 4},
        {5, 0, "currentDayRegisterButton", "DoctorViewController", 2},
        {0, 2, "appointmentRegisterButton", nullptr, 0},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        FakeWebPages pages;
        holdNextScreens(h);
        ScreenHarness::chooseHospital();
        ScreenHarness::setHospitalParameters({{"HOS_RESERVATION_TYPE", "1234"}});
        RegistrationNoteViewController *note = openNote(h, c.fromTag, c.fromSingleHosOrArea);
        // The doctor, department and name are set after opening, and only DoctorViewController is
        // checked for them.
        note->setDocId(QStringLiteral("D1"));
        note->setDeptId(QStringLiteral("10011"));
        note->setDocName(QStringLiteral("王建国"));
        h.flush();
        ScreenHarness::tap(note->agreeButton());
        ScreenHarness::tap(typeButton(note, c.button));
        h.flush();
        if (!c.next) {
            EXPECT_EQ(h.topScreen(), note) << c.fromSingleHosOrArea;
            continue;
        }
        ASSERT_NE(h.topScreen(), note) << c.fromTag << "/" << c.fromSingleHosOrArea;
        ASSERT_EQ(h.topScreen()->objectName(), QLatin1String(c.next)) << c.fromTag << "/" << c.fromSingleHosOrArea;
        // `top<T>` yields the top screen only when it has that type, so at most one of these
        // blocks runs.
        if (auto *departments = h.top<ChooseDepartmentViewController>()) {
            // The department choice is told it came from the notice whether fromTag was 0 or 3.
            EXPECT_EQ(departments->fromTag(), DepartmentChoice::FromTag::Notice) << c.fromTag;
            EXPECT_EQ(departments->ghRegType(), c.ghRegType) << c.fromTag << "/" << c.button;
        }
        if (auto *doctors = h.top<ChooseDoctorViewController>()) {
            EXPECT_EQ(doctors->ghRegType(), c.ghRegType) << c.fromTag << "/" << c.button;
        }
        if (auto *doctor = h.top<DoctorViewController>()) {
            EXPECT_EQ(doctor->docId(), QStringLiteral("D1"));
            EXPECT_EQ(doctor->deptId(), QStringLiteral("10011"));
            EXPECT_EQ(doctor->docName(), QStringLiteral("王建国"));
            EXPECT_EQ(doctor->ghRegType(), c.ghRegType) << c.fromTag << "/" << c.button;
        }
    }
}
