/*
 * Tests how WeChatShare and QQShare derive and match URL schemes, and how they behave with no
 * client app. registerApp fixes the scheme: a WeChat id already starting with wx is kept, a bare
 * one gets wx in front, and a QQ id gets tencent in front. handleOpenURL accepts only addresses
 * whose scheme is exactly the registered one. The shared WeChatShare instance can be replaced and
 * restored.
 */
#include "platform/clients/QQShare.h"
#include "platform/clients/WeChatShare.h"

#include <gtest/gtest.h>

namespace {

TEST(ShareInterfaces, TakeOnlyAddressesOfTheirOwnScheme)
{
    WeChatShare wechat;
    QQShare qq;
    EXPECT_FALSE(wechat.handleOpenURL(QUrl(QStringLiteral("wx1234567890abcdef://oauth")))) << "nothing registered";
    EXPECT_FALSE(qq.handleOpenURL(QUrl(QStringLiteral("tencent100424468://qzapp")))) << "nothing registered";

    wechat.registerApp(QStringLiteral("wx1234567890abcdef"));
    qq.registerApp(QStringLiteral("100424468"));
    EXPECT_EQ(wechat.urlScheme(), QStringLiteral("wx1234567890abcdef"));
    EXPECT_EQ(qq.urlScheme(), QStringLiteral("tencent100424468"));

    struct Case
    {
        const char *address;
        bool wechat;
        bool qq;
    };
    // Uppercase WX is accepted. A changed last character, an extra trailing digit, a doubled
    // prefix, and an id that appears only in an https path are all refused. So a prefix or
    // substring match is not enough.
    const Case cases[] = {
        {"wx1234567890abcdef://platformId=wechat", true, false},
        {"WX1234567890ABCDEF://pay/?ret=0", true, false},
        {"tencent100424468://qzapp/mqzone/0", false, true},
        {"wx1234567890abcdee://platformId=wechat", false, false},
        {"tencent1004244689://qzapp", false, false},
        {"wxwx1234567890abcdef://x", false, false},
        {"https://example.com/wx1234567890abcdef", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///tmp/x", false, false},
        {"", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(wechat.handleOpenURL(url), c.wechat);
        EXPECT_EQ(qq.handleOpenURL(url), c.qq);
    }
}

TEST(ShareInterfaces, BareWeChatIdGetsThePrefix)
{
    WeChatShare wechat;
    wechat.registerApp(QStringLiteral("1234abcd"));
    // The bare id gets the wx prefix, and the bare id on its own is then no accepted scheme.
    EXPECT_EQ(wechat.urlScheme(), QStringLiteral("wx1234abcd"));
    EXPECT_TRUE(wechat.handleOpenURL(QUrl(QStringLiteral("wx1234abcd://resp"))));
    EXPECT_FALSE(wechat.handleOpenURL(QUrl(QStringLiteral("1234abcd://resp"))));
}

TEST(ShareInterfaces, AbsentClientsSendNothing)
{
    WeChatShare wechat;
    QQShare qq;
    wechat.registerApp(QStringLiteral("wx1234567890abcdef"));
    qq.registerApp(QStringLiteral("100424468"));
    // With no client app reported, both send calls return false.
    EXPECT_FALSE(wechat.isWXAppInstalled());
    EXPECT_FALSE(qq.isQQInstalled());
    EXPECT_FALSE(wechat.sendWebPage(
        {QStringLiteral("掌上医院"), QStringLiteral("下载"), QImage(), QStringLiteral("https://example.com/app")},
        WeChatShare::Scene::Timeline));
    EXPECT_FALSE(
        qq.sendNews({QStringLiteral("https://example.com/app"), QStringLiteral("掌上医院"), QString(), QString()}));
}

TEST(ShareInterfaces, SharedInstanceCanBeReplaced)
{
    // isWXAppInstalled is overridden here, so it must be virtual. Setting nullptr before fake
    // leaves scope restores the default.
    struct Installed : WeChatShare
    {
        bool isWXAppInstalled() const override { return true; }
    } fake;
    EXPECT_FALSE(WeChatShare::shared().isWXAppInstalled());
    WeChatShare::setShared(&fake);
    EXPECT_TRUE(WeChatShare::shared().isWXAppInstalled());
    WeChatShare::setShared(nullptr);
    EXPECT_FALSE(WeChatShare::shared().isWXAppInstalled());
}

} // namespace
