// The account forms send once: a second tap on what sends them while the
// first is on its way, or right after it was answered, sends nothing more.
#include "accounts/AddCardViewController.h"
#include "accounts/ChangeNameViewController.h"
#include "accounts/ChangePwdViewController.h"
#include "accounts/NewResetPswViewController.h"
#include "accounts/PatientInfoViewController.h"
#include "accounts/SetPwdViewController.h"
#include "accounts/models/AccountsModels.h"
#include "core/UserDefaultsUtils.h"
#include "support/SendTwice.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One form: a name for the test, the funcode that sending must produce exactly once, how to show
// the form filled, and what the user taps to send it.
struct AccountFormCase
{
    const char *name;
    QString funcode;
    // Shows the filled form over a screen of its stack.
    std::function<ViewController *(ScreenHarness &)> open;
    // What the user taps to send it, while the form shows it.
    std::function<QWidget *(ViewController *)> sender;
};

// A plain screen is shown first, so the form is pushed above a root and a pop after sending has
// somewhere to go. Alerts raised while the form appeared are closed, so they do not cover it.
template <typename T>
T *pushOverAccount(ScreenHarness &h, T *form)
{
    h.showInStack(new ViewController);
    h.stack()->pushViewController(form, false);
    h.flush();
    ScreenHarness::closeAlerts();
    return form;
}

void typeIntoForm(QWidget *form, const char *field, const QString &text)
{
    ScreenHarness::type(form->findChild<QLineEdit *>(QLatin1String(field)), text);
}

// Gives the form's right bar button, as rightBarButton returns it.
QWidget *accountBarButton(ViewController *form)
{
    return rightBarButton(form);
}

// Each entry builds a form whose fields already pass its checks, so only the send-once rule
// decides the count.
const AccountFormCase kAccountForms[] = {
    {"password change", QStringLiteral("100212"),
     [](ScreenHarness &h) -> ViewController * {
         auto *form = pushOverAccount(h, new ChangePwdViewController);
         typeIntoForm(form, "txtOldPwd", QStringLiteral("abc123"));
         // The new password has six characters and matches its confirmation.
         typeIntoForm(form, "txtNewPwd", QStringLiteral("new456"));
         typeIntoForm(form, "txtCheckPwd", QStringLiteral("new456"));
         return form;
     },
     accountBarButton},
    {"name", QStringLiteral("100204"),
     [](ScreenHarness &h) -> ViewController * {
         auto *form = pushOverAccount(h, new ChangeNameViewController);
         ScreenHarness::type(form->textFieldName(), QStringLiteral("wang"));
         return form;
     },
     accountBarButton},
    {"card", QStringLiteral("100206"),
     [](ScreenHarness &h) -> ViewController * {
         // A hospital that binds no device: the card is added at once.
         ScreenHarness::chooseHospital();
         ScreenHarness::setHospitalParameters({{QStringLiteral("IF_BIND_DEVICE"), QStringLiteral("1")}});
         auto *form = new AddCardViewController;
         // The tag is set before the push, so the form shows with it.
         form->setFromTag(AddCard::FromTag::AddOnService);
         pushOverAccount(h, form);
         form->updateCardType(QStringLiteral("2"), QStringLiteral("医保卡"), QStringLiteral("示例医院"),
                              QStringLiteral("1001"));
         // The number is put in at once, without typing.
         form->textFieldCardNumber()->setText(QStringLiteral("NO77"));
         return form;
     },
     accountBarButton},
    {"related patient", QStringLiteral("10021701"),
     [](ScreenHarness &h) -> ViewController * {
         // The only term has code "2", the same as relation.cardType below.
         h.http.answerData(
             QStringLiteral("100103"),
             QJsonObject{{QStringLiteral("terms"),
                          QJsonArray{QJsonObject{{QStringLiteral("code"), QStringLiteral("2")},
                                                 {QStringLiteral("meaning"), QStringLiteral("医保卡")}}}}});
         auto *form = new PatientInfoViewController;
         form->setFromTag(PatientInfoViewController::FromTag::Edit);
         SingleRelation relation;
         // The relation's psnId is the same as the signed-in user's, 880001.
         relation.psnId = QStringLiteral("880001");
         relation.cardType = QStringLiteral("2");
         relation.phone = QStringLiteral("13700137000");
         relation.idCard = QStringLiteral("110101196505054321");
         relation.cardNumber = QStringLiteral("C-001");
         relation.name = QStringLiteral("丙");
         relation.patienId = QStringLiteral("7003");
         form->setRelation(relation);
         return pushOverAccount(h, form);
     },
     accountBarButton},
    {"password reset", QStringLiteral("100213"),
     [](ScreenHarness &h) -> ViewController * {
         auto *form = new NewResetPswViewController;
         // The user name and code are set before the push, so the form has them when it shows.
         form->setUserName(QStringLiteral("13900139000"));
         form->setVerifyCode(QStringLiteral("123456"));
         pushOverAccount(h, form);
         typeIntoForm(form, "pswTextField", QStringLiteral("new456"));
         typeIntoForm(form, "rePswTextField", QStringLiteral("new456"));
         return form;
     },
     [](ViewController *form) -> QWidget * { return form->findChild<QPushButton *>(QStringLiteral("confirmButton")); }},
    {"sign-up password", QStringLiteral("100201"),
     [](ScreenHarness &h) -> ViewController * {
         auto *form = new SetPwdViewController;
         form->setFromTag(SetPwdViewController::FromTag::SignUp);
         // The phone is nested under "args" inside the object handed over.
         form->setArgs(QJsonObject{
             {QStringLiteral("args"), QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")}}}});
         pushOverAccount(h, form);
         typeIntoForm(form, "txtUserPwd", QStringLiteral("abc123"));
         typeIntoForm(form, "txtComfirmPwd", QStringLiteral("abc123"));
         return form;
     },
     [](ViewController *form) -> QWidget * { return form->findChild<QPushButton *>(QStringLiteral("finishButton")); }},
};

// There is no fixture: each test makes its own ScreenHarness.
class AccountFormsSendOnce : public ::testing::TestWithParam<AccountFormCase>
{
};

} // namespace

TEST_P(AccountFormsSendOnce, ASecondTapWhileSendingOrOnceSentSendsNothing)
{
    const AccountFormCase &c = GetParam();
    // Models are registered before anything is decoded.
    AccountsModels::registerAll();
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("110101199003071234"));
    UserDefaultsUtils::saveValue(QStringLiteral("13800138000"), QStringLiteral("userPhone"));
    // If the form is deleted once it has sent, the QPointer turns null and the sender callback
    // returns nullptr instead of a freed widget.
    QPointer<ViewController> form = c.open(h);
    ASSERT_TRUE(form);
    // The success answer carries code 0 and a psnId of P2. sendTwice's result is expected to be
    // exactly one send.
    EXPECT_EQ(sendTwice(
                  h, c.funcode, [&] { return form ? c.sender(form) : nullptr; },
                  QJsonObject{{QStringLiteral("code"), 0},
                              {QStringLiteral("messageOut"), QStringLiteral("成功")},
                              {QStringLiteral("data"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P2")}}}}),
              1);
    // Alerts the success left open are closed before the harness goes.
    ScreenHarness::closeAlerts();
}

INSTANTIATE_TEST_SUITE_P(AccountForms, AccountFormsSendOnce, ::testing::ValuesIn(kAccountForms),
                         [](const ::testing::TestParamInfo<AccountFormCase> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             // Test names may hold only letters, digits and underscores, so
                             // "sign-up password" becomes "sign_up_password".
                             return name.replace(u' ', u'_').replace(u'-', u'_').toStdString();
                         });
