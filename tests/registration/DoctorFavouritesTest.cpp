/*
 * Covers the doctor information screen (ProfessionalDoctorInfoViewController, built by name
 * through ScreenRegistry), its favourite button and registration bar, the favourites list
 * MyDoctorViewController, and DoctorViewController's button. The screens share state through user
 * defaults: psnId, the chosen hospital and department, and hospital parameters. On the wire,
 * 100507 asks the doctor's state for a person, 100601 adds a favourite, 100604 removes one and
 * 100602 lists them. openInfoScreen has to choose a hospital and department and register the
 * screens before the registry can create the screen by name. Each test or case builds its own
 * ScreenHarness and scripts answers before opening.
 */
#include "RegistrationScreenTest.h"

#include "core/SignOut.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebView.h"
#include "registration/DoctorViewController.h"
#include "registration/MyDoctorCell.h"
#include "registration/MyDoctorViewController.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/RegistrationScreens.h"
#include "support/FakeWebPage.h"

#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using namespace RegistrationTest;

namespace {

// The doctor handed to the information screen. Its deptId 20011 differs from the chosen department
// 10011: booking expects 20011, while the department label shows the chosen name. A sex of "不详" is
// expected to show as an empty label.
DocInfoModel handedDoctor()
{
    DocInfoModel doctor;
    doctor.docId = QStringLiteral("D9");
    doctor.docName = QStringLiteral("李梅");
    doctor.docTitle = QStringLiteral("副主任医师");
    doctor.docSex = QStringLiteral("不详");
    doctor.deptId = QStringLiteral("20011");
    doctor.docPhoto = QStringLiteral("http://127.0.0.1:9/d9.png");
    return doctor;
}

void favouritesSignIn()
{
    // Saving a psnId counts as signed in; tests that skip it see the sign-in screen instead.
    UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
}

// The steps run in order because the screen is created by name and reads the chosen hospital (1001
// in the request arguments) and department. fromAreaDocIntro 1 opens the area-wide variant, which
// has no registration bar.
ProfessionalDoctorInfoViewController *openInfoScreen(ScreenHarness &h, int fromAreaDocIntro = 0)
{
    ScreenHarness::chooseHospital();
    chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
    RegistrationScreens::registerAll();
    ViewController *screen =
        ScreenRegistry::shared().create(QStringLiteral("ProfessionalDoctorInfoViewController"),
                                        {{QStringLiteral("doctor"), QVariant::fromValue(handedDoctor())},
                                         {QStringLiteral("fromAreaDocIntro"), fromAreaDocIntro}});
    auto *info = qobject_cast<ProfessionalDoctorInfoViewController *>(screen);
    // EXPECT rather than ASSERT, because a gtest ASSERT can only return from a function that
    // returns void.
    EXPECT_NE(info, nullptr);
    // A title set by the opener, which the first test expects the screen to replace with its own.
    info->setTitle(QStringLiteral("李梅")); // an opener's title, replaced by the screen's own
    openOverHome(h, info);
    return info;
}

// A favourites-list entry with no photo and deptId "D-" plus the docId, so D11 books department
// D-D11.
QJsonObject favourite(const char *docId, const char *name, const char *hosId, const char *hosName, const char *goodat)
{
    return QJsonObject{
        {"docId", docId}, {"docName", name}, {"docTitle", "主任医师"}, {"goodat", goodat},
        {"docPhoto", ""}, {"hosId", hosId},  {"hosName", hosName},     {"deptId", "D-" + QString::fromUtf8(docId)}};
}

} // namespace

TEST(DoctorFavouritesTest, TheInformationScreenShowsTheHandedDoctorAndAsksForItsStateOnEveryAppearance)
{
    ScreenHarness h;
    FakeWebPages pages;
    favouritesSignIn();
    // The intro address ends in "?", and the screen appends sysCode, docId and hosId as query
    // items.
    ScreenHarness::setHospitalParameters({{"DOC_INTRO_URL", "https://hos.example/docIntro.do?"}});
    h.http.answerData(QStringLiteral("100507"),
                      QJsonObject{{"docId", "D9"}, {"hosName", "市中医院"}, {"isCollect", "0"}});
    ProfessionalDoctorInfoViewController *info = openInfoScreen(h);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100507")));
    // The page's load is the screen's wait; the doctor's state is asked quietly.
    ASSERT_NE(FakeWebPages::of(info->introduceWebView()), nullptr);
    // The page load is what keeps the screen busy; the 100507 request alone does not.
    EXPECT_TRUE(ScreenHarness::busy(info));
    FakeWebPages::of(info->introduceWebView())->finishLoad();
    EXPECT_FALSE(ScreenHarness::busy(info));
    h.flush();
    EXPECT_EQ(info->title(), QStringLiteral("专家介绍"));
    EXPECT_EQ(info->labelDocName()->text(), QStringLiteral("李梅"));
    EXPECT_EQ(info->labelDocTitle()->text(), QStringLiteral("副主任医师"));
    EXPECT_EQ(info->labelSex()->text(), QStringLiteral(""));
    EXPECT_EQ(info->labelDeptName()->text(), QStringLiteral("心血管内科"));
    // The hospital name comes from the 100507 answer, not from the handed doctor.
    EXPECT_EQ(info->labelHosName()->text(), QStringLiteral("市中医院"));
    EXPECT_EQ(info->docImageView()->imageAddress(), QStringLiteral("http://127.0.0.1:9/d9.png"));
    EXPECT_EQ(info->collectAction(), ProfessionalDoctorInfoViewController::CollectAction::Remove);
    EXPECT_EQ(h.http.last(QStringLiteral("100507")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"docId", "D9"}, {"psnId", "880001"}}));
    ASSERT_NE(FakeWebPages::of(info->introduceWebView()), nullptr);
    EXPECT_EQ(FakeWebPages::of(info->introduceWebView())->loads(),
              QList<QUrl>{QUrl(QStringLiteral("https://hos.example/docIntro.do?sysCode=5830264&docId=D9&hosId=1001"))});

    // Pushing and popping another screen makes the info screen appear again: a second 100507 goes
    // out, but the page is not reloaded.
    auto *over = new ViewController;
    h.stack()->pushViewController(over, false);
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(h.http.count(QStringLiteral("100507")), 2);
    EXPECT_EQ(FakeWebPages::of(info->introduceWebView())->loads().size(), 1);
}

// Opened without the service, the header's load and the introduction page
// both fail; once the service is back, the screen's one "重新加载" brings
// the header and loads the page again.
TEST(DoctorFavouritesTest, OneReloadBringsTheHeaderAndTheIntroductionPage)
{
    ScreenHarness h;
    FakeWebPages pages;
    favouritesSignIn();
    ScreenHarness::setHospitalParameters({{"DOC_INTRO_URL", "https://hos.example/docIntro.do?"}});
    // Every request without a scripted answer fails as if the server cannot be reached, so 100507
    // fails as well.
    h.http.failOthers(QtHttpClient::CannotConnectCode);
    ProfessionalDoctorInfoViewController *info = openInfoScreen(h);
    h.flush();
    FakeWebPage *page = FakeWebPages::of(info->introduceWebView());
    ASSERT_NE(page, nullptr);
    const QUrl intro(QStringLiteral("https://hos.example/docIntro.do?sysCode=5830264&docId=D9&hosId=1001"));
    ASSERT_EQ(page->loads(), QList<QUrl>{intro});
    page->failLoad();
    h.flush();
    // Both failures show together: the screen's failure view and the web view's own failure state.
    ASSERT_NE(info->shownLoadFailedView(), nullptr);
    ASSERT_TRUE(info->introduceWebView()->showsFailure());
    EXPECT_TRUE(info->labelHosName()->text().isEmpty());

    // reachOthers lets unscripted requests through again before the reload is tapped.
    h.http.reachOthers();
    h.http.answerData(QStringLiteral("100507"),
                      QJsonObject{{"docId", "D9"}, {"hosName", "市中医院"}, {"isCollect", "0"}});
    ScreenHarness::tapInWindow(info->shownLoadFailedView()->reloadButton());
    h.flush();
    // The single reload asks for the header and also loads the same intro address a second time.
    EXPECT_EQ(page->loads().count(intro), 2) << "the page loads again with the header";
    page->finishLoad();
    h.flush();
    EXPECT_EQ(info->shownLoadFailedView(), nullptr);
    EXPECT_EQ(info->labelHosName()->text(), QStringLiteral("市中医院"));
    EXPECT_FALSE(info->introduceWebView()->showsFailure());
    EXPECT_FALSE(ScreenHarness::busy(info));
}

TEST(DoctorFavouritesTest, TheInformationScreensFavouriteButtonFollowsTheAnswers)
{
    struct Case
    {
        // The hospital's IF_COLLECT parameter.
        const char *ifCollect;
        QJsonObject answer; // "code" 1 is a refusal
        ProfessionalDoctorInfoViewController::CollectAction action;
        bool shown;
    };
    using Action = ProfessionalDoctorInfoViewController::CollectAction;
    // A missing isCollect and isCollect "1" give Add, "2" gives None, and a refusal keeps Add with
    // the failure view. isExperts "1" hides the button, and IF_COLLECT "1" hides it even though
    // isCollect "0" gives Remove.
    const Case cases[] = {
        {"0", QJsonObject{{"code", 0}, {"data", QJsonObject{{"docId", "D9"}}}}, Action::Add, true},
        {"0", QJsonObject{{"code", 0}, {"data", QJsonObject{{"docId", "D9"}, {"isCollect", "1"}}}}, Action::Add, true},
        {"0", QJsonObject{{"code", 0}, {"data", QJsonObject{{"docId", "D9"}, {"isCollect", "2"}}}}, Action::None, true},
        {"0", QJsonObject{{"code", 1}, {"messageOut", "失败"}}, Action::Add, true},
        {"0", QJsonObject{{"code", 0}, {"data", QJsonObject{{"docId", "D9"}, {"isExperts", "1"}}}}, Action::Add, false},
        {"1", QJsonObject{{"code", 0}, {"data", QJsonObject{{"docId", "D9"}, {"isCollect", "0"}}}}, Action::Remove,
         false}};
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"IF_COLLECT", c.ifCollect}});
        h.http.answer(QStringLiteral("100507"), c.answer);
        ProfessionalDoctorInfoViewController *info = openInfoScreen(h);
        h.flush();
        EXPECT_EQ(info->collectAction(), c.action);
        // isVisibleTo(info) checks visibility relative to the screen, whether or not the window is
        // shown.
        EXPECT_EQ(info->collectBtn()->isVisibleTo(info), c.shown);
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
        // A refusal nobody else says, the failure view says in its words.
        const bool refused = c.answer.value(QStringLiteral("code")).toInt() != 0;
        // The failure view appears exactly for refusals and shows messageOut; no alert is raised
        // in any case.
        ASSERT_EQ(info->shownLoadFailedView() != nullptr, refused);
        if (refused) {
            EXPECT_EQ(info->shownLoadFailedView()->label()->text(),
                      c.answer.value(QStringLiteral("messageOut")).toString());
        }
    }
}

TEST(DoctorFavouritesTest, TheInformationScreenAddsAndRemovesTheFavourite)
{
    ScreenHarness h;
    // isCollect "1" makes the first tap an add; no psnId is saved before that tap.
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D9"}, {"isCollect", "1"}});
    ProfessionalDoctorInfoViewController *info = openInfoScreen(h);
    h.flush();
    // Signed out: the sign-in screen and nothing sent.
    ScreenHarness::tap(info->collectBtn());
    h.flush();
    ASSERT_NE(h.presentedRoot(), nullptr);
    EXPECT_EQ(h.presentedRoot()->objectName(), QStringLiteral("NewLoginViewController"));
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100601")));
    // The sign-in screen is closed through the controller that presented it.
    h.presentedRoot()->presentingViewController()->dismissViewControllerAnimated(false);
    h.flush();

    favouritesSignIn();
    // Empty data is enough for both calls to count as succeeding.
    h.http.answerData(QStringLiteral("100601"), QJsonObject{});
    h.http.answerData(QStringLiteral("100604"), QJsonObject{});
    ScreenHarness::tap(info->collectBtn());
    h.flush();
    // Adding sends collectType "2" with the docId as collectContent.
    EXPECT_EQ(
        h.http.last(QStringLiteral("100601")).args(),
        (QJsonObject{{"sysCode", "5830264"}, {"psnId", "880001"}, {"collectType", "2"}, {"collectContent", "D9"}}));
    EXPECT_EQ(info->collectAction(), ProfessionalDoctorInfoViewController::CollectAction::Remove);
    ScreenHarness::tap(info->collectBtn());
    h.flush();
    // Removing sends the same fields plus collectId.
    EXPECT_EQ(h.http.last(QStringLiteral("100604")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                         {"psnId", "880001"},
                                                                         {"collectId", "2"},
                                                                         {"collectType", "2"},
                                                                         {"collectContent", "D9"}}));
    EXPECT_EQ(info->collectAction(), ProfessionalDoctorInfoViewController::CollectAction::Add);
    EXPECT_FALSE(ScreenHarness::busy(info));
}

// A star tapped while the service is out of reach says so, and the star stays as it was.
TEST(DoctorFavouritesTest, AStarTappedWithoutTheServiceSaysSo)
{
    for (const bool favourite : {false, true}) {
        SCOPED_TRACE(favourite ? "removing" : "adding");
        ScreenHarness h;
        favouritesSignIn();
        // "0": already a favourite, so the star removes it.
        h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D9"}, {"isCollect", favourite ? "0" : "1"}});
        // Adding fails to connect and removing times out; both are expected to produce the same
        // toast.
        h.http.fail(QStringLiteral("100601"), QtHttpClient::CannotConnectCode);
        h.http.fail(QStringLiteral("100604"), QtHttpClient::TimedOutCode, HttpResult::Failure::Timeout);
        ProfessionalDoctorInfoViewController *info = openInfoScreen(h);
        h.flush();
        const auto before = info->collectAction();
        ScreenHarness::tapInWindow(info->collectBtn());
        h.flush();
        // Exactly one attempt at whichever call the star makes, with no retry.
        EXPECT_EQ(h.http.count(favourite ? QStringLiteral("100604") : QStringLiteral("100601")), 1);
        EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("无法连接到服务器")});
        EXPECT_EQ(info->collectAction(), before);
        // A failed star call raises no failure view, unlike a failed 100507.
        EXPECT_EQ(info->shownLoadFailedView(), nullptr) << "the doctor stays on the screen";
    }
}

TEST(DoctorFavouritesTest, TheRegistrationBarStartsTheBookingForTheDoctor)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D9"}});
    // These two requests are never answered, so nothing that waits on them runs during the test.
    h.http.hang(QStringLiteral("10040401"));
    h.http.hang(QStringLiteral("100501"));
    ProfessionalDoctorInfoViewController *info = openInfoScreen(h);
    h.flush();
    ASSERT_NE(info->goRegistratButton(), nullptr);
    // The expected button text has two leading spaces.
    EXPECT_EQ(info->goRegistratButton()->text(), QStringLiteral("  挂号"));
    ScreenHarness::tap(info->goRegistratButton());
    h.flush();
    auto *note = h.top<RegistrationNoteViewController>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->docId(), QStringLiteral("D9"));
    EXPECT_EQ(note->docName(), QStringLiteral("李梅"));
    EXPECT_EQ(note->deptId(), QStringLiteral("20011"));
    EXPECT_EQ(note->fromTag(), RegistrationNote::FromTag::FavouriteDoctor);
    // Booking stores the chosen hospital's id under selectHosId.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId")), QStringLiteral("1001"));

    // Opened from the area-wide lists: no bar.
    ScreenHarness area;
    area.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D9"}});
    ProfessionalDoctorInfoViewController *areaInfo = openInfoScreen(area, 1);
    area.flush();
    EXPECT_EQ(areaInfo->goRegistratView(), nullptr);
}

TEST(DoctorFavouritesTest, TheFavouritesAreListedOnEveryAppearance)
{
    ScreenHarness h;
    favouritesSignIn();
    // Two favourites; D2 has an empty goodat.
    h.http.answerData(QStringLiteral("100602"),
                      QJsonObject{{"doctorList", QJsonArray{favourite("D1", "王建国", "1001", "市一医院", "冠心病"),
                                                            favourite("D2", "李梅", "1002", "市中医院", "")}}});
    auto *favourites = new MyDoctorViewController;
    openOverHome(h, favourites);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100602")));
    // The list screen is busy until the 100602 answer is flushed.
    EXPECT_TRUE(ScreenHarness::busy(favourites));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(favourites));
    EXPECT_EQ(favourites->title(), QStringLiteral("我的收藏"));
    EXPECT_EQ(h.http.last(QStringLiteral("100602")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"psnId", "880001"}, {"collectType", "2"}}));
    EXPECT_EQ(ScreenHarness::rows(favourites->tableView()), (QStringList{"王建国", "李梅"}));
    const SectionedListModel *model = favourites->tableView()->model();
    // Skill text is "擅长：" plus goodat, with "暂无" when goodat is empty.
    EXPECT_EQ(model->indexOf(0, 0).data(MyDoctorCell::SkillRole).toString(), QStringLiteral("擅长：冠心病"));
    EXPECT_EQ(model->indexOf(0, 1).data(MyDoctorCell::SkillRole).toString(), QStringLiteral("擅长：暂无"));
    EXPECT_EQ(model->indexOf(0, 1).data(MyDoctorCell::RankRole).toString(), QStringLiteral("主任医师"));

    // Back on the list, it asks again; an answer without doctors empties it.
    h.http.clearScript();
    h.http.answerData(QStringLiteral("100602"), QJsonObject{{QStringLiteral("doctorList"), QJsonArray()}});
    auto *over = new ViewController;
    h.stack()->pushViewController(over, false);
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(h.http.count(QStringLiteral("100602")), 2);
    EXPECT_TRUE(ScreenHarness::rows(favourites->tableView()).isEmpty());
    // No doctors shows the table's empty state rather than leftover rows.
    EXPECT_TRUE(favourites->tableView()->isEmptyStateShown());
}

TEST(DoctorFavouritesTest, BookingAFavouriteChoosesItsHospitalAndOpensTheNoticePage)
{
    ScreenHarness h;
    favouritesSignIn();
    ScreenHarness::chooseHospital();
    chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
    QJsonArray doctors;
    // Twelve favourites: only the last belongs to hospital 1002 (市中医院), so booking it must switch
    // hospital, and it lies beyond the first screenful.
    for (int i = 0; i < 12; ++i)
        doctors.append(favourite(QStringLiteral("D%1").arg(i).toUtf8().constData(), "医生", i == 11 ? "1002" : "1001",
                                 i == 11 ? "市中医院" : "市一医院", ""));
    h.http.answerData(QStringLiteral("100602"), QJsonObject{{"doctorList", doctors}});
    h.http.hang(QStringLiteral("10040401"));
    h.http.hang(QStringLiteral("100501"));
    auto *favourites = new MyDoctorViewController;
    openOverHome(h, favourites);
    h.flush();
    // A tap beside the button books nothing.
    ScreenHarness::tapRow(favourites->tableView(), 0, 0);
    h.flush();
    EXPECT_EQ(h.topScreen(), favourites);
    // The last row, scrolled into view, books its own doctor.
    favourites->tableView()->listView()->scrollTo(favourites->tableView()->model()->indexOf(0, 11));
    h.flush();
    const QRect row = favourites->tableView()->rowRect(0, 11);
    // bookButtonRect takes the row rect in table coordinates, so its centre needs no offset.
    tapAt(favourites->tableView(), MyDoctorCell::bookButtonRect(row).center());
    h.flush();
    auto *note = h.top<RegistrationNoteViewController>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->docId(), QStringLiteral("D11"));
    EXPECT_EQ(note->deptId(), QStringLiteral("D-D11"));
    // Booking from the list passes no doctor name: the name is null, not merely empty.
    EXPECT_TRUE(note->docName().isNull());
    EXPECT_EQ(note->fromTag(), RegistrationNote::FromTag::FavouriteDoctor);
    // The favourite's hospital replaces the one chosen earlier, and the earlier department keys
    // are expected to be removed.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId")), QStringLiteral("1002"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosName")), QStringLiteral("市中医院"));
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectDeptId")).isUndefined());
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectDeptName")).isUndefined());
}

TEST(DoctorFavouritesTest, WhetherTheDoctorIsAFavouriteIsTheSignedInPersonsOwn)
{
    using Action = DoctorFavouriteButton::Action;
    // Each case opens one kind of screen and reads its button action through a qobject_cast to
    // that type.
    struct Case
    {
        const char *name;
        std::function<ViewController *(ScreenHarness &)> open;
        std::function<Action(ViewController *)> action;
    };
    const Case cases[] = {
        {"the doctor screen",
         [](ScreenHarness &h) {
             ScreenHarness::chooseHospital();
             chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
             auto *doctor = new DoctorViewController;
             doctor->setDocId(QStringLiteral("D1"));
             // The doc id and ghRegType are set before the screen opens.
             doctor->setGhRegType(1);
             openOverHome(h, doctor);
             return doctor;
         },
         [](ViewController *screen) { return qobject_cast<DoctorViewController *>(screen)->collectAction(); }},
        {"the expert information screen", [](ScreenHarness &h) { return openInfoScreen(h); },
         [](ViewController *screen) {
             return qobject_cast<ProfessionalDoctorInfoViewController *>(screen)->collectAction();
         }},
        {"the doctor information screen of the area road, without the registration bar",
         [](ScreenHarness &h) { return openInfoScreen(h, 1); },
         [](ViewController *screen) {
             return qobject_cast<ProfessionalDoctorInfoViewController *>(screen)->collectAction();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        FakeWebPages pages;
        favouritesSignIn();
        // The first person follows the doctor ("0": the button removes it); nobody else does.
        h.http.answerOthersWith([](const FakeHttpClient::Request &request) {
            const bool first = request.args().value(QStringLiteral("psnId")) == QStringLiteral("880001");
            return QJsonObject{{"code", 0},
                               {"data", QJsonObject{{"docId", request.args().value(QStringLiteral("docId"))},
                                                    {"isCollect", first ? "0" : "1"}}}};
        });
        ViewController *screen = c.open(h);
        h.flush();
        // The screen must first show the first person's favourite, or the later checks prove
        // nothing.
        ASSERT_EQ(c.action(screen), Action::Remove);

        SignOut::signOut();
        h.flush();
        // After sign-out the button must no longer offer Remove; which other action it offers is
        // left open.
        EXPECT_NE(c.action(screen), Action::Remove) << "signed out, the first person's favourite is not shown";

        ScreenHarness::signIn(QStringLiteral("880002"), QStringLiteral("李四"));
        // Signing in as 880002 and posting the change is expected to make the screen ask 100507
        // again for the new person and show Add.
        NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
        h.flush();
        EXPECT_EQ(h.http.last(QStringLiteral("100507")).args().value(QStringLiteral("psnId")),
                  QStringLiteral("880002"));
        EXPECT_EQ(c.action(screen), Action::Add);
    }
}
