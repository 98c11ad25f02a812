/*
 * Drives the single-hospital home through a fake HTTP client: its start, which asks the parameter
 * table (10010701), the condition lists (100108), the hospital list (300105), the first hospital's
 * tiles (300106), the agreement call (100228) and the banners (100501) in that order. It also
 * covers the nine-cell grid with its 更多服务 cell, stored tiles, sign-in before a tile or shortcut
 * opens, a refused agreement, and the failure view with 重新加载. HomeTest counts update checks
 * through a static hook, scripts a full start's answers, and has helpers to start the home, read
 * and tap its cells and finish a sign-in. Every test scripts its answers before starting, since
 * the home sends its first calls as soon as it is shown.
 */
#include "HospitalsScreenTest.h"

#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/MoreServiceViewController.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/NavigationController.h"
#include "support/FileOpenProbe.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The code doubles as name and title. Defaults are an open tile (openFlag "0") of type "1" with no
// url.
QJsonObject homeTile(const QString &code, const char *openFlag = "0", const char *type = "1", const QString &url = {})
{
    return QJsonObject{{"functionCode", code},
                       {"functionName", code},
                       {"functionTitle", code},
                       {"functionType", QLatin1String(type)},
                       {"openFlag", QLatin1String(openFlag)},
                       {"url", url}};
}

// Tiles T1 to Tcount in order; a count of 0 gives an empty array.
QJsonArray singleHomeTiles(int count)
{
    QJsonArray out;
    for (int i = 1; i <= count; ++i)
        out.append(homeTile(QStringLiteral("T%1").arg(i)));
    return out;
}

class HomeTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // The hook captures this, so TearDown clears it again; otherwise a later home could call
        // into a destroyed fixture.
        HomeViewController::setUpdateCheck([this] { ++updateChecks; });
    }
    void TearDown() override
    {
        HomeViewController::setUpdateCheck({});
        HospitalsScreenTest::TearDown();
    }
    // The answers of a start; tests that answer otherwise pass their own.
    void script(const QJsonArray &tiles = singleHomeTiles(3),
                const QJsonValue &consent = QJsonObject{{"ifUpdateVersion", "1"}},
                const QJsonArray &hospitals = {hospital("1001", "示范市第一人民医院", "0", "0", "市一医院"),
                                               hospital("1002", "示范市中医院", "0", "0", "市中医院")})
    {
        // One answer per call of a full start. The tests that pass an empty QJsonObject as consent
        // expect the agreement screen, or no sign of consent at all.
        http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
        http.answerData(QStringLiteral("100108"), QJsonArray());
        // rowCount is derived from the list passed, so an empty hospital list answers "0".
        http.answerData(QStringLiteral("300105"),
                        QJsonObject{{"rowCount", QString::number(hospitals.size())}, {"hosList", hospitals}});
        http.answerData(QStringLiteral("300106"), tiles);
        http.answerData(QStringLiteral("100501"),
                        QJsonObject{{"list", QJsonArray{QJsonObject{{"attachmentPath", "https://img.test/b1.png"},
                                                                    {"href", "https://hos.test/news"}}}}});
        http.answerData(QStringLiteral("100228"), consent);
    }
    HomeViewController *start(bool waitForBanners = true)
    {
        home = new HomeViewController;
        showInStack(home);
        if (waitForBanners) {
            // 100501 is the last call of a full start, so waiting for it means the start has
            // finished; tests whose start stops short pass false.
            EXPECT_TRUE(waitForRequest(QStringLiteral("100501")));
        }
        flush();
        return home;
    }
    QStringList titles() const
    {
        QStringList out;
        // Titles in the order of home->cells(), which is the order the grid shows them.
        for (HomeCollectionViewCell *cell : home->cells())
            out << cell->labelTitle()->text();
        return out;
    }
    void tapCell(int item)
    {
        // value() gives null for an index out of range, so a missing cell fails the assertion with
        // its index instead of crashing.
        HomeCollectionViewCell *cell = home->cells().value(item);
        ASSERT_TRUE(cell) << item;
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        flush();
    }
    NewLoginViewController *login() const { return qobject_cast<NewLoginViewController *>(presentedRoot()); }
    void signInAndContinue(NewLoginViewControllerDelegate *delegate)
    {
        // Storing psnId signs the patient in. The login screen is then dismissed and the
        // delegate's continuation called directly, as the login would after success.
        UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1001"}});
        login()->dismissViewControllerAnimated(false);
        flush();
        delegate->loginCompleteThenPushNextViewcontroller();
        flush();
    }

    int updateChecks = 0;
    QPointer<HomeViewController> home;
};

struct HomeCellsCase
{
    int tiles;
    QStringList cells;
    QStringList handedOn; // what the ninth cell opens with; empty: it is an ordinary tile
};

class HomeCellsTest : public HomeTest, public ::testing::WithParamInterface<HomeCellsCase>
{
};

} // namespace

TEST_F(HomeTest, StartChoosesTheFirstHospitalThenLoadsItsTilesAndBanners)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1"}, {"UserRealName", "张三"}});
    script();
    start();
    ASSERT_TRUE(waitForRequest(QStringLiteral("100228")));
    flush();
    EXPECT_EQ(updateChecks, 1);
    // A full start sends every call once, in this order; the hospital's id from 300105 is what
    // 300106 and 100501 carry as hosId.
    EXPECT_EQ(http.funcodes(), (QStringList{"10010701", "100108", "300105", "300106", "100228", "100501"}));
    EXPECT_EQ(http.last("10010701").args(), (QJsonObject{{"sysCode", "5830264"}}));
    EXPECT_EQ(http.last("300105").args(), (QJsonObject{{"page", "1"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(http.last("300106").args(), (QJsonObject{{"hosId", "1001"}, {"mode", "1"}}));
    EXPECT_EQ(http.last("100501").args(), (QJsonObject{{"hosId", "1001"}, {"mapType", "2"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosId"), QStringLiteral("1001"));
    // The stored name is the fifth value given to hospital, not the full hospital name.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosName"), QStringLiteral("市一医院"));
    EXPECT_EQ(titles(), (QStringList{"T1", "T2", "T3"}));
    EXPECT_EQ(home->arrayBanners().size(), 1);
    EXPECT_FALSE(busy(home));

    // An unchanged list leaves the grid as it is; every activation asks again.
    const QList<HomeCollectionViewCell *> before = home->cells();
    // Going inactive, then active again, restarts the calls: a second 100501 goes out, yet 300105
    // stays at one request and the same cell objects remain, since the tile list did not change.
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100501"), 2));
    flush();
    EXPECT_EQ(home->cells(), before);
    EXPECT_EQ(http.count("300105"), 1);
}

TEST_F(HomeTest, ServiceTextsShowAsTheyAreAndOpenNoFileTheyName)
{
    FileOpenProbe probe;
    // Texts naming the probe's style sheets and picture go into a tile title and the hospital
    // names, so any label reading them as rich text could load those files.
    const QString named = probe.linkedStyleSheet() + probe.importedStyleSheet() + probe.picture();
    QJsonObject tile = homeTile(QStringLiteral("T1"));
    tile.insert(QStringLiteral("functionTitle"), named + QStringLiteral("预约挂号"));
    const QByteArray name = (named + QStringLiteral("市一医院")).toUtf8();
    script(QJsonArray{tile}, QJsonObject{{"ifUpdateVersion", "1"}},
           {hospital("1001", name.constData(), "0", "0", name.constData())});
    start();
    // Grabbing the window paints every label, so anything a label would load is loaded before the
    // probe is asked.
    window.grab();
    EXPECT_EQ(titles(), QStringList{named + QStringLiteral("预约挂号")});
    int shown = 0;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->text().contains(probe.path()))
            continue;
        ++shown;
        // Each label showing a probe path must be plain text; at least one must show one, so the
        // check cannot pass on no labels at all.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    EXPECT_GE(shown, 1);
    EXPECT_FALSE(probe.opened());
}

TEST_P(HomeCellsTest, NineCellsAtMostTheNinthHandsOnTheRest)
{
    const HomeCellsCase &c = GetParam();
    script(singleHomeTiles(c.tiles));
    start();
    // Up to nine tiles show as they are; with ten, cells one to eight show T1 to T8 and the ninth
    // becomes 更多服务, holding T9 and T10.
    EXPECT_EQ(titles(), c.cells);
    if (c.handedOn.isEmpty()) {
        EXPECT_TRUE(HomeViewController::moreServiceTiles(home->collectionArray()).isEmpty());
        return;
    }
    HomeCollectionViewCell *more = home->cells().at(8);
    // The 更多服务 cell never shows the closed mark.
    EXPECT_FALSE(more->imageViewOpenFlag()->isVisibleTo(more));
    tapCell(8);
    auto *services = qobject_cast<MoreServiceViewController *>(top());
    ASSERT_TRUE(services);
    EXPECT_EQ(services->title(), QStringLiteral("更多服务"));
    QStringList shown;
    for (HomeCollectionViewCell *cell : services->cells())
        shown << cell->labelTitle()->text();
    EXPECT_EQ(shown, c.handedOn);
    // 更多服务 opens without asking for sign-in.
    EXPECT_FALSE(presentedRoot()) << "no sign-in for more services";
}

INSTANTIATE_TEST_SUITE_P(
    Counts, HomeCellsTest,
    ::testing::Values(HomeCellsCase{8, {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}, {}},
                      HomeCellsCase{9, {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"}, {}},
                      HomeCellsCase{10, {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "更多服务"}, {"T9", "T10"}}));

TEST_F(HomeTest, StoredTilesShowAtOnceAndANativeTileWaitsForTheParameterTable)
{
    registerFakeScreen(QStringLiteral("HospitalGuideViewController"));
    registerFakeScreen(QStringLiteral("HomeWebViewController"), {"strWebAdd"});
    // Two stored tiles: a native one (type "1", IOSXT003) and a web one (type "2") with its url,
    // archived under "items" so the home shows them before any answer.
    QList<SingleHospitalFunc> stored(2);
    stored[0].functionCode = QStringLiteral("IOSXT003");
    stored[0].functionTitle = QStringLiteral("医院导航");
    stored[0].functionType = QStringLiteral("1");
    stored[0].openFlag = QStringLiteral("0");
    stored[1].functionCode = QStringLiteral("IOSXT031");
    stored[1].functionTitle = QStringLiteral("健康百科");
    stored[1].functionType = QStringLiteral("2");
    stored[1].url = QStringLiteral("https://hos.test/wiki");
    stored[1].openFlag = QStringLiteral("0");
    UserDefaultsUtils::saveValue(SingleHospitalFunc::archive(stored), QStringLiteral("items"));
    // The parameter table hangs, so dicController stays null and the native tile cannot open yet.
    http.hang(QStringLiteral("10010701"));
    http.answerData(QStringLiteral("100108"), QJsonArray());
    http.answerData(
        QStringLiteral("300105"),
        QJsonObject{{"rowCount", "2"}, {"hosList", QJsonArray{hospital("1001", "示范市第一人民医院", "0")}}});
    http.answerData(QStringLiteral("100501"), QJsonObject{{"list", QJsonArray()}});
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("10010701")));
    EXPECT_EQ(titles(), (QStringList{"医院导航", "健康百科"}));
    EXPECT_FALSE(home->dicController());

    tapCell(0);
    // Tapped without the table, the native tile only raises the 暂无数据 alert and the home stays on
    // top.
    EXPECT_EQ(alerts(), QStringList{"|暂无数据"});
    EXPECT_EQ(top(), home.data());
    closeAlerts();
    // The web tile needs no table: it opens at once with the stored url and title.
    tapCell(1);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("HomeWebViewController"));
    EXPECT_EQ(top()->property("strWebAdd").toString(), QStringLiteral("https://hos.test/wiki"));
    EXPECT_EQ(top()->title(), QStringLiteral("健康百科"));
    stack->popToRootViewControllerAnimated(false);
    flush();

    // Once the table is there the same tile opens.
    http.releaseHanging(QJsonObject{{"code", 0}, {"data", QJsonObject{{"list", QJsonArray()}}}});
    http.answerData(QStringLiteral("300106"), QJsonArray{stored[0].archived(), stored[1].archived()});
    ASSERT_TRUE(waitForRequest(QStringLiteral("100501")));
    flush();
    ASSERT_TRUE(home->dicController());
    tapCell(0);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("HospitalGuideViewController"));
}

TEST_F(HomeTest, AButtonLeftBeforeSignInWinsOverATileAskedLater)
{
    registerFakeScreen(QStringLiteral("SingleHosMyRegistrationViewController"));
    registerFakeScreen(QStringLiteral("SingleHosMyLineNumberViewController"));
    script(QJsonArray{homeTile("IOSXT012")});
    start();
    // The shortcut records clickBtn 1 and asks for sign-in with the home as delegate.
    tap(home->shortcutButton(HomeViewController::MyRegistration));
    flush();
    ASSERT_TRUE(login());
    EXPECT_EQ(login()->delegate(), static_cast<NewLoginViewControllerDelegate *>(home.data()));
    EXPECT_EQ(home->clickBtn(), 1);
    // Abandoning the login leaves clickBtn set.
    login()->dismissViewControllerAnimated(false); // abandoned
    flush();

    tapCell(0);
    ASSERT_TRUE(login());
    // A tile tap later records clickIndexPath 0. After sign-in the earlier button wins: my
    // registrations opens and both marks are reset, to 0 and -1.
    EXPECT_EQ(home->clickIndexPath(), 0);
    signInAndContinue(home);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("SingleHosMyRegistrationViewController"));
    EXPECT_EQ(top()->title(), QStringLiteral("我的挂号"));
    EXPECT_EQ(home->clickBtn(), 0);
    EXPECT_EQ(home->clickIndexPath(), -1);
}

TEST_F(HomeTest, ATileThatAskedForSignInOpensAfterIt)
{
    registerFakeScreen(QStringLiteral("SingleHosMyLineNumberViewController"));
    script(QJsonArray{homeTile("IOSXT004"), homeTile("IOSXT012")});
    start();
    // The second tile, IOSXT012, asks for sign-in; after it, its screen opens with the tile's
    // title.
    tapCell(1);
    ASSERT_TRUE(login());
    signInAndContinue(home);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("SingleHosMyLineNumberViewController"));
    EXPECT_EQ(top()->title(), QStringLiteral("IOSXT012"));
}

TEST_F(HomeTest, ARefusedAgreementSignsOutAndKeepsTheTiles)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1"}, {"UserRealName", "张三"}});
    // An empty agreement answer brings the agreement screen; refusing it signs out (psnId gone)
    // while the three tiles stay.
    script(singleHomeTiles(3), QJsonObject());
    start();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NewProtocolViewController *>(presentedRoot()); }));
    home->newProtocolDisagreeThenLogout();
    flush();
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey("psnId").isUndefined());
    EXPECT_EQ(titles(), (QStringList{"T1", "T2", "T3"}));
}

TEST_F(HomeTest, NoHospitalOrFailedConditionsStopTheStart)
{
    // With no hospital the start stops after 300105: no tiles or banners are asked, and no
    // hospital is stored.
    script(singleHomeTiles(3), QJsonObject(), QJsonArray());
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("300105")));
    flush();
    EXPECT_EQ(http.funcodes(), (QStringList{"10010701", "100108", "300105"}));
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey("selectHosId").isUndefined());
    EXPECT_FALSE(busy(home));
}

namespace {

QJsonObject listedHospital(const char *id)
{
    // A hospital record with the given id; "" and " " stand for a missing and a blank id.
    return QJsonObject{{"hosId", id}, {"hosName", "示范市第一人民医院"}, {"aliasName", "市一医院"}, {"ifShow", "0"}};
}

struct HomeNothingCase
{
    const char *name;
    QJsonArray hospitals;
    QJsonArray tiles;
    bool failure; // else the empty text
};

class HomeNothingTest : public HomeTest, public ::testing::WithParamInterface<HomeNothingCase>
{
};

} // namespace

TEST_P(HomeNothingTest, TheTileAreaSaysAnAnswerOfNothingAndFailsOneWithoutItsHospital)
{
    const HomeNothingCase &c = GetParam();
    script(c.tiles, QJsonObject(), c.hospitals);
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("300105")));
    flush();
    // The tile area is found by its object name; it carries both the empty state and the failure
    // view.
    auto *area = home->findChild<LoadArea *>(QStringLiteral("tileArea"));
    ASSERT_TRUE(area);
    EXPECT_TRUE(home->collectionArray().isEmpty());
    // An answer of nothing (no hospital, no tiles, or a tile without its open-flag) shows 暂无数据. A
    // first hospital without a usable id shows the failure view instead, even when a later
    // hospital has one.
    EXPECT_EQ(home->loadFailedView()->isVisible(), c.failure);
    EXPECT_EQ(area->isEmptyStateShown(), !c.failure);
    if (!c.failure) {
        EXPECT_EQ(area->emptyLabel()->text(), QStringLiteral("暂无数据"));
        EXPECT_TRUE(area->emptyLabel()->isVisible());
        return;
    }
    // Its 重新加载 asks for the hospital again and the start goes on.
    http.clearScript();
    script();
    tapInWindow(home->reloadButton());
    ASSERT_TRUE(waitForRequest(QStringLiteral("100501")));
    flush();
    EXPECT_FALSE(home->loadFailedView()->isVisible());
    EXPECT_FALSE(area->isEmptyStateShown());
    EXPECT_EQ(titles(), (QStringList{"T1", "T2", "T3"}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HomeNothingTest,
    ::testing::Values(
        HomeNothingCase{"no hospital", {}, singleHomeTiles(3), false},
        HomeNothingCase{
            "a first hospital without its id", {listedHospital(""), listedHospital("1002")}, singleHomeTiles(3), true},
        HomeNothingCase{"a first hospital whose id is blank", {listedHospital(" ")}, singleHomeTiles(3), true},
        HomeNothingCase{"no tiles", {listedHospital("1001")}, {}, false},
        // A tile without its open-flag empties the list.
        HomeNothingCase{"a tile without its open-flag",
                        {listedHospital("1001")},
                        {homeTile("T1"), QJsonObject{{"functionCode", "T2"}}},
                        false}));

TEST_F(HomeTest, MoreServicesUseTheirOwnTableAndSignInSet)
{
    registerFakeScreen(QStringLiteral("PhysicalExaminationReportListViewController"));
    auto *services = new MoreServiceViewController;
    QList<SingleHospitalFunc> tiles;
    // Four tiles; the last has openFlag "1", so it is closed.
    for (const QJsonValue &record :
         QJsonArray{homeTile("IOSXT018"), homeTile("IOSXT006"), homeTile("IOSXT030"), homeTile("IOSXT013", "1")})
        tiles << SingleHospitalFunc::fromArchive(record.toObject());
    services->setArrCollectionView(tiles);
    showInStack(services);
    flush();
    const auto tapService = [&](int item) {
        HomeCollectionViewCell *cell = services->cells().value(item);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        flush();
    };
    for (int item : {0, 1, 3}) { // no screen here, none at all, closed before any sign-in
        // Items 0, 1 and 3 only raise 暂无数据, and none asks for sign-in.
        tapService(item);
        EXPECT_EQ(alerts(), QStringList{"|暂无数据"}) << item;
        EXPECT_FALSE(login()) << item;
        closeAlerts();
    }
    // IOSXT030 asks for sign-in with the more-services screen as delegate. After sign-in its
    // screen opens and clickIndexPath is reset to -1.
    tapService(2);
    ASSERT_TRUE(login());
    EXPECT_EQ(login()->delegate(), static_cast<NewLoginViewControllerDelegate *>(services));
    signInAndContinue(services);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("PhysicalExaminationReportListViewController"));
    EXPECT_EQ(services->clickIndexPath(), -1);
}

TEST_F(HomeTest, WithoutTheServiceAnEmptyGridSaysSoAndLoadsAgain)
{
    // The parameter table and the hospital list fail while the condition lists answer, so a new
    // patient's empty grid shows the failure view.
    http.fail(QStringLiteral("10010701"));
    http.answerData(QStringLiteral("100108"), QJsonArray());
    http.fail(QStringLiteral("300105"));
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("300105")));
    flush();
    ASSERT_TRUE(home->loadFailedView()->isVisible());
    EXPECT_TRUE(home->collectionArray().isEmpty());

    http.clearScript();
    script();
    http.clearRequests();
    tapInWindow(home->reloadButton());
    ASSERT_TRUE(waitForRequest(QStringLiteral("100501")));
    flush();
    // 重新加载 asks only what the start did not get (10010701, then 300105, 300106, 100501); 100108,
    // already answered, is not asked again.
    EXPECT_EQ(http.funcodes(), (QStringList{"10010701", "300105", "300106", "100501"}))
        << "the condition lists answered are not asked again";
    EXPECT_FALSE(home->loadFailedView()->isVisible());
    EXPECT_EQ(home->collectionArray().size(), 3);
}

TEST_F(HomeTest, ATapAfterTheStartStoppedShortAsksAgainOnlyForWhatItDidNotGet)
{
    registerFakeScreen(QStringLiteral("HospitalGuideViewController"));
    UserDefaultsUtils::saveValue(QJsonArray{homeTile("IOSXT003")}, QStringLiteral("items"));
    const struct
    {
        // Each case fails one call of the start. The stored IOSXT003 tile keeps the failure view
        // hidden, and tapping that tile asks for what is missing before it opens.
        const char *unanswered; // at the start, answered from then on
        QStringList asked;      // by the tap
    } cases[] = {
        {"10010701", {"10010701"}},
        {"100108", {"100108", "300105", "300106", "100501"}},
        {"300105", {"300105", "300106", "100501"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unanswered);
        http.clearScript();
        http.fail(QLatin1String(c.unanswered));
        script(QJsonArray{homeTile("IOSXT003")});
        start(false);
        ASSERT_TRUE(home->loadFailedView()->isHidden()) << "the stored tile stays";

        http.clearRequests();
        tapInWindow(home->cells().at(0));
        flush();
        // The tap asks the failed call and every call after it in the start's order: a failed
        // 10010701 alone, a failed 100108 with 300105, 300106 and 100501.
        EXPECT_EQ(http.funcodes(), c.asked);
        ASSERT_TRUE(top());
        EXPECT_EQ(top()->objectName(), QStringLiteral("HospitalGuideViewController"));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosId"), QStringLiteral("1001"));
        // The stored hospital is removed and the stack popped, so the next case starts with no
        // hospital chosen.
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("selectHosId"));
        stack->popToRootViewControllerAnimated(false);
        flush();
    }
}

// A new patient's home started without the service says so over its empty
// tile area. Back on the home from a shortcut's screen, the start asked
// again and still unanswered, the area says so again with "重新加载" (never
// blank), which brings the tiles once the service answers.
TEST_F(HomeTest, AnEmptyTileAreaSaysItGotNoAnswerEachTimeTheHomeShowsAgain)
{
    registerFakeScreen(QStringLiteral("SingleHosMyRegistrationViewController"));
    const struct
    {
        const char *name;
        bool signedIn; // the shortcut opens its screen, else sign-in
    } cases[] = {{"sign-in cancelled", false}, {"my registrations left", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No stored tiles, so the home starts as a new patient's, with an empty tile area.
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("items"));
        if (c.signedIn)
            UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1"}});
        http.clearScript();
        // Every call fails with the cannot-connect code, which the failure view words as a network
        // failure.
        http.failOthers(QtHttpClient::CannotConnectCode);
        start(false);
        ASSERT_TRUE(home->loadFailedView()->isVisible());

        http.clearRequests();
        tapInWindow(home->shortcutButton(HomeViewController::MyRegistration));
        flush();
        if (c.signedIn) {
            ASSERT_TRUE(top());
            ASSERT_EQ(top()->objectName(), QStringLiteral("SingleHosMyRegistrationViewController"));
            stack->popViewControllerAnimated(false);
        } else {
            ASSERT_TRUE(login());
            tapInWindow(login()->findChild<QPushButton *>(QStringLiteral("cancelButton")));
        }
        flush();
        ASSERT_FALSE(presentedRoot());
        ASSERT_EQ(top(), home.data());
        // Back on the home the start has asked again, and still unanswered it shows the failure
        // view with the network text.
        EXPECT_TRUE(http.funcodes().contains(QStringLiteral("10010701")));
        EXPECT_TRUE(home->collectionArray().isEmpty());
        ASSERT_TRUE(home->loadFailedView()->isVisible());
        EXPECT_EQ(home->loadFailedView()->findChild<QLabel *>()->text(), QStringLiteral("加载失败，请检查网络后重试"));

        // The service is back.
        script();
        http.clearRequests();
        tapInWindow(home->reloadButton());
        ASSERT_TRUE(waitForRequest(QStringLiteral("100501")));
        flush();
        EXPECT_FALSE(home->loadFailedView()->isVisible());
        EXPECT_EQ(titles(), (QStringList{"T1", "T2", "T3"}));
        // Signing out again lets the next case start signed out.
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("psnId"));
    }
}
