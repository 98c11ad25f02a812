/*
 * Tests the leave-word screen. The fixture stores a psnId and shows a plain screen, and open()
 * pushes a LeaveWordViewController over it. Each test queues an answer for the load request 101702
 * and, where needed, the send request 101701 before acting. It then flushes or waits for the
 * request and checks the arguments sent, the answers shown, the bar button and the alerts. The
 * static messageList is tested apart, with a fixed time in place of the clock.
 */
#include "messages/LeaveWordView.h"
#include "messages/LeaveWordViewController.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Inherits ScreenHarness so tests reach http, flush, stack and the alert helpers directly.
class LeaveWordTest : public ::testing::Test, protected ScreenHarness
{
protected:
    void SetUp() override
    {
        // The load request must carry this psnId, as the expected arguments in the first screen
        // test check.
        UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
        // The screen under the form; closing the success alert must bring it back on top.
        order = new ViewController;
        showInStack(order);
    }
    // An ifSubmit of 1 gives an editable form with a 提交 item; 0 gives a read-only form with no
    // right item.
    LeaveWordViewController *open(int ifSubmit)
    {
        screen = new LeaveWordViewController;
        screen->setOrderId(QStringLiteral("R20261212001"));
        screen->setHosId(QStringLiteral("1001"));
        screen->setIfSubmit(ifSubmit);
        stack()->pushViewController(screen, false);
        flush();
        return screen;
    }
    // Reads the answers in questionViews order, so index i is question i + 1.
    QStringList shownAnswers() const
    {
        QStringList texts;
        for (LeaveWordView *view : screen->questionViews())
            texts << view->answer();
        return texts;
    }
    // Returns nullptr when the screen has no right items, which is how a read-only form shows.
    BarButtonItem *submitItem() const
    {
        const QList<BarButtonItem *> items = screen->navigationItem()->rightBarButtonItems();
        return items.isEmpty() ? nullptr : items.constFirst();
    }

    // QPointer so a screen popped and deleted reads as null instead of dangling.
    QPointer<ViewController> order;
    QPointer<LeaveWordViewController> screen;
};

// Builds a load answer whose list entries fill the answer boxes in the order given.
QJsonObject leftWords(std::initializer_list<const char *> texts)
{
    QJsonArray list;
    for (const char *text : texts)
        list.append(QJsonObject{{QStringLiteral("messageContent"), QString::fromUtf8(text)}});
    return QJsonObject{{QStringLiteral("list"), list}};
}

} // namespace

TEST(LeaveWordRules, FiveEntriesStampedWithTheTimeOfSending)
{
    // Fixed moment so the stamp is known: 9:05:07 must come out zero-padded as 09:05:07.
    const QDateTime now(QDate(2026, 12, 12), QTime(9, 5, 7));
    // Only the third text is filled, yet all five entries must come back.
    const QJsonArray list = LeaveWordViewController::messageList({"", "", "头痛三天", "", ""}, now);
    ASSERT_EQ(list.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QJsonObject entry = list.at(i).toObject();
        // Question numbers are strings counting from 1, so entry 0 carries "1".
        EXPECT_EQ(entry.value(QStringLiteral("messageQuestionNum")).toString(), QString::number(i + 1));
        EXPECT_EQ(entry.value(QStringLiteral("messageQuestion")).toString(),
                  LeaveWordViewController::questions().at(i));
        EXPECT_EQ(entry.value(QStringLiteral("messageContent")).toString(),
                  i == 2 ? QStringLiteral("头痛三天") : QString());
        EXPECT_EQ(entry.value(QStringLiteral("messageDT")).toString(), QStringLiteral("2026/12/12 09:05:07"));
    }
}

TEST_F(LeaveWordTest, LoadsWhatWasLeftByPositionAndSendsAllFiveAgain)
{
    http.answerData(QStringLiteral("101702"), leftWords({"咳嗽一周", "社区医院"}));
    open(1);
    ASSERT_TRUE(waitForRequest(QStringLiteral("101702")));
    flush();
    // The load request is keyed by the order set through setOrderId and the hospital set through
    // setHosId.
    EXPECT_EQ(http.last(QStringLiteral("101702")).args(),
              (QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                           {QStringLiteral("psnId"), QStringLiteral("880001")},
                           {QStringLiteral("numId"), QStringLiteral("R20261212001")},
                           {QStringLiteral("hosId"), QStringLiteral("1001")},
                           {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()}}));
    // Two left words fill the first two boxes by position, and the other three stay empty.
    EXPECT_EQ(shownAnswers(), (QStringList{"咳嗽一周", "社区医院", "", "", ""}));
    ASSERT_NE(submitItem(), nullptr);
    EXPECT_EQ(submitItem()->title(), QStringLiteral("提交"));
    EXPECT_EQ(submitItem()->style(), BarButtonItem::Style::Bordered);

    // Fills the fourth box, leaving a gap at the third, to show that positions are kept on
    // sending.
    screen->questionViews().at(3)->setAnswer(QStringLiteral("青霉素过敏"));
    // An empty data answer stands for a successful send here.
    http.answerData(QStringLiteral("101701"), QJsonValue());
    submitItem()->trigger();
    ASSERT_TRUE(waitForRequest(QStringLiteral("101701")));
    const QJsonObject sent = http.last(QStringLiteral("101701")).args();
    EXPECT_EQ(sent.value(QStringLiteral("numId")).toString(), QStringLiteral("R20261212001"));
    QStringList contents;
    for (const QJsonValue &entry : sent.value(QStringLiteral("messageList")).toArray())
        contents << entry.toObject().value(QStringLiteral("messageContent")).toString();
    // All five entries are sent, empty ones included, each in its own position.
    EXPECT_EQ(contents, (QStringList{"咳嗽一周", "社区医院", "", "青霉素过敏", ""}));
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_TRUE(alertsWithButtons().value(0).endsWith(QStringLiteral("|提交成功|确定")));
    // The screen stays on top while the success alert shows, and it is popped only after the alert
    // is closed.
    EXPECT_EQ(stack()->topViewController(), screen.data());
    closeAlerts();
    flush();
    EXPECT_EQ(stack()->topViewController(), order.data());
}

TEST_F(LeaveWordTest, NothingWrittenIsRefusedAndARefusalKeepsTheAnswers)
{
    http.answerData(QStringLiteral("101702"), QJsonObject{{QStringLiteral("list"), QJsonArray()}});
    open(1);
    flush();
    // With every box empty, the tap must be refused on the screen itself.
    submitItem()->trigger();
    flush();
    EXPECT_TRUE(alertsWithButtons().value(0).endsWith(QStringLiteral("|请至少填写一项留言内容！|确定")));
    // The refusal is local: no send request goes out.
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("101701")));
    closeAlerts();

    screen->questionViews().at(0)->setAnswer(QStringLiteral("发烧"));
    // A code of 1 makes the screen show the server's messageOut as the alert text.
    http.answer(QStringLiteral("101701"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("留言已关闭")}});
    submitItem()->trigger();
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_TRUE(alertsWithButtons().value(0).endsWith(QStringLiteral("|留言已关闭|确定")));
    closeAlerts();
    flush();
    // After a refused send the screen is not popped and the typed answer survives.
    EXPECT_EQ(stack()->topViewController(), screen.data());
    EXPECT_EQ(shownAnswers().value(0), QStringLiteral("发烧"));
}

TEST_F(LeaveWordTest, ReadOnlyShowsTheAnswersWithoutASendButton)
{
    http.answerData(QStringLiteral("101702"), leftWords({"咳嗽一周"}));
    open(0);
    flush();
    EXPECT_EQ(submitItem(), nullptr);
    EXPECT_EQ(shownAnswers().value(0), QStringLiteral("咳嗽一周"));
    QPlainTextEdit *box = screen->questionViews().at(1)->TextView();
    box->setFocus();
    // In read-only mode, keystrokes into a focused box leave it empty.
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->toPlainText(), QString());
}

TEST_F(LeaveWordTest, ALongAnswerIsCutToThreeHundred)
{
    http.answerData(QStringLiteral("101702"), QJsonObject{{QStringLiteral("list"), QJsonArray()}});
    open(1);
    flush();
    QPlainTextEdit *box = screen->questionViews().at(4)->TextView();
    // 350 characters pasted at once are cut down to the first 300.
    box->insertPlainText(QString(350, u'痛'));
    EXPECT_EQ(box->toPlainText(), QString(300, u'痛'));
    // The emoji takes two UTF-16 units, making 301; cutting to 300 would split it, so it is
    // dropped whole and 299 remain.
    box->setPlainText(QString(299, u'a') + QStringLiteral("\U0001F600"));
    EXPECT_EQ(box->toPlainText(), QString(299, u'a')); // a character is never split
}
