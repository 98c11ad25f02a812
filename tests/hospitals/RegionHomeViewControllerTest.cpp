/*
 * Tests the region home screen: the fixed order of its start requests, how the tile list fills
 * pages of a 3 by 3 grid, what each tapped tile, shortcut or banner opens, the agreement check for
 * a signed-in user, and how the screen behaves when the service fails or cannot be reached. SetUp
 * scripts a working answer for each start request and swaps in hooks that count update checks and
 * record opened URLs; TearDown puts both hooks back. start() builds and shows the screen and by
 * default waits for request 300101, the last one the start sends, so tests whose start stops early
 * pass false. Tests that need other answers clear the script and supply their own.
 */
#include "HospitalsScreenTest.h"

#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "core/KQConfigure.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/ChooseHospitalViewController.h"
#include "hospitals/models/FunctionTileTable.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/models/SingleHospitalFunc.h"
#include "hospitals/RegionHomeViewController.h"
#include "hospitals/models/TilePageLayout.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UrlOpener.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

// functionName equals the code, and the title falls back to the code when none is given, so by
// default a tile's label is its code.
QJsonObject tileRecord(const QString &code, const char *openFlag = "0", const char *type = "1",
                       const QString &title = QString())
{
    return QJsonObject{{"functionCode", code},
                       {"functionName", code},
                       {"functionTitle", title.isEmpty() ? code : title},
                       {"functionType", QLatin1String(type)},
                       {"openFlag", QLatin1String(openFlag)}};
}

// Tiles T1 to Tcount in order; numberedTiles(3) gives T1, T2 and T3.
QJsonArray numberedTiles(int count)
{
    QJsonArray out;
    for (int i = 1; i <= count; ++i)
        out.append(tileRecord(QStringLiteral("T%1").arg(i)));
    return out;
}

class RegionHomeViewControllerTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        updateChecks = 0;
        // Replaces the update check with a counter, so tests can see how often the start runs it.
        RegionHomeViewController::setUpdateCheck([this] { ++updateChecks; });
        // Opened URLs are recorded rather than handed on, and returning true reports the open as
        // done.
        UrlOpener::setHandlerForTesting([this](const QUrl &url) {
            opened << url.toString();
            return true;
        });
        // These defaults let every start request succeed: one parameter, one condition list, three
        // tiles, a region name with no banners, and an agreement answer that brings up no
        // agreement screen.
        http.answerData(QStringLiteral("10010701"),
                        QJsonObject{{"list", QJsonArray{QJsonObject{
                                                 {"hosId", ""}, {"paramCode", "CLINIC_MODE"}, {"paramValue", "2"}}}}});
        http.answerData(QStringLiteral("100108"), QJsonArray{QJsonObject{{"code", "SEX"}, {"terms", QJsonArray()}}});
        http.answerData(QStringLiteral("300106"), numberedTiles(3));
        http.answerData(QStringLiteral("300101"), QJsonObject{{"divisionName", "示范市"}, {"list", QJsonArray()}});
        http.answerData(QStringLiteral("100228"), QJsonObject{{"ifUpdateVersion", "1"}});
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so they are reset before it is destroyed.
        UrlOpener::setHandlerForTesting({});
        RegionHomeViewController::setUpdateCheck({});
        HospitalsScreenTest::TearDown();
    }

    RegionHomeViewController *start(bool waitForBanners = true)
    {
        home = new RegionHomeViewController;
        showInStack(home);
        if (waitForBanners) {
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value.
            EXPECT_TRUE(waitForRequest(QStringLiteral("300101")));
        }
        flush();
        return home;
    }

    // The titles of a page as the grid shows them, row by row ("-" for an empty cell).
    QStringList pageRows(int section) const
    {
        // Assumes nine cells per page, read as three rows of three.
        QList<HomeCollectionViewCell *> cells;
        for (int item = 0; item < 9; ++item)
            cells << home->cellAt(section, item);
        // Cells are ordered by their place on screen, top to bottom and then left to right,
        // because item numbers run down the columns: item 3 sits to the right of item 0.
        std::sort(cells.begin(), cells.end(), [](HomeCollectionViewCell *a, HomeCollectionViewCell *b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        QStringList rows;
        for (int row = 0; row < 3; ++row) {
            QStringList line;
            for (int col = 0; col < 3; ++col) {
                const QString text = cells.at(row * 3 + col)->labelTitle()->text();
                // Empty cells show as "-" so that a short page still has three entries in each
                // row.
                line << (text.isEmpty() ? QStringLiteral("-") : text);
            }
            rows << line.join(QLatin1Char(' '));
        }
        return rows;
    }

    void tapCell(int section, int item)
    {
        // Scrolls to the page first so that the cell is on screen for the click.
        home->CollectionView()->scrollToPage(section, false);
        HomeCollectionViewCell *cell = home->cellAt(section, item);
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }

    // Times the update-check hook ran.
    int updateChecks = 0;
    // URLs handed to UrlOpener, in order.
    QStringList opened;
    QPointer<RegionHomeViewController> home;
};

// One tile count, the rows expected on each page, and whether the page indicator shows.
struct RegionHomeTiles
{
    int tiles;
    QList<QStringList> pages;
    // Expected true only when there is more than one page.
    bool indicator;
};

class RegionHomeTilesTest : public RegionHomeViewControllerTest, public ::testing::WithParamInterface<RegionHomeTiles>
{
};

struct RegionHomeConsent
{
    // Whether a real name is stored; without one, request 100228 is never sent.
    bool realName;
    // The data answered to 100228 when that request does not fail.
    QJsonValue answer;
    // Whether 100228 answers with an error instead.
    bool failure;
    // Whether the agreement screen should be presented.
    bool consent;
    // What follows the app's name in each alert.
    QStringList alerts;
};

class RegionHomeConsentTest : public RegionHomeViewControllerTest,
                              public ::testing::WithParamInterface<RegionHomeConsent>
{
};

} // namespace

TEST_F(RegionHomeViewControllerTest, StartCallsInOrderWithTheirArguments)
{
    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    UserDefaultsUtils::saveValue(QStringLiteral("张三"), QStringLiteral("UserRealName"));
    start();
    ASSERT_TRUE(waitForRequest(QStringLiteral("100228")));

    // The update check runs once for the start.
    EXPECT_EQ(updateChecks, 1);
    // 100228 goes out before 300101 because a psnId and a real name are stored.
    EXPECT_EQ(http.funcodes(), (QStringList{"10010701", "100108", "300106", "100228", "300101"}));
    const QJsonObject sys{{"sysCode", "5830264"}};
    EXPECT_EQ(http.last("10010701").args(), sys);
    EXPECT_EQ(http.last("100108").args(), (QJsonObject{{"code", "GLPT"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(http.last("300106").args(), (QJsonObject{{"hosId", ""}, {"mode", "1"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(http.last("300101").args(), sys);
    EXPECT_EQ(http.last("100228").args(), (QJsonObject{{"psnId", "P1"}, {"sysCode", "5830264"}}));

    // The parameter table is stored whole and read through the lookup.
    EXPECT_EQ(KQConfigure::configure(QStringLiteral("CLINIC_MODE")), QStringLiteral("2"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("divisionName"), QStringLiteral("示范市"));
    // The three tiles of the answer are stored under items.
    EXPECT_EQ(UserDefaultsUtils::valueWithKey("items").toArray().size(), 3);
    // No busy indicator remains once the start is done.
    EXPECT_FALSE(ProgressHUD::HUDForView(home->view()));

    // Every activation reloads tiles and then banners; the start is not run again.
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    // After the second 300101, tiles and banners have reloaded, while the parameter request, the
    // condition request and the update check stay at one each.
    ASSERT_TRUE(waitForRequest(QStringLiteral("300101"), 2));
    EXPECT_EQ(http.count("300106"), 2);
    EXPECT_EQ(http.count("10010701"), 1);
    EXPECT_EQ(http.count("100108"), 1);
    EXPECT_EQ(updateChecks, 1);
}

TEST_F(RegionHomeViewControllerTest, FailedParameterTableGoesOnButFailedConditionListsStopTheStart)
{
    // A stored parameter table with CLINIC_MODE set to 1 must outlive the failed 10010701.
    UserDefaultsUtils::saveValue(
        QJsonArray{QJsonObject{{"hosId", ""}, {"paramCode", "CLINIC_MODE"}, {"paramValue", "1"}}},
        QStringLiteral("HosConfigure"));
    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    UserDefaultsUtils::saveValue(QStringLiteral("张三"), QStringLiteral("UserRealName"));
    http.clearScript();
    http.answer(QStringLiteral("10010701"), QJsonObject{{"code", 1}, {"messageOut", "参数错误"}});
    http.answer(QStringLiteral("100108"), QJsonObject{{"code", 5}, {"messageOut", "服务繁忙"}});
    // No wait for banners, because this start never reaches 300101.
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100108")));
    flush();

    EXPECT_EQ(KQConfigure::configure(QStringLiteral("CLINIC_MODE")), QStringLiteral("1")); // kept
    EXPECT_TRUE(alerts().isEmpty());
    // 10010701 failed, yet the start went on to 100108, and the failure of 100108 ended it before
    // the tiles.
    EXPECT_EQ(http.funcodes(), (QStringList{"10010701", "100108"}));
    // The start stops, but the busy indicator goes and the user is told why.
    for (ProgressHUD *hud : home->view()->findChildren<ProgressHUD *>())
        EXPECT_TRUE(qobject_cast<Toast *>(hud)) << "only the toast is left";
    bool toldWhy = false;
    for (Toast *toast : home->view()->findChildren<Toast *>())
        toldWhy = toldWhy || toast->detailsLabelText() == QStringLiteral("服务繁忙");
    // The toast carries the messageOut of the failed answer.
    EXPECT_TRUE(toldWhy);

    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    flush();
    // A start that stopped is not resumed by activation, so the tile request never goes out.
    EXPECT_EQ(http.count("300106"), 0);
}

TEST_P(RegionHomeTilesTest, FillThePagesInColumnOrder)
{
    const RegionHomeTiles &c = GetParam();
    http.clearScript(); // in place of the fixture's answers
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("100108"), QJsonArray());
    // Only the tile count changes between cases.
    http.answerData(QStringLiteral("300106"), numberedTiles(c.tiles));
    http.answerData(QStringLiteral("300101"), QJsonObject{{"list", QJsonArray()}});
    start();
    // One page for each nine tiles, rounded up: 10 tiles give 2 pages and 0 tiles give none.
    EXPECT_EQ(home->twoDiArray().size(), c.pages.size()) << c.tiles;
    EXPECT_EQ(home->CollectionView()->pageCount(), c.pages.size()) << c.tiles;
    for (int p = 0; p < c.pages.size(); ++p)
        EXPECT_EQ(pageRows(p), c.pages.at(p)) << c.tiles << " tiles, page " << p;
    // isVisibleTo(home) ignores whether the window itself is shown.
    EXPECT_EQ(home->pageController()->isVisibleTo(home), c.indicator) << c.tiles;
    EXPECT_EQ(home->pageController()->numberOfPages(), c.pages.size()) << c.tiles;
    if (c.indicator) {
        // Scrolling the grid moves the indicator with it.
        home->CollectionView()->scrollToPage(1, false);
        EXPECT_EQ(home->pageController()->currentPage(), 1);
    }
}

// With four tiles, T4 sits under T1 at the start of the second row, because the tiles fill across
// each row while the item numbers run down the columns.
INSTANTIATE_TEST_SUITE_P(
    Counts, RegionHomeTilesTest,
    ::testing::Values(RegionHomeTiles{4, {{"T1 T2 T3", "T4 - -", "- - -"}}, false},
                      RegionHomeTiles{9, {{"T1 T2 T3", "T4 T5 T6", "T7 T8 T9"}}, false},
                      RegionHomeTiles{10, {{"T1 T2 T3", "T4 T5 T6", "T7 T8 T9"}, {"T10 - -", "- - -", "- - -"}}, true},
                      RegionHomeTiles{0, {}, false}));

TEST_F(RegionHomeViewControllerTest, UnmappableTileAnswerEmptiesTheGridAndIsStored)
{
    http.clearScript();
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("100108"), QJsonArray());
    http.answerData(QStringLiteral("300101"), QJsonObject{{"list", QJsonArray()}});
    QJsonArray broken = numberedTiles(5);
    // One record missing openFlag makes the whole answer unusable.
    broken.append(QJsonObject{{"functionCode", "IOSXT001"}}); // no openFlag
    // A stored list shows as empty pages until the answer; taps there do nothing.
    UserDefaultsUtils::saveValue(SingleHospitalFunc::archive(QList<SingleHospitalFunc>(10)), QStringLiteral("items"));
    // The tile request is held open, so the stored state can be checked before the answer arrives.
    http.hang(QStringLiteral("300106"));
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("300106")));
    EXPECT_EQ(home->CollectionView()->pageCount(), 2);
    tapCell(0, 0);
    flush();
    // A blank stored tile opens nothing and raises no alert.
    EXPECT_TRUE(alerts().isEmpty());

    // Releases the held request with code 0 and the broken list as its data.
    http.releaseHanging(QJsonObject{{"code", 0}, {"data", broken}});
    ASSERT_TRUE(waitForRequest(QStringLiteral("300101")));
    flush();
    // The grid drops to zero pages, the indicator hides, and an empty list replaces the ten stored
    // ones.
    EXPECT_EQ(home->CollectionView()->pageCount(), 0);
    EXPECT_FALSE(home->pageController()->isVisibleTo(home));
    EXPECT_EQ(UserDefaultsUtils::valueWithKey("items"), QJsonValue(QJsonArray()));
}

TEST_F(RegionHomeViewControllerTest, ShowingTheHomeRemovesTheChosenHospital)
{
    // The department is stored as well, to show that only the hospital keys are removed.
    UserDefaultsUtils::saveWithDic(
        QJsonObject{{"selectHosId", "1001"}, {"selectHosName", "市一医院"}, {"selectDeptName", "内科"}});
    start();
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("selectHosId").isString());
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("selectHosName").isString());
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectDeptName"), QStringLiteral("内科"));

    // Coming back from a feature removes it again.
    stack->pushViewController(new ViewController, false);
    // A hospital chosen while another screen is on top is removed when the home shows again.
    UserDefaultsUtils::saveWithDic(QJsonObject{{"selectHosId", "1002"}, {"selectHosName", "市中医院"}});
    stack->popViewControllerAnimated(false);
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("selectHosId").isString());
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("selectHosName").isString());
}

TEST_F(RegionHomeViewControllerTest, TappedTilesOpenThroughTheRegionTable)
{
    // The fake news screen keeps its fuctionCode property for the check below.
    registerFakeScreen(QStringLiteral("HospitalNewsViewController"), {QStringLiteral("fuctionCode")});
    registerFakeScreen(QStringLiteral("SingleHosMyRegistrationViewController"));
    http.clearScript();
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("100108"), QJsonArray());
    http.answerData(QStringLiteral("300101"), QJsonObject{{"divisionName", "示范市"}, {"list", QJsonArray()}});
    // Five tiles: the guide, my registrations, a screen not built yet, news, and a closed tile
    // with openFlag 1.
    http.answerData(QStringLiteral("300106"),
                    QJsonArray{tileRecord("IOSXT003", "0", "1", "医院导航"), tileRecord("IOSXT013"),
                               tileRecord("IOSXT002"), tileRecord("IOSXT004", "0", "1", "医院新闻"),
                               tileRecord("IOSXT001", "1")});
    http.answerData(QStringLiteral("300105"), QJsonObject{{"rowCount", "0"}, {"hosList", QJsonArray()}});
    StatisticsClient::shared().startWithAppKey(QStringLiteral("test"));
    // Records from earlier runs are cleared, so the event list below holds only this test's
    // events.
    StatisticsClient::shared().clearRecords();
    start();

    // Slots on page 0: 0 = tile 1, 3 = tile 2, 6 = tile 3, 1 = tile 4, 4 = tile 5.
    tapCell(0, 0); // hospital guide through the hospital choice, with its own title
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ChooseHospitalViewController *>(top()); }));
    auto *choose = qobject_cast<ChooseHospitalViewController *>(top());
    EXPECT_EQ(choose->fromTag(), HospitalChoice::FromTag::HospitalGuide);
    // The choice screen takes the stored region name as its title.
    EXPECT_EQ(choose->title(), QStringLiteral("示范市"));
    stack->popViewControllerAnimated(false);
    flush();

    tapCell(0, 1); // news with its code and the tile's title
    ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == QLatin1String("HospitalNewsViewController"); }));
    // The news screen takes the tile's title rather than its code.
    EXPECT_EQ(top()->title(), QStringLiteral("医院新闻"));
    EXPECT_EQ(top()->property("fuctionCode").toString(), QStringLiteral("IOSXT004"));
    stack->popViewControllerAnimated(false);
    flush();

    tapCell(0, 6); // a screen not built yet: the message, no sign-in
    flush();
    // The same alert is raised here for an unbuilt screen and below for a closed tile.
    EXPECT_EQ(alerts(), QStringList{"|暂无数据"});
    EXPECT_FALSE(presentedRoot());
    closeAlerts();

    tapCell(0, 4); // closed tile: the message, and still the statistics event
    flush();
    EXPECT_EQ(alerts(), QStringList{"|暂无数据"});
    closeAlerts();
    QStringList events;
    for (const StatisticsClient::Record &record : StatisticsClient::shared().records())
        events << record.name + QLatin1Char(' ') + record.label;
    // Exactly two events are logged across the taps, both named homeRegisterStart, with different
    // labels.
    EXPECT_EQ(events, (QStringList{"homeRegisterStart 智能导诊到挂号须知页面(event)",
                                   "homeRegisterStart 手机挂号到挂号须知页面(event)"}));

    // Page 0 holds five tiles in slots 0, 3, 6, 1 and 4, so slot 7, where a sixth tile would go,
    // is filler.
    tapCell(0, 7); // a filler slot: nothing
    flush();
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(top(), home.data());

    tapCell(0, 3); // my registrations without a signed-in user: sign-in, no delegate
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NewLoginViewController *>(presentedRoot()); }));
    // Opened from a tile, the sign-in screen has no delegate set.
    EXPECT_EQ(qobject_cast<NewLoginViewController *>(presentedRoot())->delegate(), nullptr);
}

TEST_F(RegionHomeViewControllerTest, ShortcutsNeedSignInThenOpenTheirScreens)
{
    registerFakeScreen(QStringLiteral("NewInputViewController"), {QStringLiteral("singleHosOrArea")});
    start();
    // Without a psnId the shortcut presents sign-in instead of its screen.
    home->findChild<QPushButton *>(QStringLiteral("MyReportBtn"))->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NewLoginViewController *>(presentedRoot()); }));
    // Sign-in is dismissed so the next click starts again from the home.
    stack->dismissViewControllerAnimated(false);
    flush();

    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    home->findChild<QPushButton *>(QStringLiteral("MyReportBtn"))->click();
    ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == QLatin1String("NewInputViewController"); }));
    EXPECT_EQ(top()->title(), QStringLiteral("我的报告"));
    // The isValid check below shows the property was really set to 0, since an absent property
    // also reads as 0.
    EXPECT_EQ(top()->property("singleHosOrArea").toInt(), 0);
    EXPECT_TRUE(top()->property("singleHosOrArea").isValid());
}

TEST_F(RegionHomeViewControllerTest, BannersOpenOnlyWebLinks)
{
    http.clearScript();
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("100108"), QJsonArray());
    http.answerData(QStringLiteral("300106"), QJsonArray());
    http.answerData(
        QStringLiteral("300101"),
        QJsonObject{
            {"list", QJsonArray{QJsonObject{{"attachmentPath", ""}, {"href", "https://example.org/a"}},
                                QJsonObject{{"href", "javascript:alert(1)"}}, QJsonObject{{"attachmentPath", ""}}}}});
    UserDefaultsUtils::saveValue(QStringLiteral("旧地区"), QStringLiteral("divisionName"));
    start();
    flush();
    BannerCarousel *carousel = home->cycleBannerView();
    // All three banners are kept, even those without a usable link.
    ASSERT_EQ(carousel->itemCount(), 3);
    for (int i = 0; i < 3; ++i)
        carousel->selectItemAtIndex(i);
    // Only the https link is opened; the javascript: link and the banner without an href open
    // nothing.
    EXPECT_EQ(opened, QStringList{"https://example.org/a"});
    // An answer without a region name removes the stored one.
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("divisionName").isString());
    // Without a region name, the hospital list title falls back to its default.
    EXPECT_EQ(ChooseHospitalViewController::listTitle(), QStringLiteral("医院列表"));
}

TEST_P(RegionHomeConsentTest, AsksOnlyASignedInNamedUserWhoseAgreementChanged)
{
    const RegionHomeConsent &c = GetParam();
    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    // With no name stored, the agreement request is skipped entirely.
    if (c.realName)
        UserDefaultsUtils::saveValue(QStringLiteral("张三"), QStringLiteral("UserRealName"));
    http.clearScript(); // in place of the fixture's answers
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("100108"), QJsonArray());
    http.answerData(QStringLiteral("300106"), QJsonArray());
    http.answerData(QStringLiteral("300101"), QJsonObject{{"list", QJsonArray()}});
    if (c.failure)
        http.answer(QStringLiteral("100228"), QJsonObject{{"code", 1}, {"messageOut", "协议查询失败"}});
    else
        http.answerData(QStringLiteral("100228"), c.answer);
    start();
    flush();
    // 100228 goes out only when a name is stored.
    EXPECT_EQ(http.count("100228"), c.realName ? 1 : 0);
    EXPECT_EQ(qobject_cast<NewProtocolViewController *>(presentedRoot()) != nullptr, c.consent)
        << QJsonDocument(c.answer.toObject()).toJson().toStdString();
    QStringList expected;
    for (const QString &alert : c.alerts)
        expected << BundleInfo::displayName() + alert;
    EXPECT_EQ(alerts(), expected);
}

// ifUpdateVersion "1" brings up no agreement screen; "0", a missing key and the number 0 all
// present it; a failure raises an alert with the answer's message instead.
INSTANTIATE_TEST_SUITE_P(
    Answers, RegionHomeConsentTest,
    ::testing::Values(RegionHomeConsent{false, QJsonObject{{"ifUpdateVersion", "0"}}, false, false, {}},
                      RegionHomeConsent{true, QJsonObject{{"ifUpdateVersion", "1"}}, false, false, {}},
                      RegionHomeConsent{true, QJsonObject{{"ifUpdateVersion", "0"}}, false, true, {}},
                      // missing counts as 0
                      RegionHomeConsent{true, QJsonObject{}, false, true, {}},
                      RegionHomeConsent{true, QJsonObject{{"ifUpdateVersion", 0}}, false, true, {}},
                      RegionHomeConsent{true, QJsonValue(), true, false, {QStringLiteral("|协议查询失败")}}));

TEST_F(RegionHomeViewControllerTest, RefusedAgreementSignsOutAndAsksForSignIn)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1"},
                                               {"idCard", "110"},
                                               {"UserRealName", "张三"},
                                               {"userPhone", "138"},
                                               {"selectDeptName", "内科"}});
    start();
    // Called directly, as the agreement screen would call it on refusal.
    home->newProtocolDisagreeThenLogout();
    // The four keys of the signed-in user are removed while the department stays.
    for (const char *key : {"psnId", "idCard", "UserRealName", "userPhone"})
        EXPECT_FALSE(UserDefaultsUtils::valueWithKey(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectDeptName"), QStringLiteral("内科"));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NewLoginViewController *>(presentedRoot()); }));
}

TEST_F(RegionHomeViewControllerTest, WithoutTheServiceAnEmptyGridSaysSoAndLoadsAgainFromWhereItStopped)
{
    struct Case
    {
        const char *name;
        const char *failing;
        QStringList resent; // after "重新加载"
    };
    // Each case fails one start request and lists the requests that the reload sends.
    const Case cases[] = {
        {"condition lists", "100108", {"100108", "300106", "300101"}},
        {"tile list", "300106", {"300106", "300101"}},
    };
    // The start's answers; the failing one is not carried.
    const auto script = [this](const char *failing) {
        // Each call rebuilds the script from scratch.
        http.clearScript();
        const QList<QPair<QString, QJsonValue>> answers{
            {"10010701", QJsonObject{{"list", QJsonArray()}}},
            {"100108", QJsonArray{QJsonObject{{"code", "SEX"}, {"terms", QJsonArray()}}}},
            {"300106", numberedTiles(3)},
            {"300101", QJsonObject{{"divisionName", "示范市"}, {"list", QJsonArray()}}}};
        for (const auto &[code, data] : answers) {
            // The failing code is scripted to fail instead of answering.
            if (failing && code == QLatin1String(failing))
                http.fail(code);
            else
                http.answerData(code, data);
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Requests are cleared so the wait and the funcodes check see only this case's traffic.
        http.clearRequests();
        script(c.failing);
        // 300101 is never reached while a request fails, so the start does not wait for it.
        start(false);
        ASSERT_TRUE(waitForRequest(QLatin1String(c.failing)));
        flush();
        ASSERT_TRUE(home->loadFailedView()->isVisible());
        EXPECT_EQ(home->loadFailedView()->findChild<QLabel *>()->text(), QStringLiteral("加载失败，请检查网络后重试"));
        EXPECT_EQ(home->reloadButton()->text(), QStringLiteral("重新加载"));
        // With nothing stored and nothing answered, the grid is empty, and that is when the
        // failure view shows.
        EXPECT_TRUE(home->collectionArray().isEmpty());

        // The service is back.
        script(nullptr);
        http.clearRequests();
        // The reload resumes at the request that failed; 10010701, already answered, is not sent
        // again.
        tapInWindow(home->reloadButton());
        ASSERT_TRUE(waitForRequest(QStringLiteral("300101")));
        flush();
        EXPECT_EQ(http.funcodes(), c.resent);
        EXPECT_FALSE(home->loadFailedView()->isVisible());
        EXPECT_EQ(home->collectionArray().size(), 3);
        // The stored tiles are removed so the next case starts with an empty grid and can show the
        // failure view.
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("items"));
    }
}

// A home opened without the service comes back with it: shown again, it
// goes on with its start, so the tiles and banners of the answer arrive.
TEST_F(RegionHomeViewControllerTest, AHomeStartedWithoutTheServiceComesBackWhenShownAgain)
{
    // Two tiles are stored before the start.
    UserDefaultsUtils::saveValue(SingleHospitalFunc::archive(HospitalFunction::from(numberedTiles(2))->list),
                                 QStringLiteral("items"));
    http.clearScript();
    // Every request without a scripted answer fails as if the service could not be reached.
    http.failOthers(QtHttpClient::CannotConnectCode);
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100108")));
    flush();
    EXPECT_TRUE(home->arrayBanners().isEmpty());
    // The stored tiles stay while the start fails.
    EXPECT_EQ(home->collectionArray().size(), 2);
    EXPECT_TRUE(toasts().isEmpty()) << "a start the user did not ask for says nothing";

    // Shown again while the service is still out of reach: asked again, quietly.
    http.clearRequests();
    // Pushing and popping a screen shows the home again, which runs its stalled start once more.
    stack->pushViewController(new ViewController, false);
    stack->popViewControllerAnimated(false);
    flush();
    EXPECT_TRUE(http.funcodes().contains(QStringLiteral("100108")));
    EXPECT_TRUE(toasts().isEmpty());
    // No failure view is shown either.
    EXPECT_EQ(home->shownLoadFailedView(), nullptr);

    // The service is back.
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    // The answers scripted now take over for the start's requests, in place of the blanket
    // failure.
    http.answerData(QStringLiteral("100108"), QJsonArray{QJsonObject{{"code", "SEX"}, {"terms", QJsonArray()}}});
    http.answerData(QStringLiteral("300106"), numberedTiles(3));
    http.answerData(
        QStringLiteral("300101"),
        QJsonObject{{"divisionName", "示范市"},
                    {"list", QJsonArray{QJsonObject{{"attachmentPath", ""}, {"href", "https://example.org/a"}}}}});
    http.clearRequests();
    stack->pushViewController(new ViewController, false);
    stack->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("300101")));
    flush();
    // The three answered tiles replace the two stored ones, and the single banner arrives.
    EXPECT_EQ(home->collectionArray().size(), 3);
    EXPECT_EQ(home->arrayBanners().size(), 1);
}

TEST_F(RegionHomeViewControllerTest, StoredTilesStayUsableWhenTheServiceCannotBeReached)
{
    UserDefaultsUtils::saveValue(SingleHospitalFunc::archive(HospitalFunction::from(numberedTiles(2))->list),
                                 QStringLiteral("items"));
    http.clearScript();
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.fail(QStringLiteral("100108"));
    start(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100108")));
    flush();
    EXPECT_EQ(home->collectionArray().size(), 2);
    // With stored tiles the failure view stays hidden even though 100108 failed.
    EXPECT_FALSE(home->loadFailedView()->isVisible());
    // Drawn too, not only kept: a grid of blank tiles would say neither.
    QStringList shown;
    // kTilesPerPage limits the scan to the first page.
    for (int item = 0; item < TilePageLayout::kTilesPerPage; ++item)
        if (HomeCollectionViewCell *cell = home->cellAt(0, item); cell && !cell->labelTitle()->text().isEmpty())
            shown << cell->labelTitle()->text();
    shown.sort();
    // Sorting makes the check ignore which slots hold the titles.
    EXPECT_EQ(shown, (QStringList{"T1", "T2"}));
}
