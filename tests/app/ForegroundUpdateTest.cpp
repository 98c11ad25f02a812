#include "AppTestFixture.h"

#include "platform/foundation/AppLifecycle.h"
#include "platform/ui/AlertView.h"
#include "service/TokenRecord.h"

#include <QJsonArray>

namespace {

void returnFromBackground()
{
    AppLifecycle &lifecycle = AppLifecycle::instance();
    lifecycle.setApplicationState(Qt::ApplicationHidden);
    lifecycle.setApplicationState(Qt::ApplicationActive);
}

QJsonObject offer(const QJsonValue &update, const QJsonValue &force,
                  const QString &url = QStringLiteral("https://example.org/app"))
{
    QJsonObject data{{QStringLiteral("url"), url}, {QStringLiteral("versionInfo"), QStringLiteral("修复了若干问题")}};
    if (!update.isUndefined())
        data.insert(QStringLiteral("update"), update);
    if (!force.isUndefined())
        data.insert(QStringLiteral("forceUpdate"), force);
    return data;
}

}

TEST_F(AppTest, ReturningToTheForegroundRenewsTheTokenAndThenChecksForUpdates)
{
    setGuideSeen();
    storeValidToken();
    launch();
    settleHomeStart();
    http.answerData(QStringLiteral("100102"), QJsonObject{{QStringLiteral("token"), QStringLiteral("NEW")},
                                                          {QStringLiteral("connTime"), 1765000000000.0},
                                                          {QStringLiteral("timeout"), 7200}});
    http.answerData(QStringLiteral("100104"), offer(0, QJsonValue::Undefined));

    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100104")) == 1; }));
    EXPECT_EQ(http.funcodes(), QStringList({QStringLiteral("100102"), QStringLiteral("100104")}));
    const QJsonObject tokenArgs = http.last(QStringLiteral("100102")).args();
    EXPECT_EQ(tokenArgs.value(QStringLiteral("authCode")).toString(), QStringLiteral("5830264"));
    EXPECT_FALSE(tokenArgs.value(QStringLiteral("password")).toString().isEmpty());
    EXPECT_EQ(TokenRecord::stored().value(QStringLiteral("token")).toString(), QStringLiteral("NEW"));
    const QJsonObject updateArgs = http.last(QStringLiteral("100104")).args();
    EXPECT_EQ(updateArgs, (QJsonObject{{QStringLiteral("syscode"), QStringLiteral("5830264")},
                                       {QStringLiteral("apkName"), QStringLiteral("2.3.1")},
                                       {QStringLiteral("phoneType"), QStringLiteral("2")},
                                       {QStringLiteral("version"), QStringLiteral("20261201")}}));

    // Losing and regaining focus is no return from the background.
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    QCoreApplication::processEvents();
    EXPECT_EQ(http.count(QStringLiteral("100102")), 1);
}

TEST_F(AppTest, AnExpiredTokenIsRenewedBeforeTheForegroundTokenRequest)
{
    setGuideSeen();
    storeExpiredToken();
    launch();
    settleHomeStart();
    storeExpiredToken();
    http.answerTokenRequests(1765000000000LL, 7200);
    http.answerData(QStringLiteral("100104"), offer(0, QJsonValue::Undefined));
    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100104")) == 1; }));
    EXPECT_EQ(http.funcodes(),
              QStringList({QStringLiteral("100102"), QStringLiteral("100102"), QStringLiteral("100104")}));
}

TEST_F(AppTest, AFailedForegroundTokenRequestShowsNothingAndChecksNothing)
{
    setGuideSeen();
    storeValidToken();
    launch();
    http.answer(QStringLiteral("100102"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("拒绝")}});
    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(http.count(QStringLiteral("100104")), 0);
    EXPECT_TRUE(alertTexts().isEmpty());
}

TEST_F(AppTest, UpdateOffersAndTheirButtons)
{
    setGuideSeen();
    storeValidToken();
    struct Case
    {
        const char *name;
        QJsonObject data;
        QString alert; // empty: no alert
        int button;    // pressed when there is an alert
        bool opens;
    };
    const QString optional = QStringLiteral("发现新版本|修复了若干问题|稍后再说,立即去更新");
    const QString required = QStringLiteral("发现新版本|修复了若干问题|立即去更新");
    const QList<Case> cases{
        {"update as text, later", offer(QStringLiteral("1"), 0), optional, 0, false},
        {"update as number, update now", offer(1, QJsonValue::Undefined), optional, 1, true},
        {"forceUpdate absent: two buttons", offer(1, QJsonValue::Undefined), optional, 0, false},
        {"forced as text", offer(1, QStringLiteral("1")), required, 0, true},
        {"forced as number", offer(QStringLiteral("1"), 1), required, 0, true},
        {"update 0", offer(0, 1), QString(), 0, false},
        {"update absent", offer(QJsonValue::Undefined, 1), QString(), 0, false},
        {"update text 0", offer(QStringLiteral("0"), 0), QString(), 0, false},
        {"update 2", offer(2, 0), QString(), 0, false},
        {"forced, but not a web address", offer(1, 1, QStringLiteral("javascript:alert(1)")), required, 0, false},
        {"forced, a file", offer(1, 1, QStringLiteral("file:///etc/passwd")), required, 0, false},
        {"forced, a phone number", offer(1, 1, QStringLiteral("tel:10086")), required, 0, false},
        {"optional over plain http", offer(1, 0, QStringLiteral("http://example.org/app")), optional, 1, true},
    };
    launch();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openedUrls.clear();
        http.clearScript();
        http.clearRequests();
        http.answerData(QStringLiteral("100104"), c.data);
        app->update();
        ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100104")) == 1; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alertTexts().isEmpty());
            continue;
        }
        ASSERT_EQ(alertTexts(), QStringList{c.alert});
        EXPECT_EQ(app->updateUrl(), c.data.value(QStringLiteral("url")).toString());
        ASSERT_TRUE(AlertView::visibleAlerts().first()->clickButton(c.button));
        flushDeletes();
        EXPECT_TRUE(alertTexts().isEmpty()); // the app stays usable
        if (c.opens)
            EXPECT_EQ(openedUrls, QList<QUrl>{QUrl(c.data.value(QStringLiteral("url")).toString())});
        else
            EXPECT_TRUE(openedUrls.isEmpty());
    }
}

TEST_F(AppTest, EachReturnToTheForegroundOffersAPendingUpdateAgain)
{
    setGuideSeen();
    storeValidToken();
    launch();
    http.answerTokenRequests(1765000000000LL, 7200);
    http.answerData(QStringLiteral("100104"), offer(1, 0));
    returnFromBackground();
    ASSERT_TRUE(waitUntil([] { return AlertView::visibleAlerts().size() == 1; }));
    returnFromBackground();
    ASSERT_TRUE(waitUntil([] { return AlertView::visibleAlerts().size() == 2; }));
    // The older offer still answers, though a newer one is kept.
    ASSERT_TRUE(AlertView::visibleAlerts().first()->clickButton(1));
    EXPECT_EQ(openedUrls.size(), 1);
}
