// The single-hospital home of a returning patient started while the service
// cannot be reached: its stored tiles say so when tapped, and open once the
// service answers, with what the start did not get asked for on the tap.
#include "app/AppMain.h"
#include "core/ChosenHospital.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/models/SingleHospitalFunc.h"
#include "platform/foundation/AppConfig.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UrlOpener.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QDateTime>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The sandbox's whole answer to funcode for these arguments.
QJsonObject sandboxAnswer(const char *funcode, const QJsonObject &args = {})
{
    const FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject answer;
    // ASSERT_* cannot be used in a function that returns a value, so a failed lookup is recorded
    // with EXPECT_EQ and the funcode is streamed into the message. The answer object starts empty
    // and is returned as it stands.
    EXPECT_EQ(store.answer(QString::fromLatin1(funcode), args, QDateTime::currentMSecsSinceEpoch(), &answer),
              FixtureStore::Lookup::Found)
        << funcode;
    return answer;
}

// Passed as the arguments both when the stored tiles are fetched in SetUp and when the two
// per-hospital funcodes are answered in serviceIsBack.
const QJsonObject kFirstHospital{{QStringLiteral("hosId"), QStringLiteral("1001")}};

class SingleHospitalHomeTest : public ::testing::Test, protected ScreenHarness
{
protected:
    // The config overrides and the stored tiles are set before any test calls start(), so the home
    // is built with them already in place.
    void SetUp() override
    {
        AppMain::registerAll();
        // Any URL the code opens is reported as opened without leaving the test. TearDown clears
        // the handler so it does not reach later suites.
        UrlOpener::setHandlerForTesting([](const QUrl &) { return true; });
        QJsonObject config = TestEnvironment::testConfig();
        config.insert(QStringLiteral("appMode"), QStringLiteral("1"));
        AppConfig::instance().setOverrides(config);
        // The tiles an earlier run kept; this run starts without the service.
        UserDefaultsUtils::saveValue(SingleHospitalFunc::archive(SingleHospitalFunc::unarchive(
                                         sandboxAnswer("300106", kFirstHospital).value("data").toArray())),
                                     QStringLiteral("items"));
        // Every request without an answer from http.answer fails with the cannot-connect code.
        // serviceIsBack adds answers only for the funcodes the start asks.
        http.failOthers(QtHttpClient::CannotConnectCode);
    }
    void TearDown() override { UrlOpener::setHandlerForTesting({}); }

    void start()
    {
        // home is a QPointer, so it reads as null if the controller is destroyed.
        home = new HomeViewController;
        showInStack(home);
        flush();
    }
    HomeCollectionViewCell *cellTitled(const QString &title) const
    {
        // Returns the first cell whose title label matches exactly, or nullptr when none does; the
        // test asserts on that.
        for (HomeCollectionViewCell *cell : home->cells())
            if (cell->labelTitle()->text() == title)
                return cell;
        return nullptr;
    }
    // The toasts go as their time runs out.
    void letToastsGo()
    {
        // Hiding each toast without animation stands in for waiting out its timer, so the next
        // check of toasts() sees only what the following tap caused.
        for (Toast *toast : window.findChildren<Toast *>())
            toast->hideAnimated(false);
        flush();
    }
    // What the home's start asks, answered as the sandbox answers.
    void serviceIsBack()
    {
        // These four are answered as the sandbox answers with no arguments; the two below get
        // kFirstHospital.
        for (const char *funcode : {"10010701", "100108", "300105", "100228"})
            http.answer(QLatin1String(funcode), sandboxAnswer(funcode));
        for (const char *funcode : {"300106", "100501"})
            http.answer(QLatin1String(funcode), sandboxAnswer(funcode, kFirstHospital));
    }

    FakeWebPages pages;
    QPointer<HomeViewController> home;
};

struct HomeTileCase
{
    const char *title;
    const char *screen;
    // True when the tile needs a signed-in user, so a signed-out tap ends on
    // NewLoginViewController instead of the screen.
    bool signsInFirst;
};

// gtest prints parameters with PrintTo; printing only the screen class keeps failure output short.
void PrintTo(const HomeTileCase &c, std::ostream *out)
{
    *out << c.screen;
}

// Combine pairs each of the 8 tiles with signed-in false and true, giving 16 runs.
class SingleHospitalHomeTileTest : public SingleHospitalHomeTest,
                                   public ::testing::WithParamInterface<std::tuple<HomeTileCase, bool>>
{
};

} // namespace

TEST_P(SingleHospitalHomeTileTest, AStoredTileSaysTheServiceIsOutOfReachThenOpensOnceItAnswers)
{
    const auto &[c, signedIn] = GetParam();
    if (signedIn)
        signIn();
    start();
    HomeCollectionViewCell *cell = cellTitled(QString::fromUtf8(c.title));
    ASSERT_TRUE(cell);
    // Alerts and toasts left by the failed start are cleared first, so the loop checks only what
    // each tap shows.
    closeAlerts();
    letToastsGo();

    // A second tap checks that a failed tap leaves the cell able to report the failure again, not
    // just the first time.
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        tapInWindow(cell);
        flush();
        EXPECT_EQ(toasts(), QStringList{QStringLiteral("无法连接到服务器")});
        EXPECT_TRUE(alerts().isEmpty());
        EXPECT_EQ(topScreen(), home.data());
        letToastsGo();
    }

    serviceIsBack();
    tapInWindow(cell);
    flush();
    EXPECT_EQ(ChosenHospital::hosId(), QStringLiteral("1001"));
    ASSERT_TRUE(topScreen());
    // Example: 门诊缴费 with signedIn false gives signsIn true, so NewLoginViewController is expected;
    // with signedIn true, DiagnosisSettlementViewController is expected.
    const bool signsIn = c.signsInFirst && !signedIn;
    EXPECT_EQ(QString::fromLatin1(topScreen()->metaObject()->className()),
              QLatin1String(signsIn ? "NewLoginViewController" : c.screen));
    EXPECT_TRUE(toasts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    StoredTiles, SingleHospitalHomeTileTest,
    ::testing::Combine(::testing::Values(HomeTileCase{"预约挂号", "RegistrationNoteViewController", false},
                                         HomeTileCase{"智能导诊", "TriageViewController", false},
                                         HomeTileCase{"医院导航", "HospitalGuideViewController", false},
                                         HomeTileCase{"医院新闻", "HospitalNewsViewController", false},
                                         // The chosen hospital's CLINIC_MODE is 1.
                                         HomeTileCase{"门诊缴费", "DiagnosisSettlementViewController", true},
                                         HomeTileCase{"报告查询", "NewInputViewController", true},
                                         HomeTileCase{"我的挂号", "SingleHosMyRegistrationViewController", true},
                                         HomeTileCase{"住院须知", "InHospitalizationInfoViewController", false}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<HomeTileCase, bool>> &info) {
        // Gives names such as TriageViewController_SignedOut; the screen classes differ per case,
        // so names stay unique.
        return std::string(std::get<0>(info.param).screen) + (std::get<1>(info.param) ? "_SignedIn" : "_SignedOut");
    });

TEST_F(SingleHospitalHomeTest, WithoutBannersTheBannerAreaShowsThePlaceholder)
{
    start();
    BannerCarousel *banners = home->cycleBannerView();
    // The start could not reach the service, so the carousel has no items.
    EXPECT_EQ(banners->itemCount(), 0);
    RemoteImageView *shown = banners->emptyImageView();
    ASSERT_TRUE(shown->isVisible());
    ASSERT_FALSE(shown->image().isNull());
    // Both sides are compared as QImage, with the placeholder SVG rendered at the size of the
    // shown image.
    EXPECT_EQ(shown->image().toImage(),
              SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), shown->image().size()).toImage());
}
