// A new patient's home (no stored tiles) whose start or tile list the
// service refuses by a code is never blank: the tile area says so, in the
// refusal's words or its own, with "重新加载", which asks again; the home
// shown again asks again too, and once the service answers the tiles come.
#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/BaseHomeViewController.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/RegionHomeViewController.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QLabel>
#include <QPushButton>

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

class HomeStartRefusedTest : public HospitalsScreenTest, public ::testing::WithParamInterface<HomeRefusal>
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        BaseHomeViewController::setUpdateCheck({});
    }

    // The home's calls in the order its start makes them, each answered,
    // from refused on refused (nullptr: every one answered).
    void script(const char *refused)
    {
        const bool single = GetParam().home == Home::SingleHospital;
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
        if (GetParam().words)
            refusal.insert("messageOut", kWords);
        http.clearScript();
        bool refusing = false;
        for (const auto &[code, data] : answers) {
            refusing = refusing || (refused && code == QLatin1String(refused));
            if (refusing)
                http.answer(code, refusal);
            else
                http.answerData(code, data);
        }
    }

    BaseHomeViewController *start()
    {
        if (GetParam().home == Home::SingleHospital)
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

    QPointer<BaseHomeViewController> home;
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

} // namespace
