/*
 * Tests the feedback form: the static rules that cut a typed text to 200 UTF-16 units and word the
 * remaining-count line, and the screen itself, pushed over a plain controller through
 * ScreenHarness. Sending needs text and a signed-in user; without psnId, the login screen is
 * presented through a gate. A sent opinion goes out as request 101401, shows the server's message
 * and then closes the form, while a refusal keeps the text.
 */
#include "messages/FeedBackViewController.h"

#include "core/UserDefaultsUtils.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AutoHide.h"
#include "platform/ui/NavigationController.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FeedBackTest : public ::testing::Test, protected ScreenHarness
{
protected:
    void SetUp() override
    {
        // psnId and userPhone go out in the request as psnId and phone.
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("880001")},
                                                   {QStringLiteral("userPhone"), QStringLiteral("13800138000")}});
        // Registers a screen under the name NewLoginViewController, the one presented when a user
        // who is not signed in sends.
        registerFakeScreen(QStringLiteral("NewLoginViewController"));
        me = new ViewController;
        showInStack(me);
        form = new FeedBackViewController;
        stack()->pushViewController(form, false);
        flush();
    }
    QPlainTextEdit *text() const { return form->findChild<QPlainTextEdit *>(QStringLiteral("txtFeedBack")); }
    QString counter() const { return form->findChild<QLabel *>(QStringLiteral("topLabel"))->text(); }
    void send() { tap(form->findChild<QPushButton *>(QStringLiteral("submitButton"))); }
    // As a paste or an input method commits it.
    void enter(const QString &typed)
    {
        // Clearing first makes each call replace the whole text, so the cut applies only to what
        // this call entered.
        text()->clear();
        text()->insertPlainText(typed);
    }

    QPointer<ViewController> me;
    QPointer<FeedBackViewController> form;
};

// Builds the expected counter line for a given number of characters left.
QString feedbackCounter(int left)
{
    return QStringLiteral("您的意见将帮助我们改进产品和服务(还可以输入%1字)").arg(left);
}

} // namespace

TEST(FeedBackRules, KeptTextAndCounter)
{
    struct Case
    {
        QString typed, kept;
        int left;
    };
    const QString emoji = QStringLiteral("\U0001F600");
    // The limit counts UTF-16 units and never splits a surrogate pair. 199 letters plus a two-unit
    // emoji make 201 units, so the emoji is dropped and 1 is left, while 198 letters plus the
    // emoji fit in exactly 200. A single blank is emptied, yet two blanks are kept and leave 198.
    const Case cases[] = {
        {QString(250, u'a'), QString(200, u'a'), 0},
        {QString(200, u'a'), QString(200, u'a'), 0},
        {QString(199, u'a') + emoji, QString(199, u'a'), 1}, // a character is never split
        {QString(198, u'a') + emoji, QString(198, u'a') + emoji, 0},
        {QStringLiteral(" "), QString(), 200},
        {QStringLiteral("  "), QStringLiteral("  "), 198},
        {QStringLiteral("挂号很方便"), QStringLiteral("挂号很方便"), 195},
        {QString(), QString(), 200},
    };
    for (const Case &c : cases) {
        const QString kept = FeedBackViewController::kept(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed.size();
        EXPECT_EQ(FeedBackViewController::counterText(kept), feedbackCounter(c.left)) << c.typed.size();
    }
}

TEST_F(FeedBackTest, APasteIsCutAndALoneBlankEmptied)
{
    EXPECT_EQ(form->title(), QStringLiteral("意见反馈"));
    EXPECT_EQ(text()->placeholderText(), QStringLiteral("请输入反馈内容"));
    enter(QString(250, u'x'));
    EXPECT_EQ(text()->toPlainText(), QString(200, u'x'));
    EXPECT_EQ(counter(), feedbackCounter(0));
    enter(QStringLiteral(" "));
    EXPECT_EQ(text()->toPlainText(), QString());
    EXPECT_EQ(counter(), feedbackCounter(200));
}

TEST_F(FeedBackTest, NothingIsSentWithoutTextOrWithoutASignedInUser)
{
    // With no text, the send is refused by an alert with one button.
    send();
    flush();
    EXPECT_EQ(alertsWithButtons().size(), 1);
    EXPECT_TRUE(alertsWithButtons().value(0).endsWith(QStringLiteral("|请输入反馈内容|确定")));
    closeAlerts();

    // Without psnId, the send presents the login screen, sends no request and keeps the text.
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("psnId"));
    enter(QStringLiteral("挂号很方便"));
    send();
    flush();
    // The registered screen arrives as a plain ViewController that carries the registered name as
    // its objectName.
    EXPECT_EQ(QString::fromLatin1(presentedRoot() ? presentedRoot()->metaObject()->className() : ""),
              QStringLiteral("ViewController"));
    EXPECT_EQ(presentedRoot() ? presentedRoot()->objectName() : QString(), QStringLiteral("NewLoginViewController"));
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("挂号很方便"));
}

TEST_F(FeedBackTest, SignInGoesThroughTheGateWhichSaysSoWhenTheBuildHasNone)
{
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("psnId"));
    // With the login screen switched off, nothing is presented; the gate shows a toast instead,
    // and still nothing is sent.
    switchOff(QStringLiteral("NewLoginViewController"));
    enter(QStringLiteral("挂号很方便"));
    tapInWindow(form->findChild<QPushButton *>(QStringLiteral("submitButton")));
    flush();
    EXPECT_EQ(presentedRoot(), nullptr);
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("暂无数据")});
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(FeedBackTest, ASentOpinionThanksThenClosesTheForm)
{
    enter(QStringLiteral("  ")); // two blanks are a text like any other
    http.answer(QStringLiteral("101401"), QJsonObject{{QStringLiteral("code"), 0},
                                                      {QStringLiteral("messageOut"), QStringLiteral("感谢您的反馈")}});
    send();
    ASSERT_TRUE(waitForRequest(QStringLiteral("101401")));
    // The content goes out exactly as entered, blanks included.
    EXPECT_EQ(http.last(QStringLiteral("101401")).args(),
              (QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                           {QStringLiteral("psnId"), QStringLiteral("880001")},
                           {QStringLiteral("phone"), QStringLiteral("13800138000")},
                           {QStringLiteral("content"), QStringLiteral("  ")}}));
    flush();
    EXPECT_TRUE(alerts().isEmpty()) << "the thanks follows a moment later";
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("|感谢您的反馈")});
    EXPECT_EQ(stack()->topViewController(), form.data());
    // performDismiss runs the alert's auto-hide at once, and the dismissal pops the form.
    AutoHide::performDismiss(AlertView::visibleAlerts().constFirst()); // its three seconds are up
    flush();
    EXPECT_EQ(stack()->topViewController(), me.data());
}

TEST_F(FeedBackTest, ARefusalIsShownAndTheTextStays)
{
    enter(QStringLiteral("挂号很方便"));
    // Code 1 is a refusal: its messageOut shows in an alert with a button, and both the form and
    // its text stay.
    http.answer(QStringLiteral("101401"), QJsonObject{{QStringLiteral("code"), 1},
                                                      {QStringLiteral("messageOut"), QStringLiteral("提交过于频繁")}});
    send();
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(alertsWithButtons().size(), 1);
    EXPECT_TRUE(alertsWithButtons().value(0).endsWith(QStringLiteral("|提交过于频繁|确定")));
    closeAlerts();
    flush();
    EXPECT_EQ(stack()->topViewController(), form.data());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("挂号很方便"));
}
