/*
 * Tests FormViewController through two small forms shown in a navigation stack. PhoneForm
 * registers two length-limited text fields and a picker, adds validation checks in order, and
 * records what reaches submit and which failures were shown. The tests cover how the submit button
 * follows the required fields, how the first failing check is shown as a toast or an app alert and
 * then focuses its field, and how Return moves focus. SendingForm sends request 100204 through the
 * fake HTTP client to show that a form is not sent again while a request is pending, and can only
 * be resent if sending failed.
 */
#include "common/FormViewController.h"
#include "common/RequestScope.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Toast.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form of two text fields and a picker, recording what it submits.
class PhoneForm : public FormViewController
{
public:
    PhoneForm() : FormViewController(PersonData::None) { }
    QLineEdit *name = nullptr;
    QLineEdit *phone = nullptr;
    QComboBox *picker = nullptr;
    QPushButton *send = nullptr;
    QList<QHash<QString, QString>> submitted;
    QStringList messages;

    void viewDidLoad() override
    {
        FormViewController::viewDidLoad();
        name = new QLineEdit(this);
        phone = new QLineEdit(this);
        picker = new QComboBox(this);
        picker->addItems({QString(), QStringLiteral("身份证"), QStringLiteral("护照")});
        send = new QPushButton(QStringLiteral("提交"), this);
        auto *layout = new QVBoxLayout(this);
        for (QWidget *view : std::initializer_list<QWidget *>{name, phone, picker, send})
            layout->addWidget(view);
        // The third argument is the field's length limit: typed or inserted text is cut to 4 and
        // 11 characters.
        addField(QStringLiteral("name"), name, 4);
        addField(QStringLiteral("phone"), phone, 11);
        // The picker counts as a required field whose value is its current text, so the empty
        // first entry leaves it unfilled.
        addInputView(QStringLiteral("cardType"), picker, [this] { return picker->currentText(); });
        // The picker's changes are routed into inputChanged so the submit button's enabled state
        // is rechecked when the choice changes.
        connect(picker, &QComboBox::currentIndexChanged, this, &FormViewController::inputChanged);
        setSubmitButton(send);
        // Checks run in the order added, so a bad phone is reported before a bad name.
        validator()
            .check(QStringLiteral("phone"), FormValidator::matches(QStringLiteral("1[0-9]{10}")),
                   QStringLiteral("请输入正确的手机号"))
            .check(QStringLiteral("name"), FormValidator::lengthBetween(2, 4), QStringLiteral("姓名为2-4个字"));
    }

protected:
    void submit(const QHash<QString, QString> &values) override { submitted << values; }
    void showValidationMessage(const FormValidator::Failure &failure) override
    {
        messages << failure.message;
        // The base class shows the failure as a toast or an alert and focuses the field
        // afterwards; the tests rely on this.
        FormViewController::showValidationMessage(failure);
    }
};

// A form the service is sent, from its own button or from the bar's "保存".
class SendingForm : public FormViewController
{
public:
    explicit SendingForm(bool disabledUntilComplete)
        : FormViewController(PersonData::None), m_disabledUntilComplete(disabledUntilComplete)
    { }
    QLineEdit *name = nullptr;
    QPushButton *send = nullptr;
    BarButtonItem *save = nullptr;

    void viewDidLoad() override
    {
        FormViewController::viewDidLoad();
        name = new QLineEdit(this);
        send = new QPushButton(QStringLiteral("提交"), this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(name);
        layout->addWidget(send);
        layout->addStretch(1);
        addField(QStringLiteral("name"), name);
        setSubmitButton(send, m_disabledUntilComplete);
        save = new BarButtonItem(QStringLiteral("保存"), this);
        // The bar's save item submits through the same path as the button, so the tests can try a
        // second send from outside the form's busy cover.
        connect(save, &BarButtonItem::triggered, this, &FormViewController::submitForm);
        navigationItem()->setRightBarButtonItem(save);
    }

protected:
    void submit(const QHash<QString, QString> &values) override
    {
        api()
            .call(QStringLiteral("100204"), {{QStringLiteral("name"), values.value(QStringLiteral("name"))}},
                  RequestScope::Errors::Alert)
            .busy()
            .submits();
    }

private:
    bool m_disabledUntilComplete;
};

class FormViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(new NavigationController(form));
        window.makeKeyAndVisible();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Events are processed so the fields are shown and can take focus and clicks.
        QApplication::processEvents(); // the layout shows the fields
    }
    AppWindow window;
    QPointer<PhoneForm> form = new PhoneForm;
};

TEST_F(FormViewControllerTest, SubmitWaitsForEveryRequiredFieldIncludingThePicker)
{
    struct Step
    {
        const char *name;
        std::function<void(PhoneForm &)> act;
        bool enabled;
    };
    // Only filled fields count here, not checks: after "phone typed" the phone is the invalid "1",
    // yet choosing a card type enables submit.
    const QList<Step> steps{
        {"empty", [](PhoneForm &) {}, false},
        {"name typed", [](PhoneForm &f) { QTest::keyClicks(f.name, QStringLiteral("ab")); }, false},
        {"phone typed", [](PhoneForm &f) { QTest::keyClicks(f.phone, QStringLiteral("1")); }, false},
        {"picker chosen", [](PhoneForm &f) { f.picker->setCurrentIndex(1); }, true},
        {"name emptied", [](PhoneForm &f) { f.name->clear(); }, false},
        {"name again", [](PhoneForm &f) { f.name->setText(QStringLiteral("张三")); }, true},
        {"picker back to none", [](PhoneForm &f) { f.picker->setCurrentIndex(0); }, false},
    };
    for (const Step &step : steps) {
        step.act(*form);
        EXPECT_EQ(form->send->isEnabled(), step.enabled) << step.name;
    }
    // Clicking the disabled button is expected to call submit zero times.
    QTest::mouseClick(form->send, Qt::LeftButton);
    EXPECT_TRUE(form->submitted.isEmpty()) << "a disabled submit sends nothing";
}

TEST_F(FormViewControllerTest, TheFirstFailingCheckIsShownAndNothingIsSubmitted)
{
    struct Case
    {
        QString name, phone, message;
    };
    const QList<Case> cases{
        {"a", "123", "请输入正确的手机号"},
        {"a", "13800000000", "姓名为2-4个字"},
        {"张三", "13800000000", ""},
    };
    form->picker->setCurrentIndex(2);
    for (const Case &c : cases) {
        form->messages.clear();
        form->submitted.clear();
        form->name->setText(c.name);
        form->phone->setText(c.phone);
        QTest::mouseClick(form->send, Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(form->messages.isEmpty());
            ASSERT_EQ(form->submitted.size(), 1);
            EXPECT_EQ(form->submitted.first(),
                      (QHash<QString, QString>{{"name", c.name}, {"phone", c.phone}, {"cardType", "护照"}}));
        } else {
            EXPECT_EQ(form->messages, QStringList{c.message});
            EXPECT_TRUE(form->submitted.isEmpty()) << c.message.toStdString();
            // With failures not alerted, the failure appears as a toast on the navigation
            // controller.
            EXPECT_NE(form->navigationController()->findChild<Toast *>(), nullptr);
        }
    }
}

TEST_F(FormViewControllerTest, ReturnMovesOnAndFieldsKeepTheirLimits)
{
    form->name->setFocus();
    // Six characters are typed into a field limited to 4.
    QTest::keyClicks(form->name, QStringLiteral("abcdef"));
    EXPECT_EQ(form->name->text(), QStringLiteral("abcd"));
    QTest::keyClick(form->name, Qt::Key_Return);
    EXPECT_TRUE(form->phone->hasFocus());
    form->phone->insert(QStringLiteral("138001380001234"));
    EXPECT_EQ(form->phone->text(), QStringLiteral("13800138000"));
    QTest::keyClick(form->phone, Qt::Key_Return);
    EXPECT_TRUE(form->picker->hasFocus()) << "the picker is the next field";
    QTest::keyClick(form->picker, Qt::Key_Return);
    // Return on the last field clears focus instead of moving on or submitting.
    EXPECT_FALSE(form->picker->hasFocus()) << "the last field ends editing";
    EXPECT_TRUE(form->submitted.isEmpty()) << "return never submits";
}

TEST_F(FormViewControllerTest, AFailedCheckNamesItsFieldWhichTakesTheFocusOnceTheToastHasGone)
{
    form->picker->setCurrentIndex(1);
    form->name->setText(QStringLiteral("a"));
    form->phone->setText(QStringLiteral("13800000000"));
    EXPECT_FALSE(form->passes());
    form->phone->setFocus();
    QTest::mouseClick(form->send, Qt::LeftButton);
    auto *toast = form->navigationController()->findChild<Toast *>();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(form->name->hasFocus()) << "the toast first";
    // The field only takes focus once the toast is hidden and its deferred delete has run.
    toast->hideAnimated(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->name->hasFocus()) << "then the failing field";

    form->name->setText(QStringLiteral("张三"));
    // passes() runs the checks without calling submit.
    EXPECT_TRUE(form->passes());
    EXPECT_TRUE(form->submitted.isEmpty()) << "asking whether it passes sends nothing";
}

TEST_F(FormViewControllerTest, AlertedFailuresShowTheAppAlertWithTheCheckButtonAndNoToast)
{
    form->setFailuresAlerted(true);
    // This check is added after the phone and name checks, so it is only reached once the name
    // passes. "身份证" differs from "张三", so it fails with its own button text.
    form->validator().check(QStringLiteral("cardType"), FormValidator::sameAs(QStringLiteral("name")),
                            QStringLiteral("证件类型与姓名不符"), QStringLiteral("确认"));
    form->picker->setCurrentIndex(1);
    form->phone->setText(QStringLiteral("13800000000"));
    struct Case
    {
        QString name, message, button;
    };
    const QList<Case> cases{
        {"a", "姓名为2-4个字", "确定"},
        {"张三", "证件类型与姓名不符", "确认"},
    };
    for (const Case &c : cases) {
        form->name->setText(c.name);
        QTest::mouseClick(form->send, Qt::LeftButton);
        // Each alert is recorded as app display name, message and button joined by '|'.
        EXPECT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{BundleInfo::displayName() + u'|' + c.message + u'|' + c.button});
        EXPECT_EQ(form->navigationController()->findChild<Toast *>(), nullptr);
        ScreenHarness::closeAlerts();
    }
    EXPECT_TRUE(form->submitted.isEmpty());
}

TEST_F(FormViewControllerTest, ReturnMayEndEditingInEveryField)
{
    // With this set, Return in any field clears focus and does not move on.
    form->setReturnEndsEditing(true);
    for (QWidget *field : std::initializer_list<QWidget *>{form->name, form->phone, form->picker}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(field->hasFocus()) << field->metaObject()->className();
        for (QWidget *other : std::initializer_list<QWidget *>{form->name, form->phone, form->picker})
            EXPECT_FALSE(other->hasFocus()) << "nothing else takes the focus";
    }
    EXPECT_TRUE(form->submitted.isEmpty());
}

TEST(FormSubmission, AFormIsSentOnceUnlessSendingItFails)
{
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &)> ending;
        bool mayResend;
    };
    const Case cases[] = {
        {"answered",
         [](FakeHttpClient &http) {
             http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}});
         },
         false},
        {"refused",
         [](FakeHttpClient &http) {
             // A nonzero code with messageOut is a refusal from the service; the test closes its
             // alert before checking the button.
             http.releaseHanging(QJsonObject{{QStringLiteral("code"), 5},
                                             {QStringLiteral("messageOut"), QStringLiteral("姓名不合规")}});
         },
         true},
        {"not carried", [](FakeHttpClient &http) { http.failHanging(http.last(QStringLiteral("100204")).id); }, true},
    };
    for (const Case &c : cases) {
        // Both settings of disabledUntilComplete must behave the same while a request is pending
        // and after it ends.
        for (const bool disabledUntilComplete : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (disabledUntilComplete ? ", button follows the fields" : ""));
            ScreenHarness h;
            // The name is the signed-in person's.
            ScreenHarness::signIn();
            auto *form = new SendingForm(disabledUntilComplete);
            NavigationController *stack = h.showInStack(form);
            h.flush();
            ScreenHarness::type(form->name, QStringLiteral("张三"));
            QAbstractButton *save = stack->navigationBar()->buttonForItem(form->save);
            ASSERT_NE(save, nullptr);
            // The request is held unanswered so the test can act while it is pending.
            h.http.hang(QStringLiteral("100204"));
            ScreenHarness::tapInWindow(form->send);
            ASSERT_TRUE(h.waitForRequest(QStringLiteral("100204")));
            EXPECT_FALSE(form->send->isEnabled()) << "off while it is sent";
            // The busy indicator covers the form, not the bar above it.
            ScreenHarness::tapInWindow(save);
            h.flush();
            EXPECT_EQ(h.http.count(QStringLiteral("100204")), 1) << "a second tap while it is sent sends nothing";

            c.ending(h.http);
            h.flush();
            ScreenHarness::closeAlerts();
            // A successful answer leaves the button off; a refusal or a failed send turns it back
            // on.
            EXPECT_EQ(form->send->isEnabled(), c.mayResend);
            // The next 100204 call is given an empty answer so that the resend, when allowed,
            // completes.
            h.http.answerData(QStringLiteral("100204"), QJsonValue());
            ScreenHarness::tapInWindow(save);
            h.flush();
            // The save tap reaches the service again only after a failure, giving two requests in
            // all.
            EXPECT_EQ(h.http.count(QStringLiteral("100204")), c.mayResend ? 2 : 1);
        }
    }
}

} // namespace
