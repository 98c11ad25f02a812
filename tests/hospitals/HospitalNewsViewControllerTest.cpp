/*
 * Drives HospitalNewsViewController through the screen-test harness with scripted HTTP answers.
 * Each test queues answers for the type-list request (100401) and the bulletin request (100403),
 * opens the screen on a navigation stack, waits for the requests and flushes pending work. It then
 * checks the tab strip, the bulletin lists cached per type, the banner, the table and any detail
 * screen pushed. Scripted answers are used in the order they were queued, so a test's answer order
 * decides which request gets which answer, whatever type that request was for. argsOf() reads only
 * the newest request with a function code, so checks after a tap see the request that tap caused.
 */
#include "HospitalsScreenTest.h"

#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/BulletinDetailViewController.h"
#include "hospitals/BulletinTableViewCell.h"
#include "hospitals/models/FunctionTileTable.h"
#include "hospitals/HospitalNewsViewController.h"
#include "hospitals/models/SingleHospitalFunc.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebPage.h"

#include <QListView>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Builds one bulletin in the shape the server sends, with every field the screen needs to decode
// it. place decides banner or list: in the first test the place-0 item goes to the banner and the
// items with places 1 and 2 go to the list.
QJsonObject newsItem(const char *id, int place, const char *title = "标题")
{
    QJsonObject out{{"content", "<p>正文</p>"},          {"place", place}, {"source", "院办"},
                    {"title", QString::fromUtf8(title)}, {"titleImg", ""}, {"sort", "1"}};
    // A null id leaves the bulletinId key out entirely rather than sending an empty value. The
    // detail test relies on this for its rows and banners without an id.
    if (id)
        out.insert("bulletinId", QLatin1String(id));
    return out;
}

// Wraps (typeId, typeName) pairs in the typeList of the type-list answer, keeping their order,
// which becomes the tab order. An empty initializer list gives a typeList with no entries.
QJsonObject newsTypes(std::initializer_list<std::pair<const char *, const char *>> types)
{
    QJsonArray list;
    for (const auto &[id, name] : types)
        list.append(QJsonObject{{"typeId", QLatin1String(id)}, {"typeName", QString::fromUtf8(name)}});
    return QJsonObject{{"typeList", list}};
}

// Wraps bulletin objects in the titleList carried by the bulletin answer; the array is passed
// through as given.
QJsonObject newsTitles(const QJsonArray &items)
{
    return QJsonObject{{"titleList", items}};
}

// Adds a fake detail screen and helpers to HospitalsScreenTest for opening the news screen and
// reading request arguments.
class HospitalNewsTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // Puts a fake in place of BulletinDetailViewController that keeps the bulletinId and type
        // it is opened with, which the detail test reads back as properties of the top controller.
        registerFakeScreen(QStringLiteral("BulletinDetailViewController"),
                           {QStringLiteral("bulletinId"), QStringLiteral("type")});
    }

    // Pushes the news screen without animation above a plain root controller, so the stack always
    // has a known controller under it. An empty function code leaves setFuctionCode uncalled,
    // which the health-news test contrasts with IOSXT025.
    HospitalNewsViewController *open(const QString &functionCode = QString())
    {
        auto *news = new HospitalNewsViewController;
        if (!functionCode.isEmpty())
            news->setFuctionCode(functionCode);
        auto *root = new ViewController;
        showInStack(root);
        stack->pushViewController(news, false);
        return news;
    }

    // Arguments of the most recent request with this function code, so after a tab tap it gives
    // that tap's request, not the first one.
    QJsonObject argsOf(const QString &funcode) { return http.last(funcode).args(); }

    // The argument object each request is expected to carry: the fixed sysCode plus the hospital
    // id and type id under test. An empty hosId is what the screen sends when it uses no hospital.
    static QJsonObject expected(const char *hosId, const char *typeId)
    {
        return QJsonObject{{"sysCode", "5830264"}, {"hosId", QLatin1String(hosId)}, {"typeId", QLatin1String(typeId)}};
    }
};

// The types, then the first type's bulletins with the same arguments; placed
// items go to the banner, the others to the list, in answer order.
TEST_F(HospitalNewsTest, AsksTypesThenTheFirstTypesBulletins)
{
    // The hospital is saved before the screen opens, because both first requests are expected to
    // carry it.
    UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    http.answerData("100403",
                    newsTitles({newsItem("7", 1, "甲"), newsItem("8", 0, "横幅"), newsItem(nullptr, 2, "乙")}));
    HospitalNewsViewController *news = open();
    // The progress indicator is already up before any answer is processed, and must be gone once
    // the flush has handled both answers.
    EXPECT_TRUE(busy(news));
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    // Types are asked for with type id 20, then bulletins for the first returned type, 21, with
    // the same hospital.
    EXPECT_EQ(argsOf("100401"), expected("1001", "20"));
    EXPECT_EQ(argsOf("100403"), expected("1001", "21"));
    EXPECT_FALSE(busy(news));

    ASSERT_EQ(news->topView()->count(), 2);
    EXPECT_EQ(news->topView()->button(1)->text(), QStringLiteral("医院公告"));
    EXPECT_EQ(news->topView()->currentIndex(), 0);
    EXPECT_EQ(news->currentChoosen(), 21);
    // Of the three items only "甲" (place 1) and "乙" (place 2) reach the list, in answer order. The
    // place-0 item becomes the single banner item.
    ASSERT_EQ(news->tableCellData().size(), 2);
    EXPECT_EQ(news->tableCellData().at(0).title, QStringLiteral("甲"));
    EXPECT_EQ(news->tableCellData().at(1).title, QStringLiteral("乙"));
    EXPECT_EQ(news->banner()->itemCount(), 1);
    EXPECT_FALSE(news->banner()->pageControl()->isVisible()) << "one banner item shows no page dots";
    EXPECT_EQ(news->table()->model()->rowCount(), 2);
}

// A loaded tab is shown from the cache; an unloaded one is asked once per tap.
TEST_F(HospitalNewsTest, TabTapsAskOnlyForTypesNotLoaded)
{
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    // Scripted answers go in order, one per request.
    http.answerData("100403", newsTitles({newsItem("7", 1, "动态")}));
    http.answerData("100403", newsTitles({newsItem("9", 1, "公告一"), newsItem("10", 1, "公告二")}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    EXPECT_EQ(argsOf("100401"), expected("", "20")) << "no hospital chosen: empty text";

    // The second tab is not loaded yet, so tapping it sends one request for type 22 and fills the
    // list with its two bulletins.
    tap(news->topView()->button(1));
    flush();
    EXPECT_EQ(http.count("100403"), 2);
    EXPECT_EQ(argsOf("100403"), expected("", "22"));
    EXPECT_EQ(news->currentChoosen(), 22);
    EXPECT_EQ(news->tableCellData().size(), 2);

    // Leaving for the cached first type and coming back, then tapping the chosen tab again, must
    // send no request.
    tap(news->topView()->button(0));
    tap(news->topView()->button(1));
    tap(news->topView()->button(1));
    flush();
    EXPECT_EQ(http.count("100403"), 2) << "both types come from the cache";
    ASSERT_EQ(news->tableCellData().size(), 2);
    EXPECT_EQ(news->tableCellData().first().title, QStringLiteral("公告一"));
    EXPECT_EQ(news->topView()->currentIndex(), 1);
    // The selection mark starts at the second tab: index 1 times kFixedTabWidth.
    EXPECT_EQ(news->topView()->markRect().x(), TabStrip::kFixedTabWidth);
}

// Each type's list starts at its top, whether it is asked for or shown from
// the cache, wherever the list of the last type was left.
TEST_F(HospitalNewsTest, EachTypeStartsAtTheTopOfItsList)
{
    // Thirty items make each list taller than the window, so the scroll bar has a range that must
    // be reset.
    auto many = [](const char *firstId) {
        QJsonArray items;
        for (int i = 0; i < 30; ++i)
            items.append(newsItem(firstId, 1, "标题"));
        return newsTitles(items);
    };
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    http.answerData("100403", many("7"));
    http.answerData("100403", many("9"));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    QScrollBar *bar = news->table()->listView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list is longer than the window";

    // Tabs 1, 0, 1: the first tap asks for type 22 and the other two show cached lists. Each time
    // the list is first scrolled to its bottom, and after the tap it must be back at 0.
    for (int tab : {1, 0, 1}) {
        SCOPED_TRACE(tab);
        bar->setValue(bar->maximum());
        tapInWindow(news->topView()->button(tab));
        flush();
        EXPECT_EQ(news->topView()->currentIndex(), tab);
        EXPECT_EQ(bar->value(), 0);
    }
    // Only the open and the first tap on tab 1 send bulletin requests.
    EXPECT_EQ(http.count("100403"), 2);
}

// An answer for a type the user has left lands nowhere: neither on the list
// nor in that type's cache, which asks again when its tab is chosen.
TEST_F(HospitalNewsTest, ALateAnswerOfATypeLeftLandsNowhere)
{
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    // The first bulletin request, for type 21, is held open; the next one, for type 22, is
    // answered at once.
    http.hang("100403");
    http.answerData("100403", newsTitles({newsItem("9", 1, "公告")}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    tap(news->topView()->button(1));
    flush();
    ASSERT_EQ(news->tableCellData().size(), 1);
    EXPECT_EQ(news->tableCellData().first().title, QStringLiteral("公告"));

    // The held type-21 request now completes with code 0 while type 22 is chosen.
    http.releaseHanging(QJsonObject{{"code", 0}, {"data", newsTitles({newsItem("7", 1, "迟到的动态")})}});
    flush();
    EXPECT_EQ(news->tableCellData().first().title, QStringLiteral("公告")) << "the chosen type stays on show";
    // Drops any answers still queued, so the next request gets only the answer below.
    http.clearScript();
    http.answerData("100403", newsTitles({newsItem("8", 1, "新的动态")}));
    tap(news->topView()->button(0));
    flush();
    // Three requests: the held one, the one for type 22, and a new one for type 21, since the late
    // answer was not stored.
    EXPECT_EQ(http.count("100403"), 3) << "the late answer filled no cache";
    ASSERT_EQ(news->tableCellData().size(), 1);
    EXPECT_EQ(news->tableCellData().first().title, QStringLiteral("新的动态"));
}

// The health-news tile asks its parent type without a hospital; later taps
// send the chosen hospital.
TEST_F(HospitalNewsTest, HealthNewsTileAsksWithoutAHospital)
{
    UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    http.answerData("100401", newsTypes({{"61", "健康资讯"}, {"62", "养生保健"}}));
    http.answerData("100403", newsTitles({}));
    // IOSXT025 makes the first requests go without the saved hospital, and the types asked for are
    // those under 59.
    HospitalNewsViewController *news = open(QStringLiteral("IOSXT025"));
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    EXPECT_EQ(argsOf("100401"), expected("", "59"));
    EXPECT_EQ(argsOf("100403"), expected("", "61"));
    tap(news->topView()->button(1));
    // The second argument waits for a second bulletin request. That request, from a tab tap,
    // carries the saved hospital 1001 with type 62.
    ASSERT_TRUE(waitForRequest("100403", 2));
    EXPECT_EQ(argsOf("100403"), expected("1001", "62"));
}

// Failures and empty answers: nothing more is asked, the table keeps its
// empty banner, and a type whose answer failed is asked again on its tab.
TEST_F(HospitalNewsTest, AnEmptyTypeListAsksNothingMore)
{
    // An empty typeList yields no tabs.
    http.answerData("100401", newsTypes({}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100401"));
    flush();
    EXPECT_EQ(news->topView()->count(), 0);
    // With no type there is no first type to ask for, so no bulletin request is ever sent.
    EXPECT_FALSE(http.funcodes().contains("100403"));
    EXPECT_EQ(news->banner()->itemCount(), 0);
    EXPECT_EQ(news->table()->model()->rowCount(), 0);
    EXPECT_FALSE(busy(news));
}

TEST_F(HospitalNewsTest, AFailedTypeIsAskedAgain)
{
    http.answerData("100401", newsTypes({{"21", "医院动态"}}));
    // The first bulletin request fails; the one after it gets a single item.
    http.fail("100403");
    http.answerData("100403", newsTitles({newsItem("7", 1)}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    EXPECT_FALSE(busy(news));
    EXPECT_TRUE(toasts().isEmpty()) << "a failed load stays silent";
    EXPECT_TRUE(news->tableCellData().isEmpty());
    // Tapping the already chosen tab asks again, because the failed type was never cached.
    tap(news->topView()->button(0));
    flush();
    EXPECT_EQ(http.count("100403"), 2);
    EXPECT_EQ(news->tableCellData().size(), 1);
}

// Types that got no answer leave the failure view over the screen, strip and
// all; its "重新加载" asks for them again.
TEST_F(HospitalNewsTest, TypesWithoutAnAnswerShowTheFailureViewAndReload)
{
    // The first type-list request fails; the reload gets one type, whose bulletins follow.
    http.fail("100401");
    http.answerData("100401", newsTypes({{"21", "医院动态"}}));
    http.answerData("100403", newsTitles({newsItem("7", 1)}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100401"));
    flush();
    LoadFailedView *failed = news->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);
    // The failure view spans the tab strip, which has no buttons yet.
    EXPECT_TRUE(failed->geometry().contains(news->topView()->geometry())) << "the empty strip is covered";
    EXPECT_FALSE(busy(news));
    EXPECT_FALSE(http.funcodes().contains("100403"));

    // Reload asks for the types again and then for the first type's bulletins, after which the
    // failure view is gone.
    tapInWindow(failed->reloadButton());
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    EXPECT_EQ(news->shownLoadFailedView(), nullptr);
    EXPECT_EQ(news->topView()->count(), 1);
    EXPECT_EQ(news->tableCellData().size(), 1);
}

// A type's list that got no answer says so in the list, not "暂无数据"; its
// "重新加载" asks for that type again, and a type already answered shows
// without it.
TEST_F(HospitalNewsTest, ATypeListWithoutAnAnswerShowsTheFailureViewInTheList)
{
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    // Answers go by order, not by type: the first-type request receives 公告, the second-type
    // request fails, and its retry receives 动态.
    http.answerData("100403", newsTitles({newsItem("9", 1, "公告")}));
    http.fail("100403");
    http.answerData("100403", newsTitles({newsItem("7", 1, "动态")}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    tap(news->topView()->button(1));
    ASSERT_TRUE(waitForRequest("100403", 2));
    flush();
    TableView *table = news->table();
    ASSERT_TRUE(table->isLoadFailedShown());
    EXPECT_FALSE(table->isEmptyStateShown());
    EXPECT_EQ(news->shownLoadFailedView(), nullptr) << "the strip stays usable";

    // Back on the answered type, the list's failure view is hidden and the cached list shows.
    tap(news->topView()->button(0));
    flush();
    EXPECT_FALSE(table->isLoadFailedShown());
    EXPECT_EQ(news->tableCellData().first().title, QStringLiteral("公告"));
    tap(news->topView()->button(1));
    flush();
    EXPECT_EQ(http.count("100403"), 3) << "the type without an answer is asked again";
    EXPECT_FALSE(table->isLoadFailedShown());
    EXPECT_EQ(news->tableCellData().first().title, QStringLiteral("动态"));
}

// The list's "重新加载" asks again for the type on show.
TEST_F(HospitalNewsTest, TheListsReloadAsksForTheTypeOnShow)
{
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    // The open's bulletin request fails, so the list starts on its failure view; the reload gets
    // 动态.
    http.fail("100403");
    http.answerData("100403", newsTitles({newsItem("7", 1, "动态")}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    ASSERT_TRUE(news->table()->isLoadFailedShown());
    tapInWindow(news->table()->loadFailedView()->reloadButton());
    ASSERT_TRUE(waitForRequest("100403", 2));
    flush();
    // The reload repeats the request for the type on show, 21, with the same empty hospital.
    EXPECT_EQ(argsOf("100403"), expected("", "21"));
    EXPECT_FALSE(news->table()->isLoadFailedShown());
    EXPECT_EQ(news->tableCellData().size(), 1);
}

// A bulletin missing a required field empties its type, which counts as loaded.
TEST_F(HospitalNewsTest, AnAnswerThatDecodesToNothingIsAnEmptyType)
{
    // An item with its sort field removed. One such item in the answer makes the whole type decode
    // to no bulletins.
    QJsonObject broken = newsItem("8", 1);
    broken.remove("sort");
    http.answerData("100401", newsTypes({{"21", "医院动态"}, {"22", "医院公告"}}));
    http.answerData("100403", newsTitles({newsItem("7", 1), broken}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    EXPECT_TRUE(news->tableCellData().isEmpty());
    // Tapping the chosen tab sends nothing, because an answer that decoded to nothing still counts
    // as loaded.
    tap(news->topView()->button(0));
    flush();
    EXPECT_EQ(http.count("100403"), 1);
}

// A list row opens the detail with its id (0 without one) and the chosen
// type; a banner item without an id does not react.
TEST_F(HospitalNewsTest, RowsAndBannersOpenTheDetail)
{
    http.answerData("100401", newsTypes({{"21", "医院动态"}}));
    // Two list items with place 1 (id 31, then none) and two banner items with place 0 (none, then
    // 44).
    http.answerData("100403",
                    newsTitles({newsItem("31", 1), newsItem(nullptr, 1), newsItem(nullptr, 0), newsItem("44", 0)}));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    ASSERT_EQ(news->banner()->itemCount(), 2);
    // Two banner items show the page dots, unlike the single item of the first test.
    EXPECT_TRUE(news->banner()->pageControl()->isVisible());

    // Banner item 0 has no id, so selecting it must leave the news screen on top.
    news->banner()->selectItemAtIndex(0);
    flush();
    EXPECT_EQ(top(), news) << "a banner item without an id does nothing";

    struct Case
    {
        std::function<void()> act;
        int id;
    };
    // Each case opens the detail screen, checks the fake's properties and pops back, so the next
    // case starts again from the news screen.
    const Case cases[] = {
        {[&] { news->banner()->selectItemAtIndex(1); }, 44},
        {[&] { news->didSelectRow(0); }, 31},
        {[&] { news->didSelectRow(1); }, 0},
    };
    for (const Case &c : cases) {
        c.act();
        flush();
        ViewController *detail = top();
        ASSERT_NE(detail, news);
        EXPECT_EQ(detail->property("bulletinId").toInt(), c.id);
        EXPECT_EQ(detail->property("type").toInt(), 21);
        stack->popViewControllerAnimated(false);
        flush();
    }
}

// A row's day is its item's time in Shanghai; an item without a readable
// time shows no day, never 1970's.
TEST_F(HospitalNewsTest, ARowWithoutAReadableTimeShowsNoDay)
{
    // Each row gets one form of createTime. The two readable ones are one millisecond apart and
    // fall on consecutive days in the expected output. Every unreadable form, including a missing
    // key, must give an empty day.
    const struct
    {
        const char *name;
        QJsonValue createTime; // undefined: not sent
        const char *day;
    } cases[] = {
        {"a number", 1699977600000.0, "2023-11-15"},
        {"a text", "1699977599999", "2023-11-14"},
        {"not sent", QJsonValue(QJsonValue::Undefined), ""},
        {"empty", "", ""},
        {"a word", "abc", ""},
        {"free", "免费", ""},
        {"not a number", "NaN", ""},
        {"too large", "1e400", ""},
        {"with a unit", " 7元", ""},
    };
    QJsonArray items;
    for (const auto &c : cases) {
        QJsonObject item = newsItem("7", 1, c.name);
        // An undefined value leaves the key out, which is a different case from sending an empty
        // string.
        if (!c.createTime.isUndefined())
            item.insert("createTime", c.createTime);
        items.append(item);
    }
    http.answerData("100401", newsTypes({{"21", "医院动态"}}));
    http.answerData("100403", newsTitles(items));
    HospitalNewsViewController *news = open();
    ASSERT_TRUE(waitForRequest("100403"));
    flush();
    // Each case becomes one row in case order, so row i is checked against cases[i].
    ASSERT_EQ(news->table()->model()->rowCount(), int(std::size(cases)));
    for (int row = 0; row < int(std::size(cases)); ++row)
        EXPECT_EQ(news->table()->model()->index(row).data(BulletinTableViewCell::DayRole).toString(),
                  QString::fromUtf8(cases[row].day))
            << cases[row].name;
}

// The news tiles open this screen through the tile table with their title.
TEST_F(HospitalNewsTest, NewsTilesOpenTheScreen)
{
    // The type request is held open, so the opened screen goes no further than asking for its
    // types; only how it was created is checked.
    http.hang("100401");
    auto *root = new ViewController;
    showInStack(root);
    FunctionTileTable table(FunctionTileTable::Screen::SingleHospitalHome, {});
    SingleHospitalFunc tile;
    tile.functionCode = QStringLiteral("IOSXT025");
    tile.functionName = tile.functionTitle = QStringLiteral("健康资讯");
    tile.functionType = QStringLiteral("1");
    tile.openFlag = QStringLiteral("0");
    const FunctionTileTable::Tap signedIn{QStringLiteral("P1001"), QString(), {}};
    // The tile table decides what the tile opens, and TileOpener::perform carries that out from
    // root. The result must be the news screen with the tile's title and function code.
    ViewController *vc = TileOpener::perform(table.dispatch(tile, signedIn, TileOpener::screenExists), root, nullptr);
    auto *news = qobject_cast<HospitalNewsViewController *>(vc);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->title(), QStringLiteral("健康资讯"));
    EXPECT_EQ(news->fuctionCode(), QStringLiteral("IOSXT025"));
}

} // namespace
