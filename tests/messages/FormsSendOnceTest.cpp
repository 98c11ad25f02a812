// The forms of the messages tab send once: a second tap on "提交" while the
// first is on its way, or right after it was answered, sends nothing more.
#include "messages/EvaluateViewController.h"
#include "messages/FeedBackViewController.h"
#include "messages/FollowCenterDetailViewController.h"
#include "messages/LeaveWordView.h"
#include "messages/LeaveWordViewController.h"
#include "platform/ui/AlertView.h"
#include "support/SendTwice.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One row per form: how to open it filled, what to tap, and the funcode of the request whose sends
// are counted.
struct MessageFormCase
{
    // Also names the test instance, with spaces turned into underscores.
    const char *name;
    QString funcode;
    // Shows the filled form over a screen of its stack.
    std::function<ViewController *(ScreenHarness &)> open;
    // What the user taps to send it, while the form shows it.
    std::function<QWidget *(ViewController *)> sender;
};

// Puts a plain screen at the bottom of the stack and pushes the form over it without animation, so
// the form has a screen to return to. The flush lets the pushed form finish showing before anyone
// taps.
ViewController *pushOverRecords(ScreenHarness &h, ViewController *form)
{
    h.showInStack(new ViewController);
    h.stack()->pushViewController(form, false);
    h.flush();
    return form;
}

// The evaluation row must stay first: the last test opens it as kMessageForms[0].
const MessageFormCase kMessageForms[] = {
    {"evaluation", QStringLiteral("101801"),
     [](ScreenHarness &h) {
         // Queued before the form is built, so the answer is ready whenever the form asks.
         h.http.answer(QStringLiteral("101802"), QJsonObject{{QStringLiteral("code"), 0}}); // not rated
         SingleRegistration visit;
         visit.hosId = QStringLiteral("1001");
         visit.orderId = QStringLiteral("R1");
         visit.ifAlreadyEvaluate = QStringLiteral("0");
         auto *form = new EvaluateViewController;
         form->setRecentRegistrationEntity(visit);
         return pushOverRecords(h, form);
     },
     [](ViewController *form) { return rightBarButton(form); }},
    {"feedback", QStringLiteral("101401"),
     [](ScreenHarness &h) {
         auto *form = new FeedBackViewController;
         pushOverRecords(h, form);
         // The text goes in after the push, once the form is shown, through the box found by its
         // object name.
         form->findChild<QPlainTextEdit *>(QStringLiteral("txtFeedBack"))
             ->insertPlainText(QStringLiteral("挂号很方便"));
         // The cast fixes the lambda's return type to ViewController *, matching open.
         return static_cast<ViewController *>(form);
     },
     [](ViewController *form) -> QWidget * { return form->findChild<QPushButton *>(QStringLiteral("submitButton")); }},
    {"leave word", QStringLiteral("101701"),
     [](ScreenHarness &h) {
         // An empty list for the load request leaves all the answer boxes empty before the first
         // one is filled.
         h.http.answerData(QStringLiteral("101702"), QJsonObject{{QStringLiteral("list"), QJsonArray()}});
         auto *form = new LeaveWordViewController;
         form->setOrderId(QStringLiteral("R1"));
         form->setHosId(QStringLiteral("1001"));
         // An ifSubmit of 1 makes the form editable with a 提交 item to tap.
         form->setIfSubmit(1);
         pushOverRecords(h, form);
         // One filled answer is enough; a form with every box empty is refused without sending.
         form->questionViews().constFirst()->TextView()->insertPlainText(QStringLiteral("头痛三天"));
         return static_cast<ViewController *>(form);
     },
     [](ViewController *form) { return rightBarButton(form); }},
    {"survey", QStringLiteral("102802"),
     [](ScreenHarness &h) {
         const QJsonObject question{{QStringLiteral("questionId"), QStringLiteral("q1")},
                                    {QStringLiteral("question"), QStringLiteral("其他建议")},
                                    {QStringLiteral("type"), 0},
                                    {QStringLiteral("answers"), QJsonArray()},
                                    {QStringLiteral("isMandatory"), false}};
         // One entry, marked as not a category, carrying the single question that isn't mandatory.
         h.http.answerData(QStringLiteral("102801"),
                           QJsonObject{{QStringLiteral("categories"),
                                        QJsonArray{QJsonObject{{QStringLiteral("isCategory"), false},
                                                               {QStringLiteral("question"), question}}}}});
         return pushOverRecords(h, new FollowCenterDetailViewController);
     },
     [](ViewController *form) { return rightBarButton(form); }},
};

// No fixture state of its own; each instance gets its form from GetParam().
class FormsSendOnce : public ::testing::TestWithParam<MessageFormCase>
{
};

} // namespace

TEST_P(FormsSendOnce, ASecondTapWhileSendingOrOnceSentSendsNothing)
{
    const MessageFormCase &c = GetParam();
    ScreenHarness h;
    ScreenHarness::signIn();
    ScreenHarness::chooseHospital();
    // A QPointer, so a form deleted after sending reads as null instead of dangling.
    QPointer<ViewController> form = c.open(h);
    ASSERT_TRUE(form);
    // The sender is looked up again through the lambda each time it is asked for, and the lambda
    // gives nullptr once the form is gone. Exactly one request with the row's funcode must result.
    EXPECT_EQ(sendTwice(h, c.funcode, [&] { return form ? c.sender(form) : nullptr; }), 1);
    // Alerts raised by the send are closed so none stay shown after the test.
    ScreenHarness::closeAlerts();
}

INSTANTIATE_TEST_SUITE_P(MessageForms, FormsSendOnce, ::testing::ValuesIn(kMessageForms),
                         [](const ::testing::TestParamInfo<MessageFormCase> &info) {
                             // For example, "leave word" becomes "leave_word", since test names
                             // allow only letters, digits and underscores.
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(u' ', u'_').toStdString();
                         });

TEST(EvaluationSent, IsReadOnlyAtOnceWithoutItsSubmit)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *form = static_cast<EvaluateViewController *>(kMessageForms[0].open(h));
    // The send is answered with code 0 before the tap.
    h.http.answer(QStringLiteral("101801"), QJsonObject{{QStringLiteral("code"), 0}});
    ScreenHarness::tapInWindow(rightBarButton(form));
    h.flush();
    // Right after the answered send and before any alert, the form is read-only and its 提交 is
    // gone.
    EXPECT_FALSE(form->isEditable());
    EXPECT_EQ(rightBarButton(form), nullptr) << "no 提交 while the thanks wait";
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty()) << "the thanks come a moment later";
}
