/*
 * Drives the consent screen through the accounts harness, scripting answers for the 10021901
 * request it sends on opening and the 100229 request it sends when agreeing. Each fixture test
 * stores a psnId, opens the screen over home, waits for the busy indicator to clear, then clicks
 * named buttons. It then checks the requests sent over http, the toasts shown and the calls home
 * received. A parameterised suite covers a failed first fetch: agreeing must fetch again and sign
 * only when that second fetch is answered. Plain tests cover which addresses WebView will load and
 * the sign date's text in several time zones.
 */
#include "AccountsScreenTest.h"

#include "accounts/NewProtocolViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <ctime>

namespace {

// Builds the data part of a 10021901 answer. The default protocol value is not a loadable URL, so
// the screen should create no web engine for it. Its other fields are the ones the tests read back
// from the screen or expect among the 100229 arguments.
QJsonObject agreementInfo(const QString &protocol = QStringLiteral("not an address"))
{
    return QJsonObject{{QStringLiteral("title"), QStringLiteral("用户服务协议")},
                       {QStringLiteral("protocol"), protocol},
                       {QStringLiteral("proId"), QStringLiteral("7")},
                       {QStringLiteral("consentCode"), QStringLiteral("CONSENT-1")},
                       {QStringLiteral("consentVersion"), QStringLiteral("2.0")},
                       {QStringLiteral("appName"), QStringLiteral("掌上医院")},
                       {QStringLiteral("isControl"), QStringLiteral("0")}};
}

class NewProtocolTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // The stored psnId is what signing sends as psnId, and a failed signing must leave it
        // unchanged.
        UserDefaultsUtils::saveValue(QStringLiteral("P1001"), QStringLiteral("psnId"));
    }
    NewProtocolViewController *open()
    {
        // Kept in a QPointer, so the field becomes null once the screen is deleted after closing.
        consent = presentConsent(home);
        return consent;
    }
    void click(const char *name)
    {
        QTest::mouseClick(consent->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    // Checking the QPointer first makes a closed and deleted screen count as not busy, so
    // waitUntil loops can end instead of touching a freed widget.
    bool busy() const { return consent && ScreenHarness::busy(consent); }

    QPointer<NewProtocolViewController> consent;
};

// A full answer with a nonzero code; its messageOut text is what the screen toasts when it gives
// up after the second fetch.
QJsonObject consentFetchRefusal()
{
    return QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("网络繁忙")}};
}

// Drops consentCode and blanks the other two values, yet still counts as an answered agreement:
// the suite expects signing to send an empty consentCode from it.
QJsonObject agreementWithEmptyConsentValues()
{
    QJsonObject info = agreementInfo();
    info.remove(QStringLiteral("consentCode"));
    info.insert(QStringLiteral("consentVersion"), QString());
    info.insert(QStringLiteral("appName"), QString());
    return info;
}

// One case of the fetch suite: the two queued 10021901 answers, whether agreeing must end in a
// signing, and the toasts expected when it does not.
struct NewProtocolConsentFetch
{
    const char *name;
    QJsonValue first, second;
    bool signs;
    QStringList toasts;
    // What a signing sends: the requests in order and the consent code.
    QStringList sent = {QStringLiteral("10021901"), QStringLiteral("10021901"), QStringLiteral("100229")};
    QString consentCode = QStringLiteral("CONSENT-1");
};

class NewProtocolConsentFetchTest : public NewProtocolTest,
                                    public ::testing::WithParamInterface<NewProtocolConsentFetch>
{
};

TEST_F(NewProtocolTest, ShowsTheAgreementAndKeepsItsConsentValues)
{
    http.answerData(QStringLiteral("10021901"), agreementInfo());
    open();
    EXPECT_TRUE(busy());
    // Waits out the fetch so the screen has applied the answer before its kept values are read.
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    // The fetch carries sysCode and nothing else.
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("10021901")).args()),
              QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")}}));
    EXPECT_EQ(consent->navigationItem()->title(), QStringLiteral("用户服务协议"));
    EXPECT_EQ(consent->protocolId(), QStringLiteral("7"));
    EXPECT_EQ(consent->consentCodeStr(), QStringLiteral("CONSENT-1"));
    EXPECT_EQ(consent->consentVersionStr(), QStringLiteral("2.0"));
    EXPECT_EQ(consent->appNameStr(), QStringLiteral("掌上医院"));
    EXPECT_FALSE(consent->webView()->hasEngine()) << "no page for an address that is not one";
}

TEST_F(NewProtocolTest, LoadsTheAgreementPageWithoutABridge)
{
    // A loopback http page, which is a loadable web address, unlike the default protocol value.
    http.answerData(QStringLiteral("10021901"),
                    agreementInfo(QStringLiteral("http://127.0.0.1:9/pages/agreement.html")));
    open();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    FakeWebPage *page = FakeWebPages::of(consent->webView());
    ASSERT_NE(page, nullptr);
    // The page is loaded exactly once, and no script functions are exposed to it.
    EXPECT_EQ(page->loads(), QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/pages/agreement.html"))});
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
    // A failed load must replace the page with the screen's own failure text.
    page->failLoad();
    EXPECT_EQ(consent->webView()->failureText(), QStringLiteral("网页加载失败，请检查网络后重试"));
}

TEST_F(NewProtocolTest, OnlyWebAddressesAreLoaded)
{
    struct Case
    {
        QString address;
        bool loads;
    };
    for (const Case &c : {Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"qrc:/images/logo_icon.svg", false}, Case{"", false}, Case{"https://", false},
                          Case{"http://127.0.0.1:9/agreement.html", true}}) {
        SCOPED_TRACE(c.address.toStdString());
        WebView view;
        EXPECT_EQ(view.loadRequest(QUrl(c.address)), c.loads);
        EXPECT_EQ(view.hasEngine(), c.loads) << "the engine is made only for a page to load";
        if (c.loads) {
            EXPECT_EQ(view.requestedUrl(), QUrl(c.address));
            EXPECT_EQ(FakeWebPages::of(&view)->loads(), QList<QUrl>{QUrl(c.address)});
        }
    }
}

TEST_F(NewProtocolTest, AgreeingSignsTheConsentThenTellsTheDelegate)
{
    http.answerData(QStringLiteral("10021901"), agreementInfo());
    http.answer(QStringLiteral("100229"), QJsonObject{{QStringLiteral("code"), 0}});
    open();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    click("agreeButton");
    // Busy is set at once by the click, before the 100229 answer arrives.
    EXPECT_TRUE(busy());
    // The delegate call is the last step, so waiting for it means the signing has finished.
    ASSERT_TRUE(waitUntil([&] { return !home->calls.isEmpty(); }));
    const QJsonObject args = http.last(QStringLiteral("100229")).args();
    // The sign arguments join the stored psnId with the consent values kept from the fetch.
    // signDate is compared with signDateText of 1765000000000 ms, so it must match what the
    // harness clock gave at signing.
    EXPECT_EQ(QJsonValue(args), QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                                                       {QStringLiteral("psnId"), QStringLiteral("P1001")},
                                                       {QStringLiteral("appName"), QStringLiteral("掌上医院")},
                                                       {QStringLiteral("consentCode"), QStringLiteral("CONSENT-1")},
                                                       {QStringLiteral("consentVersion"), QStringLiteral("2.0")},
                                                       {QStringLiteral("signLocation"), QStringLiteral("1")},
                                                       {QStringLiteral("signDate"),
                                                        NewProtocolViewController::signDateText(1765000000000LL)}}));
    // The shape is checked on its own as well: four-digit year, then two-digit month, day, hour,
    // minute and second, separated by slashes, a space and colons.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
                    .match(args.value(QStringLiteral("signDate")).toString())
                    .hasMatch());
    EXPECT_EQ(home->calls, QStringList{QStringLiteral("agree")});
    // presentingAtCall false means the delegate was told only after the consent screen was
    // dismissed.
    EXPECT_EQ(home->presentingAtCall, QList<bool>{false}) << "told once the consent screen has closed";
}

TEST(SignDate, DeviceTimeZoneWithZeroPaddedFields)
{
    // Setting TZ and calling tzset makes the C library use each zone for the next conversion. The
    // saved value is restored afterwards, or TZ is unset if it was absent, so later tests see the
    // original zone.
    const QByteArray savedTz = qgetenv("TZ");
    struct Case
    {
        const char *tz;
        QString expected;
    };
    // 2026-01-02 03:04:05 UTC
    for (const Case &c : {Case{"UTC", "2026/01/02 03:04:05"}, Case{"Asia/Shanghai", "2026/01/02 11:04:05"},
                          Case{"America/New_York", "2026/01/01 22:04:05"}}) {
        qputenv("TZ", c.tz);
        tzset();
        // Worked: 03:04:05 UTC is 11:04:05 at UTC+8 in Shanghai, and 22:04:05 on the previous day
        // at UTC−5 in New York in January, so the date rolls back too.
        EXPECT_EQ(NewProtocolViewController::signDateText(1767323045000LL), c.expected) << c.tz;
    }
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

TEST_P(NewProtocolConsentFetchTest, SignsOnlyForAKnownAgreement)
{
    const NewProtocolConsentFetch &c = GetParam();
    SCOPED_TRACE(c.name);
    // The two 10021901 answers are used in order: the first on opening, the second by the fetch
    // that agreeing starts when no agreement is known.
    http.answer(QStringLiteral("10021901"), c.first);
    http.answer(QStringLiteral("10021901"), c.second);
    http.answer(QStringLiteral("100229"), QJsonObject{{QStringLiteral("code"), 0}});
    open();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    EXPECT_TRUE(toasts().isEmpty()) << "a failed first fetch shows nothing";
    click("agreeButton");
    if (c.signs) {
        ASSERT_TRUE(waitUntil([&] { return !home->calls.isEmpty(); }));
        EXPECT_EQ(http.funcodes(), c.sent);
        EXPECT_EQ(http.last(QStringLiteral("100229")).args().value(QStringLiteral("consentCode")),
                  QJsonValue(c.consentCode));
    } else {
        // Without a signing nothing marks the end, so this waits until the second fetch has been
        // both sent and answered.
        ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("10021901")) == 2 && !busy(); }));
        flush(); // nothing further may follow
        EXPECT_EQ(http.count(QStringLiteral("100229")), 0);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_TRUE(home->calls.isEmpty());
        // The screen stays presented, so the user can agree again later.
        EXPECT_EQ(presented<NewProtocolViewController>(), consent.data()) << "the screen still works";
    }
}

// In the third case an answered first fetch is kept even with empty values: no second fetch is
// sent, the second queued answer is never used, and signing sends an empty consentCode.
INSTANTIATE_TEST_SUITE_P(
    Fetches, NewProtocolConsentFetchTest,
    ::testing::Values(
        NewProtocolConsentFetch{"first fetch failed, the second answers",
                                consentFetchRefusal(),
                                QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), agreementInfo()}},
                                true,
                                {}},
        NewProtocolConsentFetch{"first fetch failed, and again",
                                consentFetchRefusal(),
                                consentFetchRefusal(),
                                false,
                                {QStringLiteral("网络繁忙")}},
        // An answered fetch is the agreement, whatever values it gives.
        NewProtocolConsentFetch{
            "the agreement's consent values are empty",
            QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), agreementWithEmptyConsentValues()}},
            QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), agreementInfo()}},
            true,
            {},
            {QStringLiteral("10021901"), QStringLiteral("100229")},
            QString()}));

// A refused signing toasts its messageOut, keeps the consent screen presented, leaves the delegate
// untold and keeps the stored psnId.
TEST_F(NewProtocolTest, AFailedSigningKeepsTheScreenOpen)
{
    http.answerData(QStringLiteral("10021901"), agreementInfo());
    http.answer(QStringLiteral("100229"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("签署失败")}});
    open();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    click("agreeButton");
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("签署失败")});
    EXPECT_EQ(presented<NewProtocolViewController>(), consent.data());
    EXPECT_TRUE(home->calls.isEmpty());
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("psnId")), QStringLiteral("P1001"));
}

TEST_F(NewProtocolTest, RefusingClosesWithoutARequestThenTellsTheDelegate)
{
    http.answerData(QStringLiteral("10021901"), agreementInfo());
    open();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    // Clearing here leaves only requests made by refusing, so the final check proves that refusing
    // sends none.
    http.clearRequests();
    click("disagreeButton");
    // The delegate is told synchronously on the click, after the screen is dismissed, and no
    // presented stack remains.
    EXPECT_EQ(home->calls, QStringList{QStringLiteral("disagree")});
    EXPECT_EQ(home->presentingAtCall, QList<bool>{false});
    EXPECT_EQ(presentedStack(), nullptr);
    flush(); // nothing further may follow
    EXPECT_TRUE(http.requests().isEmpty());
}

// The agreement's title is as large as every other title, while shown and after.
TEST_F(NewProtocolTest, TitleIsTheAppsTitleWhileShownAndAfter)
{
    http.answerData(QStringLiteral("10021901"), agreementInfo());
    open();
    QLabel *title = consent->navigationController()->navigationBar()->titleLabel();
    // While shown, the title label uses the theme's title size.
    EXPECT_EQ(title->font().pixelSize(), Theme::titleFont().pixelSize());
    // Pushing and popping another controller must leave the title label at the same pixel size,
    // both after the pop and under a new push.
    consent->navigationController()->pushViewController(new ViewController, false);
    consent->navigationController()->popViewControllerAnimated(false);
    EXPECT_EQ(title->font().pixelSize(), 20);
    consent->navigationController()->pushViewController(new ViewController, false);
    EXPECT_EQ(title->font().pixelSize(), 20);
}

} // namespace
