// A new patient's home (no stored tiles) whose start or tile list the
// service refuses by a code is never blank: the tile area says so, in the
// refusal's words or its own, with "重新加载", which asks again; the home
// shown again asks again too, and once the service answers the tiles come.
// Where one call alone is refused, the tiles that come after it stay under
// the failure view, and only that call is asked again. A returning patient's
// stored tiles stay in sight over a refused parameter table, and a toast
// says the refusal; the home shown again asks for the table again.
#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/BaseHomeViewController.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/RegionHomeViewController.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

enum class Home { Region, SingleHospital };
// How the tiles come once the service answers.
enum class Then { Reload, ShownAgain };

struct HomeRefusal
{
    Home home;
    // This call is refused, and every one after it.
    const char *refused;
    // What the start, going on, asks again first: the region's tiles need
    // no parameters, so its start goes on from the condition lists.
    const char *askedAgain;
    bool words;
    Then then;
};

const QString kWords = QStringLiteral("医院系统升级中，暂停服务");

QJsonArray threeTiles()
{
    QJsonArray out;
    for (int i = 1; i <= 3; ++i) {
        const QString code = QStringLiteral("T%1").arg(i);
        out.append(QJsonObject{{"functionCode", code},
                               {"functionName", code},
                               {"functionTitle", code},
                               {"functionType", "1"},
                               {"openFlag", "0"}});
    }
    return out;
}

// A new patient's home, its start scripted call by call.
class HomeStart : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        BaseHomeViewController::setUpdateCheck({});
    }

    // The home's calls in the order its start makes them, each answered,
    // from refused on refused (nullptr: every one answered), or refused
    // alone when onlyIt.
    void script(Home which, const char *refused, bool words, bool onlyIt = false)
    {
        const bool single = which == Home::SingleHospital;
        QList<QPair<QString, QJsonValue>> answers{
            {"10010701", QJsonObject{{"list", QJsonArray()}}},
            {"100108", QJsonArray{QJsonObject{{"code", "SEX"}, {"terms", QJsonArray()}}}}};
        if (single)
            answers.append(
                {"300105",
                 QJsonObject{{"rowCount", "1"},
                             {"hosList", QJsonArray{hospital("1001", "示范市第一人民医院", "0", "0", "市一医院")}}}});
        answers.append({"300106", threeTiles()});
        if (single)
            answers.append({"100501", QJsonObject{{"list", QJsonArray()}}});
        else
            answers.append({"300101", QJsonObject{{"divisionName", "示范市"}}});
        QJsonObject refusal{{"code", 1}};
        if (words)
            refusal.insert("messageOut", kWords);
        http.clearScript();
        bool refusing = false;
        for (const auto &[code, data] : answers) {
            const bool it = refused && code == QLatin1String(refused);
            refusing = it || (refusing && !onlyIt);
            if (refusing)
                http.answer(code, refusal);
            else
                http.answerData(code, data);
        }
    }

    BaseHomeViewController *start(Home which)
    {
        if (which == Home::SingleHospital)
            home = new HomeViewController;
        else
            home = new RegionHomeViewController;
        showInStack(home);
        flush();
        return home;
    }

    void showAgain()
    {
        stack->pushViewController(new ViewController, false);
        stack->popViewControllerAnimated(false);
        flush();
    }

    QPointer<BaseHomeViewController> home;
};

class HomeStartRefusedTest : public HomeStart, public ::testing::WithParamInterface<HomeRefusal>
{
protected:
    void script(const char *refused) { HomeStart::script(GetParam().home, refused, GetParam().words); }
    BaseHomeViewController *start() { return HomeStart::start(GetParam().home); }

    // The tile area says the refusal, with "重新加载", and no tile.
    void expectSaysSo(const char *when) const
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->collectionArray().isEmpty());
        ASSERT_TRUE(home->loadFailedView()->isVisible()) << "the tile area is blank";
        EXPECT_EQ(home->loadFailedView()->findChild<QLabel *>()->text(),
                  GetParam().words ? kWords : LoadFailedView::defaultText());
        EXPECT_TRUE(home->reloadButton()->isVisible());
        EXPECT_EQ(home->reloadButton()->text(), QStringLiteral("重新加载"));
    }
};

TEST_P(HomeStartRefusedTest, TheTileAreaSaysSoAndAsksAgainUntilTheTilesCome)
{
    const HomeRefusal &c = GetParam();
    const QString refused = QLatin1String(c.refused);
    const QString askedAgain = QLatin1String(c.askedAgain);
    ASSERT_FALSE(UserDefaultsUtils::valueWithKey(QStringLiteral("items")).isArray()) << "a new patient";
    script(c.refused);
    start();
    ASSERT_TRUE(http.funcodes().contains(refused));
    expectSaysSo("at the start");

    http.clearRequests();
    tapInWindow(home->reloadButton());
    flush();
    EXPECT_TRUE(http.funcodes().contains(refused)) << "重新加载 asks " << http.funcodes().join(u',').toStdString();
    EXPECT_LE(http.count(refused), 1);
    expectSaysSo("after 重新加载");

    http.clearRequests();
    showAgain();
    EXPECT_TRUE(http.funcodes().contains(askedAgain))
        << "shown again it asks " << http.funcodes().join(u',').toStdString();
    expectSaysSo("shown again");

    // The service answers.
    script(nullptr);
    http.clearRequests();
    if (c.then == Then::Reload) {
        tapInWindow(home->reloadButton());
        flush();
    } else {
        showAgain();
    }
    EXPECT_TRUE(http.funcodes().contains(QStringLiteral("300106"))) << http.funcodes().join(u',').toStdString();
    EXPECT_EQ(home->collectionArray().size(), 3);
    EXPECT_FALSE(home->loadFailedView()->isVisible());
}

std::vector<HomeRefusal> refusals()
{
    std::vector<HomeRefusal> out;
    const struct
    {
        Home home;
        const char *refused;
        const char *askedAgain;
    } starts[] = {
        {Home::Region, "10010701", "100108"},       {Home::Region, "100108", "100108"},
        {Home::Region, "300106", "300106"},         {Home::SingleHospital, "10010701", "10010701"},
        {Home::SingleHospital, "100108", "100108"}, {Home::SingleHospital, "300105", "300105"},
        {Home::SingleHospital, "300106", "300106"},
    };
    for (const auto &start : starts)
        for (bool words : {true, false})
            for (Then then : {Then::Reload, Then::ShownAgain})
                out.push_back({start.home, start.refused, start.askedAgain, words, then});
    return out;
}

std::string refusalName(const ::testing::TestParamInfo<HomeRefusal> &info)
{
    const HomeRefusal &c = info.param;
    return std::string(c.home == Home::Region ? "Region" : "SingleHospital") + "_" + c.refused
           + (c.words ? "_WithWords" : "_WithoutWords") + (c.then == Then::Reload ? "_Reloaded" : "_ShownAgain");
}

INSTANTIATE_TEST_SUITE_P(BothHomes, HomeStartRefusedTest, ::testing::ValuesIn(refusals()), refusalName);

// One call of the start refused alone: what comes after it (the tiles too)
// stays under the failure view, and only the refused call is asked again.
struct OneRefusal
{
    Home home;
    const char *refused;
    // What goes out once the service answers: the refused call, then what
    // the start had not got.
    QStringList sentOnceAnswered;
};

class HomeOneCallRefusedTest : public HomeStart, public ::testing::WithParamInterface<OneRefusal>
{
protected:
    // The failure view alone is in sight: no tile shows or takes a tap.
    void expectOnlyTheFailure(const char *when) const
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(home);
        ASSERT_TRUE(home->loadFailedView()->isVisible());
        EXPECT_EQ(home->loadFailedView()->findChild<QLabel *>()->text(), kWords);
        QWidget *window = home->window();
        QPushButton *reload = home->reloadButton();
        EXPECT_EQ(window->childAt(reload->mapTo(window, reload->rect().center())), reload)
            << "nothing lies over 重新加载";
        for (HomeCollectionViewCell *cell : home->findChildren<HomeCollectionViewCell *>())
            EXPECT_FALSE(cell->isVisible()) << "a tile in sight";
    }
};

TEST_P(HomeOneCallRefusedTest, OnlyTheFailureIsInSightAndOnlyWhatFailedIsAskedAgain)
{
    const OneRefusal &c = GetParam();
    const QStringList refused{QLatin1String(c.refused)};
    script(c.home, c.refused, true, true);
    start(c.home);
    expectOnlyTheFailure("at the start");

    // Tapped where a person taps it: 重新加载, not a tile under it.
    http.clearRequests();
    tapInWindow(home->reloadButton());
    flush();
    EXPECT_EQ(http.funcodes(), refused);
    EXPECT_EQ(top(), static_cast<ViewController *>(home.data())) << "the tap opened a screen";
    EXPECT_FALSE(presentedRoot()) << "the tap opened a sign-in";
    expectOnlyTheFailure("after 重新加载");

    http.clearRequests();
    showAgain();
    EXPECT_EQ(http.funcodes(), refused);
    expectOnlyTheFailure("shown again");

    script(c.home, nullptr, true);
    http.clearRequests();
    tapInWindow(home->reloadButton());
    flush();
    EXPECT_EQ(http.funcodes(), c.sentOnceAnswered);
    EXPECT_FALSE(home->loadFailedView()->isVisible());
    const QList<HomeCollectionViewCell *> cells = home->findChildren<HomeCollectionViewCell *>();
    EXPECT_TRUE(std::any_of(cells.cbegin(), cells.cend(), [](HomeCollectionViewCell *cell) {
        return cell->isVisible() && cell->labelTitle()->text() == QLatin1String("T1");
    })) << "the tiles are in sight";
}

INSTANTIATE_TEST_SUITE_P(
    BothHomes, HomeOneCallRefusedTest,
    ::testing::Values(OneRefusal{Home::Region, "10010701", {"10010701"}},
                      OneRefusal{Home::Region, "100108", {"100108", "300106", "300101"}},
                      OneRefusal{Home::Region, "300106", {"300106", "300101"}},
                      OneRefusal{Home::SingleHospital, "10010701", {"10010701"}},
                      OneRefusal{Home::SingleHospital, "100108", {"100108", "300105", "300106", "100501"}},
                      OneRefusal{Home::SingleHospital, "300105", {"300105", "300106", "100501"}},
                      OneRefusal{Home::SingleHospital, "300106", {"300106", "100501"}}),
    [](const ::testing::TestParamInfo<OneRefusal> &info) {
        return std::string(info.param.home == Home::Region ? "Region_" : "SingleHospital_") + info.param.refused;
    });

// The condition lists' refusal is said in a toast; said again after
// 重新加载, the toast lies clear of the button it came from.
class HomeRefusalToastTest : public HomeStart, public ::testing::WithParamInterface<Home>
{
};

TEST_P(HomeRefusalToastTest, ARefusalSaidAgainLiesClearOfTheReloadButtonItCameFrom)
{
    script(GetParam(), "100108", true, true);
    start(GetParam());
    ASSERT_TRUE(home->reloadButton()->isVisible());
    tapInWindow(home->reloadButton());
    flush();
    const QList<Toast *> toasts = home->findChildren<Toast *>();
    ASSERT_FALSE(toasts.isEmpty());
    ASSERT_EQ(toasts.last()->detailsLabelText(), kWords) << "said again";
    QWidget *window = home->window();
    QWidget *box = toasts.last()->findChild<QWidget *>(QStringLiteral("hudBox"));
    ASSERT_TRUE(box);
    QPushButton *reload = home->reloadButton();
    ASSERT_TRUE(reload->isVisible());
    const QRect button(reload->mapTo(window, QPoint(0, 0)), reload->size());
    const QRect message(box->mapTo(window, QPoint(0, 0)), box->size());
    EXPECT_FALSE(message.intersects(button)) << "the toast covers 重新加载";
    EXPECT_TRUE(window->rect().contains(message)) << "the toast is in the window";
}

INSTANTIATE_TEST_SUITE_P(BothHomes, HomeRefusalToastTest, ::testing::Values(Home::Region, Home::SingleHospital),
                         [](const ::testing::TestParamInfo<Home> &info) {
                             return std::string(info.param == Home::Region ? "Region" : "SingleHospital");
                         });

// A returning patient, the tiles stored, whose parameter table alone the
// service refuses, with words or without.
class HomeParametersRefusedOverTilesTest : public HomeStart,
                                           public ::testing::WithParamInterface<std::tuple<Home, bool>>
{
protected:
    // The stored tiles in sight, no failure view over them, and the refusal said in a toast.
    void expectTilesAndTheRefusal(const char *when) const
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(home);
        EXPECT_EQ(home->collectionArray().size(), 3);
        EXPECT_FALSE(home->loadFailedView()->isVisible());
        const QList<HomeCollectionViewCell *> cells = home->findChildren<HomeCollectionViewCell *>();
        EXPECT_TRUE(std::any_of(cells.cbegin(), cells.cend(), [](HomeCollectionViewCell *cell) {
            return cell->isVisible() && cell->labelTitle()->text() == QLatin1String("T1");
        })) << "the stored tiles are in sight";
        EXPECT_TRUE(toasts().contains(std::get<1>(GetParam()) ? kWords : QStringLiteral("加载失败，请稍后重试")))
            << "the refusal is said: " << toasts().join(u',').toStdString();
    }
    void hideToasts() const
    {
        for (Toast *toast : home->findChildren<Toast *>())
            toast->hideAnimated(false);
    }
};

TEST_P(HomeParametersRefusedOverTilesTest, TheTilesStayTheRefusalIsSaidAndTheHomeShownAgainAsksAgain)
{
    const auto [which, words] = GetParam();
    UserDefaultsUtils::saveValue(threeTiles(), QStringLiteral("items"));
    script(which, "10010701", words, true);
    start(which);
    expectTilesAndTheRefusal("at the start");

    hideToasts();
    http.clearRequests();
    showAgain();
    EXPECT_EQ(http.count(QStringLiteral("10010701")), 1)
        << "shown again it asks " << http.funcodes().join(u',').toStdString();
    expectTilesAndTheRefusal("shown again");

    // Answered, the start has all it needs: asked for nothing else, and nothing more when shown again.
    script(which, nullptr, words);
    hideToasts();
    http.clearRequests();
    showAgain();
    EXPECT_EQ(http.funcodes(), QStringList{QStringLiteral("10010701")});
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join(u',').toStdString();
    http.clearRequests();
    showAgain();
    EXPECT_EQ(http.count(QStringLiteral("10010701")), 0) << "answered, it is asked no more";
    EXPECT_EQ(home->collectionArray().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothHomes, HomeParametersRefusedOverTilesTest,
                         ::testing::Combine(::testing::Values(Home::Region, Home::SingleHospital), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Home, bool>> &info) {
                             return std::string(std::get<0>(info.param) == Home::Region ? "Region" : "SingleHospital")
                                    + (std::get<1>(info.param) ? "_WithWords" : "_WithoutWords");
                         });

} // namespace
