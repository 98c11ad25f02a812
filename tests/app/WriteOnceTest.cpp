// Every write goes once, on every screen. Each screen a person can reach is
// opened in both builds as its opener opens it, someone signed in, with the
// demo's answers; its forms are filled with valid input. Then everything a
// person presses there is pressed in turn through the window: the buttons in
// sight (the screen's and its bar's), the rows of its tables in sight with
// the buttons their cells paint, and the swipe buttons of rows that swipe; a
// question that follows is answered yes through its buttons. Every write
// is left on its way: a call after which the demo holds something else
// (DemoTruth), whatever the table of codes says of it. While it is, the
// same thing is pressed again every way, each through the window: keys
// before and after taps (Space, Return, a tap, in every order of two),
// questions answered yes again, and the bar's back; no more of its code goes, no question comes
// again, and the person stays where they were: the write covers the whole
// window. Then the cover is lifted, as if it let the person through: back,
// a minute later the same screen opened again and the same thing pressed
// there sends nothing either (the writes on their way are the app's, and
// no clock is part of a write). Then it is refused, which is said over the
// window for whatever screen is there, and the same press sends it again:
// after a failure a write may go again.
//
// What each screen writes is reviewed: a listed write the presses did not
// reach fails (the test could not press it), and so does a write reached on
// a screen whose entry does not name it (a write nobody reviewed).
#include "app/DemoService.h"
#include "app/DemoTruth.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/ReachableScreen.h"
#include "common/WindowCover.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "messages/FollowCenterAnwserTableViewCell.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ButtonOverlay.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhotoPicker.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "registration/ConsultationRegistTableViewCell.h"
#include "registration/MyDoctorCell.h"
#include "registration/MyRegistrationTableViewCell.h"
#include "registration/SchTableViewCell.h"
#include "service/ServiceCodes.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"
#include "support/WindowInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

// Named: its helpers share a unit with the other tests of every screen.
namespace EveryScreenWriteOnce {
namespace {

using Build = ScreenBuild;
using WriteCase = std::tuple<ReachableScreen, Build>;

// A screen's reviewed writes: the codes and why a person reaches them there.
struct Reviewed
{
    QStringList codes;
    QString why;
};

// The writes a person reaches on each screen by what it shows, by entry.
// Screens that write nothing have no entry.
const QHash<QString, Reviewed> kWritesReached = {
    {QStringLiteral("AddCardViewController_ToAddOnTheService"),
     {{QStringLiteral("100223"), QStringLiteral("100206")},
      QStringLiteral("获取验证码 sends the code that binds the device; 保存 checks it (100224) and adds the card")}},
    {QStringLiteral("AddSlowAndPastViewController_ToAddAnAllergy"),
     {{QStringLiteral("101502")}, QStringLiteral("保存 adds the allergy")}},
    {QStringLiteral("AddSlowAndPastViewController_ToAddAPastIllness"),
     {{QStringLiteral("101506")}, QStringLiteral("保存 adds the past illness")}},
    {QStringLiteral("AddSlowAndPastViewController_ToAddAChronicDisease"),
     {{QStringLiteral("101510")}, QStringLiteral("保存 adds the chronic disease")}},
    {QStringLiteral("AddSlowAndPastViewController_ToDescribeADisease"),
     {{QStringLiteral("101510")}, QStringLiteral("保存 adds an entry to the chronic disease")}},
    {QStringLiteral("AddSlowAndPastViewController_ToChangeAnAllergy"),
     {{QStringLiteral("101503")}, QStringLiteral("保存 changes the allergy")}},
    {QStringLiteral("AddSlowAndPastViewController_ToChangeAPastIllness"),
     {{QStringLiteral("101507")}, QStringLiteral("保存 changes the past illness")}},
    {QStringLiteral("AddSlowAndPastViewController_ToChangeAChronicDisease"),
     {{QStringLiteral("101511")}, QStringLiteral("保存 changes the chronic disease")}},
    {QStringLiteral("ChangeHealthBasicInfoViewController_FromTheOverview"),
     {{QStringLiteral("101521")}, QStringLiteral("保存 saves the basic health values")}},
    {QStringLiteral("ChangeNameViewController"),
     {{QStringLiteral("100204")}, QStringLiteral("保存 renames the person")}},
    {QStringLiteral("ChangePwdViewController"),
     {{QStringLiteral("100212")}, QStringLiteral("保存 changes the password")}},
    {QStringLiteral("ChooseCardViewController"),
     {{QStringLiteral("10020601"), QStringLiteral("100208")},
      QStringLiteral("a card's row makes it the default card; its swipe button 删除 deletes it")}},
    {QStringLiteral("ConsultationRegistViewController"),
     {{QStringLiteral("101302")}, QStringLiteral("the 报到 a visit's row paints checks in, near the hospital")}},
    {QStringLiteral("DoctorViewController_ForADoctor"),
     {{QStringLiteral("100604")}, QStringLiteral("the favourite button: the demo person follows the doctor")}},
    {QStringLiteral("DoctorViewController_ForASchedule"),
     {{QStringLiteral("100604")}, QStringLiteral("the favourite button: the demo person follows the doctor")}},
    {QStringLiteral("EvaluateViewController_ToRate"),
     {{QStringLiteral("101801")}, QStringLiteral("提交 evaluates the visit")}},
    {QStringLiteral("FeedBackViewController"), {{QStringLiteral("101401")}, QStringLiteral("提交 sends the feedback")}},
    {QStringLiteral("FollowCenterDetailViewController_ForOutpatients"),
     {{QStringLiteral("102802")}, QStringLiteral("提交 answers the questionnaire")}},
    {QStringLiteral("FollowCenterDetailViewController_ForInpatients"),
     {{QStringLiteral("102802")}, QStringLiteral("提交 answers the questionnaire")}},
    {QStringLiteral("HealthHistoryViewController_Allergy"),
     {{QStringLiteral("101504")}, QStringLiteral("an allergy's swipe button 删除, confirmed")}},
    {QStringLiteral("HealthHistoryViewController_Past"),
     {{QStringLiteral("101508")}, QStringLiteral("a past illness's swipe button 删除, confirmed")}},
    {QStringLiteral("HealthHistoryViewController_Chronic"),
     {{QStringLiteral("101512")}, QStringLiteral("a chronic disease's swipe button 删除, confirmed")}},
    {QStringLiteral("InfoViewController_ForASchedule"),
     {{QStringLiteral("100710")}, QStringLiteral("立即挂号, answered 是, books")}},
    {QStringLiteral("InfoViewController_ForANumber"),
     {{QStringLiteral("100710")}, QStringLiteral("立即挂号, answered 是, books the number")}},
    {QStringLiteral("InfoViewController_ForADaySchedule"),
     {{QStringLiteral("100710")}, QStringLiteral("立即挂号, answered 是, books at the price the hospital checked")}},
    {QStringLiteral("InterDiagnosisPaymentDetailViewController_ForAnUnpaidCharge"),
     {{QStringLiteral("102105")}, QStringLiteral("立即支付 begins the charge's payment")}},
    {QStringLiteral("LeaveWordViewController_ToWrite"),
     {{QStringLiteral("101701")}, QStringLiteral("提交 leaves the words for the doctor")}},
    {QStringLiteral("MedicationReminderNoticeViewController_ForTheNotice"),
     {{QStringLiteral("10022901")}, QStringLiteral("同意 agrees to the notice")}},
    {QStringLiteral("MyAccountViewController"),
     {{QStringLiteral("100205")}, QStringLiteral("the head picture's row: a picture from the library is uploaded")}},
    {QStringLiteral("NewForgetPswViewController"),
     {{QStringLiteral("10021301")}, QStringLiteral("获取验证码 sends the code for a forgotten password")}},
    {QStringLiteral("NewLoginViewController"), {{QStringLiteral("100301")}, QStringLiteral("登录 signs in")}},
    {QStringLiteral("NewProtocolViewController"),
     {{QStringLiteral("100229")}, QStringLiteral("同意 agrees to the user agreement")}},
    {QStringLiteral("NewRegisterViewController"),
     {{QStringLiteral("100202"), QStringLiteral("10020102")},
      QStringLiteral("获取验证码 sends the code once the ID number may sign up (10020101); 注册, the code sent and the "
                     "agreement ticked, signs up")}},
    {QStringLiteral("NewResetPswViewController_AfterTheCode"),
     {{QStringLiteral("100213")}, QStringLiteral("确定 sets the forgotten password again")}},
    {QStringLiteral("PatientInfoViewController_ToAdd"),
     {{QStringLiteral("100217")}, QStringLiteral("保存 adds the patient")}},
    {QStringLiteral("PatientInfoViewController_ToChange"),
     {{QStringLiteral("10021701")}, QStringLiteral("保存 changes the patient")}},
    {QStringLiteral("PaymentViewController_ForABookedRecord"),
     {{QStringLiteral("100712")}, QStringLiteral("取消预约, confirmed, after the count-down cancels the booking")}},
    {QStringLiteral("PaymentViewController_ForARefundableRecord"),
     {{QStringLiteral("100728")},
      QStringLiteral("申请退号, before the deadline the service's time says, confirmed, asks for the refund")}},
    {QStringLiteral("PaymentViewController_ForARecordPaidFirst"),
     {{QStringLiteral("100725")}, QStringLiteral("去支付 at a hospital that takes the payment first begins it")}},
    {QStringLiteral("PhoneBindViewController"),
     {{QStringLiteral("100220"), QStringLiteral("100221")},
      QStringLiteral("获取验证码 sends the code; 完成 checks it (100222) and binds the phone")}},
    {QStringLiteral("PhysicalExaminationInfoViewController_ForAPackage"),
     {{QStringLiteral("102404")},
      QStringLiteral("提交订单, the marriage and pregnancy picked and a day chosen from its list, books the checkup")}},
    {QStringLiteral("PhysicalExaminationOrdersDetailViewController_ForAnOrder"),
     {{QStringLiteral("102406")},
      QStringLiteral("取消预约, confirmed, after the count-down cancels the unpaid order")}},
    {QStringLiteral("PhysicalExaminationOrdersDetailViewController_ForAPaidOrder"),
     {{QStringLiteral("102409")}, QStringLiteral("申请退费, confirmed, after the count-down asks for the refund")}},
    {QStringLiteral("ProfessionalDoctorInfoViewController_ForAnExpert"),
     {{QStringLiteral("100604")}, QStringLiteral("the favourite button: the demo person follows the expert")}},
    {QStringLiteral("ProfessionalDoctorInfoViewController_ForAnAreaDepartment"),
     {{QStringLiteral("100601")}, QStringLiteral("the favourite button: the demo person does not follow the doctor")}},
    {QStringLiteral("ProfessionalDoctorInfoViewController_FromTriage"),
     {{QStringLiteral("100601")}, QStringLiteral("the favourite button: the demo person does not follow the doctor")}},
    {QStringLiteral("RegisterViewController"),
     {{QStringLiteral("100202")}, QStringLiteral("获取验证码 sends the sign-up code")}},
    {QStringLiteral("RelatedPatientViewController"),
     {{QStringLiteral("100218")}, QStringLiteral("a patient's swipe button 删除, confirmed")}},
    {QStringLiteral("SetPwdViewController_ToSignUp"),
     {{QStringLiteral("100201")}, QStringLiteral("完成 signs the new account in with its password")}},
    {QStringLiteral("SetPwdViewController_ToReset"),
     {{QStringLiteral("100213")}, QStringLiteral("完成 sets the forgotten password again")}},
    {QStringLiteral("SettleDetailViewController_ForASettlement"),
     {{QStringLiteral("102105")}, QStringLiteral("the pay button begins the settlement's payment")}},
    {QStringLiteral("SingleHistoryViewController_ForADisease"),
     {{QStringLiteral("101512")}, QStringLiteral("an entry's swipe button 删除, confirmed")}},
};

// The writes a screen sends by itself as it opens, no press of a person's:
// nothing to press twice.
const QHash<QString, Reviewed> kWritesWithoutAPress = {
    {QStringLiteral("LocalFeedBackViewController"),
     {{QStringLiteral("101601")}, QStringLiteral("reports the unread count as it reads its messages")}},
    {QStringLiteral("LocalLineNumberViewController"),
     {{QStringLiteral("101601")}, QStringLiteral("reports the unread count as it reads its messages")}},
    {QStringLiteral("LocalMedicationRemindViewController"),
     {{QStringLiteral("101601")}, QStringLiteral("reports the unread count as it reads its messages")}},
    {QStringLiteral("LocalRegistrationRemindViewController"),
     {{QStringLiteral("101601")}, QStringLiteral("reports the unread count as it reads its messages")}},
    {QStringLiteral("LocalVisitDocViewController"),
     {{QStringLiteral("101601")}, QStringLiteral("reports the unread count as it reads its messages")}},
};

// The writes of the table no screen above reaches against the demo, each
// with why.
const QHash<QString, QString> kWritesNoScreenReaches = {
    {QStringLiteral("100211"),
     QStringLiteral("GetVerifyCodeViewController sends it in the change-password flow, and nothing opens it so")},
};

// The service's refusal of a write: after it the write may go again.
const QJsonObject kRefusal{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("提交未受理")}};

// What a person types into a form's fields, by what the field is for: its
// objectName, else its placeholder, holding one of the hints (the first row
// that matches). Any other field takes free text.
struct FieldValue
{
    QStringList hints;
    QString value;
};
const QList<FieldValue> kFieldValues = {
    {{QStringLiteral("phone"), QStringLiteral("mobile"), QStringLiteral("手机")}, QStringLiteral("13800138000")},
    {{QStringLiteral("verif"), QStringLiteral("code"), QStringLiteral("验证码")}, QStringLiteral("123456")},
    {{QStringLiteral("pwd"), QStringLiteral("psw"), QStringLiteral("password"), QStringLiteral("密码")},
     QStringLiteral("abc12345")},
    // Someone who may still sign up, or be added as a patient.
    {{QStringLiteral("idcard"), QStringLiteral("idnumber"), QStringLiteral("身份证")},
     QStringLiteral("110101198806061236")},
    {{QStringLiteral("cardnumber"), QStringLiteral("卡号")}, QStringLiteral("000123456789")},
    {{QStringLiteral("name"), QStringLiteral("姓名")}, QStringLiteral("张三")},
};
const QString kFreeText = QStringLiteral("医生讲解耐心细致");

QString valueFor(const QWidget *field, const QString &placeholder)
{
    const QString name = field->objectName().toLower();
    for (const FieldValue &row : kFieldValues)
        for (const QString &hint : row.hints)
            if (name.contains(hint) || placeholder.contains(hint))
                return row.value;
    if (const auto *line = qobject_cast<const QLineEdit *>(field); line && line->echoMode() == QLineEdit::Password)
        return kFieldValues.at(2).value;
    return kFreeText;
}

// Buttons a person ticks before sending a form, once: an agreement's box.
const QStringList kTicks = {QStringLiteral("ifAgreeButton")};
// Buttons that open a chooser whose choice the form needs: a person taps one
// and picks from what opens.
const QStringList kChoosers = {QStringLiteral("btnChooseCardType")};

// Rows whose cell paints a button of its own: where it lies in a row.
struct PaintedButton
{
    const QMetaObject *cell;
    QRect (*rect)(const QRect &row);
};
const QList<PaintedButton> kPaintedButtons = {
    {&ConsultationRegistTableViewCell::staticMetaObject, &ConsultationRegistTableViewCell::btnRegistRect},
    {&MyRegistrationTableViewCell::staticMetaObject, &MyRegistrationTableViewCell::evaluateBtnRect},
    {&MyDoctorCell::staticMetaObject, &MyDoctorCell::bookButtonRect},
    {&SchTableViewCell::staticMetaObject, &SchTableViewCell::btnRect},
};

bool isEditable(const QWidget *widget)
{
    return InSight::isShown(widget) && widget->isEnabled();
}

template <typename T>
bool within(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<const T *>(w))
            return true;
    return false;
}

// A person scrolls what they press into sight first.
void scrollIntoSight(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(widget);
}

void tapInSight(QWidget *widget)
{
    scrollIntoSight(widget);
    ScreenHarness::tapInWindow(widget);
}

// Whether a tap at the widget's centre reaches it through the window, nothing over it.
bool reaches(QWidget *widget)
{
    QWidget *top = widget->window();
    const QWidget *at = top->childAt(widget->mapTo(top, widget->rect().center()));
    return at && (at == widget || widget->isAncestorOf(at));
}

// The button of a question a person answers yes: the last that is not its cancel one.
int yesIndex(const ButtonOverlay *overlay)
{
    if (overlay->numberOfButtons() == 1)
        return 0;
    for (int i = overlay->numberOfButtons() - 1; i >= 0; --i)
        if (i != overlay->cancelButtonIndex())
            return i;
    return -1;
}

QList<ButtonOverlay *> overlaysInSight()
{
    QList<ButtonOverlay *> out;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (ButtonOverlay *overlay : top->findChildren<ButtonOverlay *>())
            if (overlay->isVisible() && !overlay->isDismissed())
                out << overlay;
    return out;
}

QList<PickerInputView *> pickersInSight(const QWidget *window)
{
    QList<PickerInputView *> out;
    for (PickerInputView *input : window->findChildren<PickerInputView *>())
        if (input->isVisible() && InSight::isShown(input->doneButton()))
            out << input;
    return out;
}

// A count-down before a refund or a cancellation, shown or about to be.
bool countDownRunning()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(), [](QWidget *widget) {
        const auto *overlay = qobject_cast<CountDownOverlay *>(widget);
        return overlay && overlay->counter() >= 0;
    });
}

// Something a person presses, found on the screen: a button, a row, a button
// a row paints, a row's swipe button. press() presses it through the window
// where it is still in sight, and says whether it was.
struct Press
{
    QString name;
    std::function<bool()> press;
};

QString describe(const QAbstractButton *button)
{
    if (!button->text().trimmed().isEmpty())
        return button->text().trimmed();
    if (!button->objectName().isEmpty())
        return button->objectName();
    return QString::fromLatin1(button->metaObject()->className());
}

Press onButton(QAbstractButton *button)
{
    return {QStringLiteral("button ") + describe(button), [b = QPointer<QAbstractButton>(button)] {
                if (!b || !InSight::isShown(b))
                    return false;
                tapInSight(b);
                return true;
            }};
}

bool rowShown(const TableView *table, int section, int row)
{
    if (!InSight::isShown(table) || !table->model() || section >= table->model()->sectionCount()
        || row >= table->model()->rowsInSection(section))
        return false;
    const QRect rect = table->rowRect(section, row);
    return rect.isValid() && table->listView()->viewport()->rect().contains(rect.center());
}

QString rowName(const TableView *table, int section, int row)
{
    const QString text = table->model()->indexOf(section, row).data().toString().section(u'\n', 0, 0);
    return QStringLiteral("row %1 of %2").arg(text, table->objectName());
}

// A tap through the window at a point of a row's viewport.
void tapViewportAt(TableView *table, QPoint at)
{
    QWidget *viewport = table->listView()->viewport();
    QWidget *top = viewport->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(top, at));
}

Press onRow(TableView *table, int section, int row)
{
    return {rowName(table, section, row), [t = QPointer<TableView>(table), section, row] {
                if (!t || !rowShown(t, section, row))
                    return false;
                ScreenHarness::tapRowInWindow(t, section, row);
                return true;
            }};
}

Press onPaintedButton(TableView *table, int section, int row, const PaintedButton &button)
{
    return {QStringLiteral("the button ") + rowName(table, section, row) + QStringLiteral(" paints"),
            [t = QPointer<TableView>(table), section, row, rect = button.rect] {
                if (!t || !rowShown(t, section, row))
                    return false;
                tapViewportAt(t, rect(t->rowRect(section, row)).center());
                return true;
            }};
}

// A row swiped open by a drag through the window, then its button tapped there.
Press onSwipeButton(TableView *table, int section, int row, int button)
{
    return {QStringLiteral("swipe button %1 of ").arg(table->utilityButtons().at(button).title)
                + rowName(table, section, row),
            [t = QPointer<TableView>(table), section, row, button] {
                if (!t || !rowShown(t, section, row))
                    return false;
                const QRect rect = t->rowRect(section, row);
                const int y = rect.center().y();
                WindowInput::drag(t->listView()->viewport(), QPoint(rect.right() - 10, y),
                                  QPoint(rect.right() - 210, y));
                const int width = t->utilityButtonWidth();
                const int first = rect.right() + 1 - width * int(t->utilityButtons().size());
                tapViewportAt(t, QPoint(first + width * button + width / 2, y));
                return true;
            }};
}

// The bar's back button, which only leaves the screen.
bool isBackButton(const QAbstractButton *button)
{
    return qobject_cast<const QToolButton *>(button) && button->objectName() == u"navigationBackButton"
           && qobject_cast<const NavigationBar *>(button->parentWidget());
}

// Everything a person can press in sight on the window: buttons (but the
// bar's back button, which only leaves, and the boxes a form's filling
// ticks), rows in sight with the buttons they paint, swipe buttons.
QList<Press> pressesInSight(const QWidget *window)
{
    QList<Press> out;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (isBackButton(button) || kTicks.contains(button->objectName()) || !InSight::isShown(button)
            || within<ButtonOverlay>(button) || within<ProgressHUD>(button) || within<PickerInputView>(button))
            continue;
        out << onButton(button);
    }
    for (TableView *table : window->findChildren<TableView *>()) {
        if (!InSight::isShown(table) || !table->model())
            continue;
        const SectionedListModel *model = table->model();
        for (int section = 0; section < model->sectionCount(); ++section)
            for (int row = 0; row < model->rowsInSection(section); ++row) {
                if (!rowShown(table, section, row))
                    continue;
                out << onRow(table, section, row);
                for (const PaintedButton &painted : kPaintedButtons)
                    if (table->cellDelegate() && table->cellDelegate()->metaObject()->inherits(painted.cell))
                        out << onPaintedButton(table, section, row, painted);
                for (int button = 0; button < table->utilityButtons().size(); ++button)
                    out << onSwipeButton(table, section, row, button);
            }
    }
    return out;
}

// A request as code and arguments: the write it is.
QString writeOf(const FakeHttpClient::Request &request)
{
    return request.funcode + u' ' + QString::fromUtf8(QJsonDocument(request.args()).toJson(QJsonDocument::Compact));
}

// The writes among the requests, by what the demo does with them.
QList<FakeHttpClient::Request> writesIn(const QList<FakeHttpClient::Request> &requests)
{
    QList<FakeHttpClient::Request> out;
    for (const FakeHttpClient::Request &request : requests)
        if (DemoTruth::changesTheDemo(request))
            out << request;
    return out;
}

int countOf(const QList<FakeHttpClient::Request> &requests, const QString &write)
{
    return int(std::count_if(requests.cbegin(), requests.cend(),
                             [&write](const FakeHttpClient::Request &request) { return writeOf(request) == write; }));
}

// One screen opened as its opener opens it, in a world of its own: someone
// signed in, the demo answering every read and every page loading, each
// write left on its way until the test ends it.
class OpenedScreen
{
public:
    OpenedScreen(const ReachableScreen &screen, Build build) : h(std::make_unique<ScreenHarness>())
    {
        EveryScreenFixture<WriteCase>::useBuild(build);
        h->http.answerOthersWith(DemoService::answer);
        ScreenHarness::signIn();
        ScreenHarness::chooseHospital();
        DemoService::storeParameterTable();
        ViewController *made = screen.make();
        if (!made)
            return;
        // Pushed, as its openers push it, so the bar offers its back.
        h->showInStack(new ViewController);
        h->stack()->pushViewController(made, false);
        settle();
        ScreenHarness::closeAlerts();
        top = h->topScreen();
        for (const FakeHttpClient::Request &request : writesIn(h->http.requests()))
            writesWithoutAPress << request.funcode;
        h->http.hangWhere([](const FakeHttpClient::Request &request) { return DemoTruth::changesTheDemo(request); });
        closeQuestions();
        fill();
        h->http.clearRequests();
    }

    // What a person waits for: the answers on their way but the writes',
    // the pages' loads, a count-down.
    void settle()
    {
        for (int round = 0; round < 12; ++round) {
            h->flush();
            bool more = false;
            for (FakeWebPage *page : pages.pages()) {
                const qsizetype loads = page->loads().size() + page->htmlLoads().size();
                if (m_loadsFinished.value(page) < loads) {
                    m_loadsFinished.insert(page, loads);
                    page->finishLoad();
                    more = true;
                }
            }
            if (countDownRunning()) {
                Clock::advanceMSecs(1000);
                more = true;
            }
            if (!more)
                return;
        }
    }

    // Answers yes, through their buttons, every question that comes: an
    // alert's or a sheet's yes, a picker's "完成"; an alert that only tells
    // something is closed by its one button. The button is pressed where a
    // tap reaches it (else the tap goes to what lies over it), and the focus
    // stays where the press that asked the question left it: Space and
    // Return then go to what the person pressed. Gives what was asked.
    QStringList answerYes()
    {
        QStringList asked;
        for (int round = 0; round < 8; ++round) {
            settle();
            if (const QList<ButtonOverlay *> overlays = overlaysInSight(); !overlays.isEmpty()) {
                ButtonOverlay *overlay = overlays.last();
                if (auto *alert = qobject_cast<AlertView *>(overlay))
                    asked << alert->message();
                else
                    asked << QString::fromLatin1(overlay->metaObject()->className());
                const int yes = yesIndex(overlay);
                QPushButton *button = overlay->button(yes);
                if (!button)
                    overlay->dismissWithClickedButtonIndex(std::max(yes, 0));
                else if (reaches(button))
                    overlay->clickButton(yes);
                else
                    ScreenHarness::tapInWindow(button);
                continue;
            }
            if (const QList<PickerInputView *> pickers = pickersInSight(&h->window); !pickers.isEmpty()) {
                asked << QStringLiteral("a picker");
                ScreenHarness::tapInWindow(pickers.last()->doneButton());
                continue;
            }
            break;
        }
        return asked;
    }

    // Closes what is left over the window: questions answered no, pickers
    // cancelled, toasts gone.
    void closeQuestions()
    {
        for (int round = 0; round < 8; ++round) {
            settle();
            if (const QList<ButtonOverlay *> overlays = overlaysInSight(); !overlays.isEmpty()) {
                ButtonOverlay *overlay = overlays.last();
                const int no = std::max(overlay->cancelButtonIndex(), 0);
                if (overlay->button(no))
                    ScreenHarness::tapInWindow(overlay->button(no));
                else
                    overlay->dismissWithClickedButtonIndex(no);
                continue;
            }
            if (const QList<PickerInputView *> pickers = pickersInSight(&h->window); !pickers.isEmpty()) {
                ScreenHarness::tapInWindow(pickers.last()->cancelButton());
                continue;
            }
            break;
        }
        for (Toast *toast : h->window.findChildren<Toast *>())
            toast->hideAnimated(false);
    }

    // A person fills the form in sight with valid input: every empty field
    // typed into, each picker a field opens confirmed with its "完成", each
    // chooser (a field that only opens one, a chooser button) given its
    // first choice that takes, the agreement ticked, and each question of a
    // survey without an answer given its first option.
    void fill()
    {
        QSet<const QLineEdit *> picked;
        for (const PickerInputView *input : h->window.findChildren<PickerInputView *>())
            picked << input->field();
        for (QLineEdit *field : h->window.findChildren<QLineEdit *>()) {
            if (!isEditable(field) || picked.contains(field) || within<PickerInputView>(field)
                || !field->text().isEmpty())
                continue;
            if (field->isReadOnly())
                choose(field);
            else
                ScreenHarness::type(field, valueFor(field, field->placeholderText()));
        }
        for (QPlainTextEdit *edit : h->window.findChildren<QPlainTextEdit *>())
            if (isEditable(edit) && !edit->isReadOnly() && edit->toPlainText().isEmpty())
                edit->insertPlainText(valueFor(edit, edit->placeholderText()));
        for (QTextEdit *edit : h->window.findChildren<QTextEdit *>())
            if (isEditable(edit) && !edit->isReadOnly() && edit->toPlainText().isEmpty())
                edit->insertPlainText(valueFor(edit, edit->placeholderText()));
        for (const QPointer<PickerInputView> input : h->window.findChildren<PickerInputView *>()) {
            QLineEdit *field = input ? input->field() : nullptr;
            if (!field || !InSight::isShown(field) || !field->text().isEmpty() || m_filled.contains(field))
                continue;
            m_filled << field;
            tapInSight(field);
            settle();
            if (input && InSight::isShown(input->doneButton()))
                ScreenHarness::tapInWindow(input->doneButton());
            settle();
        }
        for (QAbstractButton *button : h->window.findChildren<QAbstractButton *>()) {
            if (!InSight::isShown(button) || m_filled.contains(button))
                continue;
            if (kTicks.contains(button->objectName())) {
                m_filled << button;
                tapInSight(button);
                settle();
            } else if (kChoosers.contains(button->objectName())) {
                choose(button);
            }
        }
        QHash<QWidget *, QList<FollowCenterAnwserTableViewCell *>> questions;
        for (FollowCenterAnwserTableViewCell *option : h->window.findChildren<FollowCenterAnwserTableViewCell *>())
            if (InSight::isShown(option))
                questions[option->parentWidget()] << option;
        for (const QList<FollowCenterAnwserTableViewCell *> &options : std::as_const(questions))
            if (std::none_of(options.cbegin(), options.cend(),
                             [](const FollowCenterAnwserTableViewCell *option) { return option->isSelected(); })) {
                tapInSight(options.first());
                settle();
            }
    }

    // The same screen opened again, as its opener opens it, over the one
    // the person pressed on (from a message, a menu): the one they see,
    // until they go back to the first.
    bool openAgain(const ReachableScreen &screen)
    {
        if (!h->stack() || h->topScreen() != top)
            return false;
        ViewController *made = screen.make();
        if (!made)
            return false;
        m_first = top;
        h->stack()->pushViewController(made, false);
        settle();
        ScreenHarness::closeAlerts();
        top = h->topScreen();
        closeQuestions();
        fill();
        return top == made;
    }
    // Back, by the bar's back, from the screen opened again to the first.
    void backToTheFirst()
    {
        if (!m_first || !h->stack())
            return;
        if (QToolButton *back = h->stack()->navigationBar()->backButton(); InSight::isShown(back))
            ScreenHarness::tapInWindow(back);
        settle();
        if (h->topScreen() != m_first)
            h->stack()->popToViewController(m_first, false);
        settle();
        top = h->topScreen();
    }

    // Whether the screen is still what the person sees, in the world it opened in.
    bool isIntact() const
    {
        return top && h->topScreen() == top && !h->presentedRoot() && Session::psnId() == u"880001"
               && ChosenHospital::hosId() == u"1001";
    }

    // After a press: every write on its way refused, questions closed.
    void endPress()
    {
        h->http.releaseHanging(kRefusal);
        closeQuestions();
        h->http.releaseHanging(kRefusal);
        closeQuestions();
        h->http.clearRequests();
    }

    std::unique_ptr<ScreenHarness> h;
    FakeWebPages pages;
    QPointer<ViewController> top;
    QSet<QString> writesWithoutAPress;

private:
    // A chooser tapped once: a picker that rises is confirmed, and on a
    // screen pushed over the form the rows in sight are tapped in turn until
    // one brings the person back with the choice.
    void choose(QWidget *chooser)
    {
        if (m_filled.contains(chooser))
            return;
        m_filled << chooser;
        const QList<FakeHttpClient::RequestId> onTheirWay = h->http.hangingIds();
        tapInSight(chooser);
        answerYes();
        int tapped = 0;
        for (int step = 0; step < 8 && top && h->topScreen() && h->topScreen() != top; ++step) {
            QList<std::tuple<TableView *, int, int>> rows;
            QList<std::pair<TableView *, int>> closed;
            for (TableView *table : h->topScreen()->findChildren<TableView *>()) {
                if (!InSight::isShown(table) || !table->model())
                    continue;
                for (int section = 0; section < table->model()->sectionCount(); ++section) {
                    if (table->model()->isCollapsed(section)
                        && table->listView()->viewport()->rect().contains(table->headerRect(section).center()))
                        closed.append({table, section});
                    for (int row = 0; row < table->model()->rowsInSection(section); ++row)
                        if (rowShown(table, section, row))
                            rows.append({table, section, row});
                }
            }
            if (tapped < rows.size()) {
                const auto &[table, section, row] = rows.at(tapped++);
                ScreenHarness::tapRowInWindow(table, section, row);
            } else if (!closed.isEmpty()) {
                // A section a person opens to see its choices.
                tapViewportAt(closed.first().first, closed.first().first->headerRect(closed.first().second).center());
            } else {
                break;
            }
            answerYes();
        }
        // A chooser that gave nothing is left.
        if (top && h->stack() && h->stack()->viewControllers().contains(top.data())
            && h->stack()->topViewController() != top)
            h->stack()->popToViewController(top, false);
        // What the choosing wrote is refused; the writes on their way before stay so.
        for (const FakeHttpClient::RequestId id : h->http.hangingIds())
            if (!onTheirWay.contains(id))
                h->http.releaseHanging(id, kRefusal);
        closeQuestions();
    }

    QHash<const FakeWebPage *, qsizetype> m_loadsFinished;
    QSet<const QObject *> m_filled;
    QPointer<ViewController> m_first;
};

class WriteOnceTest : public EveryScreenFixture<WriteCase>
{
protected:
    void SetUp() override
    {
        EveryScreenFixture<WriteCase>::SetUp();
        // The photo library gives a picture at once.
        PhotoPicker::setPresenter(PhotoPicker::Source::PhotoLibrary,
                                  [](QWidget *, const PhotoPicker::Picked &picked, const PhotoPicker::Cancelled &) {
                                      QImage picture(64, 64, QImage::Format_RGB32);
                                      picture.fill(Qt::darkCyan);
                                      picked(picture);
                                  });
    }
    void TearDown() override
    {
        PhotoPicker::setPresenter(PhotoPicker::Source::PhotoLibrary, {});
        EveryScreenFixture<WriteCase>::TearDown();
    }
};

// The ways a person presses the same thing again.
enum class Again { Tap, Space, Return };
// Keys before and after taps: every order of two of them, Space first.
const Again kAgain[] = {Again::Space, Again::Return, Again::Tap, Again::Space, Again::Tap, Again::Return, Again::Space};

const char *againName(Again again)
{
    switch (again) {
    case Again::Tap:
        return "a tap";
    case Again::Space:
        return "Space";
    case Again::Return:
        return "Return";
    }
    return "";
}

// The window's cover of a write on its way, lifted as if it had let the
// person through; the cover itself stays the app's.
void liftTheCover(QWidget *window)
{
    for (ProgressHUD *hud : window->findChildren<ProgressHUD *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<Toast *>(hud))
            hud->hide();
}

Press sameAs(const QList<Press> &presses, const QString &name)
{
    for (const Press &press : presses)
        if (press.name == name)
            return press;
    return {};
}

// Every press in sight, in turn, on the screen as the presses before left
// it (opened again where one left it); each write a press sends, pressed
// again every way while it is on its way, goes once; refused, the same
// press sends it again, and it is answered.
TEST_P(WriteOnceTest, EachWriteInSightPressedAgainGoesOnce)
{
    const auto &[screen, build] = GetParam();
    const std::string name = screen.name.toStdString();
    auto opened = std::make_unique<OpenedScreen>(screen, build);
    ASSERT_TRUE(opened->top) << name << " does not open";
    const qsizetype presses = pressesInSight(&opened->h->window).size();
    QSet<QString> reached;
    for (qsizetype index = 0; index < presses; ++index) {
        if (!opened->isIntact()) {
            opened.reset();
            opened = std::make_unique<OpenedScreen>(screen, build);
            ASSERT_TRUE(opened->top);
        }
        ScreenHarness &h = *opened->h;
        const QList<Press> found = pressesInSight(&h.window);
        if (index >= found.size())
            break;
        const Press &press = found.at(index);
        const std::string what = name + " " + press.name.toStdString();
        opened->fill();
        h.http.clearRequests();
        if (!press.press())
            continue;
        opened->answerYes();
        const QList<FakeHttpClient::Request> first = writesIn(h.http.requests());
        if (first.isEmpty()) {
            opened->endPress();
            continue;
        }
        QStringList writes;
        for (const FakeHttpClient::Request &request : first) {
            writes << writeOf(request);
            reached << request.funcode;
        }
        writes.removeDuplicates();
        // Pressed again every way while every write is on its way: no
        // request of its code goes, the same write or another, nothing asks
        // the person again, and they stay where the press left them.
        const auto nothingMoreOf = [&](const std::string &pressedAgain, qsizetype before) {
            const QList<FakeHttpClient::Request> after = h.http.requests().mid(before);
            for (const FakeHttpClient::Request &request : first)
                for (const FakeHttpClient::Request &sent : after)
                    EXPECT_NE(sent.funcode, request.funcode)
                        << pressedAgain << writeOf(request).toStdString() << " is on its way sends "
                        << (writeOf(sent) == writeOf(request) ? "it again" : writeOf(sent).toStdString());
        };
        EXPECT_TRUE(WindowCover::covers(&h.window))
            << what << ": " << writes.join(u", ").toStdString() << " on its way does not cover the window";
        for (const Again again : kAgain) {
            const QPointer<ViewController> waiting = h.topScreen();
            const qsizetype before = h.http.requests().size();
            switch (again) {
            case Again::Tap:
                press.press();
                break;
            case Again::Space:
                ScreenHarness::pressKeyThroughWindow(&h.window, Qt::Key_Space);
                break;
            case Again::Return:
                ScreenHarness::pressKeyThroughWindow(&h.window, Qt::Key_Return);
                break;
            }
            const QStringList asked = opened->answerYes();
            const std::string pressedAgain = what + " pressed again by " + againName(again) + " while ";
            EXPECT_EQ(asked, QStringList())
                << pressedAgain << writes.join(u", ").toStdString() << " is on its way asks again";
            EXPECT_EQ(h.topScreen(), waiting)
                << pressedAgain << writes.join(u", ").toStdString() << " is on its way opens "
                << (h.topScreen() ? h.topScreen()->metaObject()->className() : "nothing");
            nothingMoreOf(pressedAgain, before);
        }
        {
            // The bar's back is under the cover too.
            const QPointer<ViewController> waiting = h.topScreen();
            const qsizetype before = h.http.requests().size();
            QToolButton *back = h.stack()->navigationBar()->backButton();
            if (InSight::isShown(back))
                ScreenHarness::tapInWindow(back);
            opened->settle();
            EXPECT_EQ(h.topScreen(), waiting) << what << ": the bar's back leaves the screen while "
                                              << writes.join(u", ").toStdString() << " is on its way";
            nothingMoreOf(what + " left by the bar's back while ", before);
        }
        // The cover lifted as if it had let the person through: a minute
        // later the same screen opened again, the same press there.
        liftTheCover(&h.window);
        Clock::advanceMSecs(60 * 1000);
        const qsizetype beforeAgain = h.http.requests().size();
        if (opened->openAgain(screen)) {
            const Press again = sameAs(pressesInSight(&h.window), press.name);
            if (again.press && again.press()) {
                opened->answerYes();
                nothingMoreOf(what + " pressed on the screen opened again a minute later while ", beforeAgain);
            } else {
                ADD_FAILURE() << what << ": the screen opened again offers no " << press.name.toStdString();
            }
        } else {
            ADD_FAILURE() << what << ": the screen could not be opened again";
        }
        opened->backToTheFirst();
        for (const QString &write : writes)
            EXPECT_EQ(countOf(h.http.requests(), write), 1)
                << what << " sends " << write.toStdString() << " more than once";
        // Refused, the same press sends it again; that one is answered.
        opened->closeQuestions();
        h.http.releaseHanging(kRefusal);
        h.flush();
        EXPECT_FALSE(WindowCover::covers(&h.window)) << what << ": the cover stays after the write ended";
        opened->closeQuestions();
        opened->fill();
        h.http.clearRequests();
        const Press afterRefusal = sameAs(pressesInSight(&h.window), press.name);
        if (afterRefusal.press)
            afterRefusal.press();
        opened->answerYes();
        QStringList sentAgain;
        for (const FakeHttpClient::Request &request : writesIn(h.http.requests()))
            sentAgain << writeOf(request);
        // The same write: its code again (a clock in its arguments moved on).
        const QList<FakeHttpClient::Request> again = writesIn(h.http.requests());
        for (const FakeHttpClient::Request &request : first)
            EXPECT_TRUE(std::any_of(
                again.cbegin(), again.cend(),
                [&request](const FakeHttpClient::Request &sent) { return sent.funcode == request.funcode; }))
                << what << " refused does not send " << writeOf(request).toStdString()
                << " again when pressed again; it sends: " << sentAgain.join(u" | ").toStdString();
        for (const FakeHttpClient::Request &request : writesIn(h.http.requests()))
            h.http.releaseHanging(request.id, DemoService::answer(request));
        opened->answerYes();
        opened->endPress();
    }

    const QStringList reviewed = kWritesReached.value(screen.name).codes;
    for (const QString &code : reviewed)
        EXPECT_TRUE(reached.contains(code)) << name << " is reviewed to write " << code.toStdString()
                                            << ", but no press in sight sent it: the test could not press it";
    for (const QString &code : reached)
        EXPECT_TRUE(reviewed.contains(code))
            << name << " writes " << code.toStdString() << " ("
            << (ServiceCodes::find(code) ? ServiceCodes::find(code)->what : "a code the table lacks")
            << ") when pressed, which its entry in kWritesReached does not name: review it";
    if (opened) {
        const QStringList byItself = kWritesWithoutAPress.value(screen.name).codes;
        for (const QString &code : opened->writesWithoutAPress)
            EXPECT_TRUE(byItself.contains(code))
                << name << " writes " << code.toStdString() << " as it opens, which kWritesWithoutAPress does not name";
    }
}

// The reviewed lists name screens the tests open and codes that write.
TEST(WriteOnceReviewTest, EveryReviewedEntryIsAScreenOpenedAndEveryCodeAWrite)
{
    QSet<QString> listed;
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.name;
    for (const QHash<QString, Reviewed> *reviewed : {&kWritesReached, &kWritesWithoutAPress})
        for (auto it = reviewed->cbegin(); it != reviewed->cend(); ++it) {
            EXPECT_TRUE(listed.contains(it.key())) << it.key().toStdString() << " is reviewed but no entry opens it";
            EXPECT_FALSE(it.value().codes.isEmpty()) << it.key().toStdString() << " is reviewed to write nothing";
            EXPECT_FALSE(it.value().why.isEmpty()) << it.key().toStdString() << " says not why";
            for (const QString &code : it.value().codes) {
                EXPECT_NE(ServiceCodes::find(code), nullptr)
                    << it.key().toStdString() << ": " << code.toStdString() << " is no code the table knows";
                EXPECT_TRUE(DemoTruth::codeChangesTheDemo(code))
                    << it.key().toStdString() << ": " << code.toStdString() << " is no write: the demo holds the "
                    << "same after it";
            }
        }
}

// Every code of the table the demo shows to be a write is reviewed: reached
// on a screen, sent by one as it opens, or said why no screen reaches it.
TEST(WriteOnceReviewTest, EveryWriteIsReviewed)
{
    QSet<QString> reached;
    for (const QHash<QString, Reviewed> *reviewed : {&kWritesReached, &kWritesWithoutAPress})
        for (const Reviewed &entry : *reviewed)
            for (const QString &code : entry.codes)
                reached << code;
    for (auto it = kWritesNoScreenReaches.cbegin(); it != kWritesNoScreenReaches.cend(); ++it)
        EXPECT_NE(ServiceCodes::find(it.key()), nullptr) << it.key().toStdString() << " is no code the table knows";
    for (const ServiceCodes::Entry &entry : ServiceCodes::all()) {
        const QString code = QString::fromUtf16(entry.funcode);
        // What the demo cannot judge is reviewed where the demo is held to the table.
        if (!DemoTruth::judgesCode(code) || !DemoTruth::codeChangesTheDemo(code)) {
            EXPECT_FALSE(kWritesNoScreenReaches.contains(code)) << code.toStdString() << " is no write";
            continue;
        }
        EXPECT_NE(reached.contains(code), kWritesNoScreenReaches.contains(code))
            << code.toStdString() << " (" << entry.what << ") "
            << (reached.contains(code) ? "is reached, but said to be reached nowhere"
                                       : "is reached on no screen, and nobody said why");
    }
}

// One suite per build, so each runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(Region, WriteOnceTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region)),
                         EveryScreenFixture<WriteCase>::caseName);
INSTANTIATE_TEST_SUITE_P(SingleHospital, WriteOnceTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::SingleHospital)),
                         EveryScreenFixture<WriteCase>::caseName);

} // namespace
} // namespace EveryScreenWriteOnce
