/*
 * Shows one checkup order by its platCheckupId and lets the user pay, cancel or ask for a refund.
 * viewDidLoad builds the state banner, a payment-window label, the order form and a button area.
 * Every appearance reloads the order, and showOrder fills the labels and picks the buttons from
 * the state label. PaymentCountDown drives the unpaid window: it ticks the warning label, resyncs
 * with the server time when the app becomes active, and reports a time-out. Cancel and refund both
 * ask for confirmation, run a count-down overlay, then call the service chosen by the first
 * button's title.
 */
#include "reports/PhysicalExaminationOrdersDetailViewController.h"

#include "common/PayAddress.h"
#include "common/PaymentCountDown.h"
#include "common/PaymentWindowLabel.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/ConditionLists.h"
#include "core/KQConfigure.h"
#include "models/MoneyText.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"
#include "reports/models/CheckupCancelRule.h"
#include "reports/models/CheckupOrderState.h"
#include "reports/PhysicalExaminationOrdersViewController.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *orderLabel(QWidget *parent, const QString &name)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Theme::setTextStyle(label, TextStyle::Body, Theme::textColor());
    return label;
}

// The meanings of the condition terms whose code is the order's. No code is
// no state of the examinee: the lists' term without a code is the filters'
// 不限, never the order's.
QString meaningOf(const QString &conditionCode, const QString &code)
{
    QString out;
    // A whitespace-only code also counts as none.
    if (code.trimmed().isEmpty())
        return out;
    // Each matching term's meaning is appended in list order.
    for (const ConditionTerm &term : ConditionLists::terms(conditionCode))
        if (term.code == code)
            out += term.meaning;
    return out;
}

} // namespace

PhysicalExaminationOrdersDetailViewController::PhysicalExaminationOrdersDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("PhysicalExaminationOrdersDetailViewController"));
}

PhysicalExaminationOrdersDetailViewController::~PhysicalExaminationOrdersDetailViewController() = default;

void PhysicalExaminationOrdersDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("支付详情"));

    m_countDown = new PaymentCountDown(this);
    // On becoming active, the screen re-fetches the order to get a fresh serverTime for the
    // count-down.
    m_countDown->setOnBecameActive([this] { updateTimeInterval(); });
    connect(m_countDown, &PaymentCountDown::ticked, this,
            [this](const PaymentWindowRule::Tick &tick) { m_warningLabel->showTick(tick); });
    connect(m_countDown, &PaymentCountDown::timedOut, this, &PhysicalExaminationOrdersDetailViewController::timedOut);

    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    back->setObjectName(QStringLiteral("backButton"));
    // Back does not pop; popToRootVC pushes a new orders list.
    connect(back, &BarButtonItem::triggered, this, &PhysicalExaminationOrdersDetailViewController::popToRootVC);
    navigationItem()->setLeftBarButtonItem(back);

    QWidget *content = ScrollContent::fill(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 15);
    layout->setSpacing(0);

    auto *stateArea = new QWidget(content);
    Theme::fill(stateArea, Theme::themeColor());
    auto *stateLayout = new QHBoxLayout(stateArea);
    stateLayout->setContentsMargins(Theme::sideMargins(12, 12));
    m_lblState = orderLabel(stateArea, QStringLiteral("lblState"));
    Theme::setTextStyle(m_lblState, TextStyle::Headline, Theme::barTextColor());
    m_lblState->setAlignment(Qt::AlignCenter);
    stateLayout->addWidget(m_lblState);
    layout->addWidget(stateArea);

    m_warningLabel = new PaymentWindowLabel(content);
    // Hidden until showOrder finds an unpaid order whose window the count-down can start.
    m_warningLabel->setFixedHeight(27);
    m_warningLabel->hide();
    layout->addWidget(m_warningLabel);

    auto *info = new QWidget(content);
    Theme::fill(info, Theme::cellColor());
    auto *form = new QFormLayout(info);
    form->setContentsMargins(Theme::sideMargins(12, 12));
    form->setVerticalSpacing(10);
    auto row = [info, form](const QString &caption, QLabel *value) {
        QLabel *label = new PlainLabel(caption, info);
        Theme::setTextStyle(label, TextStyle::Body, Theme::secondaryTextColor());
        form->addRow(label, value);
    };
    row(QStringLiteral("体检套餐："), m_lblPackageName = orderLabel(info, QStringLiteral("lblPackageName")));
    row(QStringLiteral("总价(元)："), m_lblAllPrice = orderLabel(info, QStringLiteral("lblAllPrice")));
    row(QStringLiteral("体检时间："), m_lblTime = orderLabel(info, QStringLiteral("lblTime")));
    row(QStringLiteral("姓名："), m_lblName = orderLabel(info, QStringLiteral("lblName")));
    row(QStringLiteral("性别："), m_lblSex = orderLabel(info, QStringLiteral("lblSex")));
    row(QStringLiteral("身份证号："), m_lblIdCard = orderLabel(info, QStringLiteral("lblIdCard")));
    row(QStringLiteral("手机号码："), m_lblMobile = orderLabel(info, QStringLiteral("lblMobile")));
    row(QStringLiteral("婚姻状态："), m_lblMarriage = orderLabel(info, QStringLiteral("lblMarriage")));
    row(QStringLiteral("怀孕状态："), m_lblPregnant = orderLabel(info, QStringLiteral("lblPregnant")));
    layout->addWidget(info);

    m_lblNotice = orderLabel(content, QStringLiteral("lblNotice"));
    layout->addWidget(m_lblNotice);

    m_viewContainBtns = new QWidget(content);
    m_viewContainBtns->setObjectName(QStringLiteral("viewContainBtns"));
    auto *buttons = new QVBoxLayout(m_viewContainBtns);
    buttons->setContentsMargins(Theme::sideMargins(10, 0));
    buttons->setSpacing(8);
    // A paid order offers its refund; an unpaid one is paid or cancelled.
    m_payOrCancelBtn = new QPushButton(CheckupCancelRule::refundTitle(), m_viewContainBtns);
    m_payOrCancelBtn->setObjectName(QStringLiteral("payOrCancelBtn"));
    m_payOrCancelBtn->setMinimumHeight(40);
    Theme::setButtonStyle(m_payOrCancelBtn, ButtonStyle::Filled, TextStyle::Lead);
    connect(m_payOrCancelBtn, &QPushButton::clicked, this,
            &PhysicalExaminationOrdersDetailViewController::payOrCancelBtnClick);
    buttons->addWidget(m_payOrCancelBtn);
    m_cancelButton = new QPushButton(CheckupCancelRule::cancelTitle(), m_viewContainBtns);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setMinimumHeight(40);
    Theme::setButtonStyle(m_cancelButton, ButtonStyle::Bordered, TextStyle::Lead);
    connect(m_cancelButton, &QPushButton::clicked, this, &PhysicalExaminationOrdersDetailViewController::cancelOrder);
    buttons->addWidget(m_cancelButton);
    layout->addWidget(m_viewContainBtns);
    layout->addStretch(1);
    // No buttons show until an order is loaded.
    setButtons(0);
}

void PhysicalExaminationOrdersDetailViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // Re-fetching on every appearance refreshes the state when the user returns, for example from
    // the pay desk.
    loadData();
}

void PhysicalExaminationOrdersDetailViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Stopping here keeps the count-down from timing out and alerting while another screen is on
    // top.
    m_countDown->stop();
}

void PhysicalExaminationOrdersDetailViewController::loadData()
{
    api()
        .call<CheckupOrderDetail>(QStringLiteral("102408"), {{QStringLiteral("platCheckupId"), m_platCheckupId}},
                                  RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .success([this](const CheckupOrderDetail &detail) { showOrder(detail); });
}

// Fetches the same order as loadData but only updates m_dicOrder and resyncs the count-down,
// leaving the labels and buttons as shown.
void PhysicalExaminationOrdersDetailViewController::updateTimeInterval()
{
    api()
        .call<CheckupOrderDetail>(QStringLiteral("102408"), {{QStringLiteral("platCheckupId"), m_platCheckupId}},
                                  RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .success([this](const CheckupOrderDetail &detail) {
            m_dicOrder = detail.order;
            m_countDown->resync(m_dicOrder.serverTime);
        });
}

void PhysicalExaminationOrdersDetailViewController::setButtons(int height)
{
    // 95: pay and cancel of an unpaid order; 55: the refund of a paid one; 0: none.
    m_viewContainBtns->setVisible(height > 0);
    // For example, setButtons(55) shows the area with the first button alone; any positive value
    // other than 95 acts the same.
    m_cancelButton->setVisible(height == 95);
}

void PhysicalExaminationOrdersDetailViewController::showOrder(const CheckupOrderDetail &detail)
{
    m_dicOrder = detail.order;
    const CheckupOrder &o = m_dicOrder;
    // The buttons are chosen by comparing this label text, not the status number, with the unpaid
    // label and the label for status 50.
    const QString state = CheckupOrderState::label(o.orderStatus);
    m_lblState->setText(state);
    m_lblPackageName->setText(o.packageName);
    m_lblAllPrice->setText(MoneyText::amount(o.allprice).value_or(QString()));
    // The day and time as received; only the orders list writes the day as a date.
    m_lblTime->setText(QStringLiteral("%1 %2").arg(o.resDate, o.orderTime));
    m_lblName->setText(o.patName);
    // A sex, a marriage or a pregnancy the order does not say is left blank, never guessed.
    m_lblSex->setText(!o.sex ? QString() : *o.sex == 1 ? QStringLiteral("男") : QStringLiteral("女"));
    m_lblIdCard->setText(o.cardId);
    m_lblMobile->setText(o.phone);
    m_lblMarriage->setText(meaningOf(QStringLiteral("MARRIAGE_TYPE"), o.marriage));
    m_lblPregnant->setText(meaningOf(QStringLiteral("CONCEIVE_TYPE"), o.pregnant));
    m_lblNotice->clear();

    if (state == CheckupOrderState::unpaid()) {
        m_payOrCancelBtn->setText(CheckupCancelRule::payTitle());
        setButtons(95);
        // Without both times the window is not known: no count-down is made
        // up, and the order stays payable until the service says otherwise.
        m_warningLabel->setVisible(m_countDown->start(detail.createTime, o.serverTime));
        return;
    }
    // Any other state stops a running count-down, so a stale one cannot time out.
    m_countDown->stop();
    m_warningLabel->hide();
    // Only a paid order has something to give back.
    m_payOrCancelBtn->setText(CheckupCancelRule::refundTitle());
    // The state-50 label gives the first button alone, showing the refund title; every other state
    // hides the buttons.
    setButtons(state == CheckupOrderState::label(50) ? 55 : 0);
}

void PhysicalExaminationOrdersDetailViewController::timedOut()
{
    // After the alert no buttons remain, so an expired order can be neither paid nor cancelled
    // here. The state label is left unchanged.
    alert(PaymentWindowRule::timedOutText());
    setButtons(0);
}

void PhysicalExaminationOrdersDetailViewController::payOrCancelBtnClick()
{
    const QString title = m_payOrCancelBtn->text();
    if (title == CheckupCancelRule::payTitle()) {
        // The pay page is built from the base pay address and this order's id.
        const QUrl page = PayAddress::checkup(PayAddress::base(), m_platCheckupId);
        if (page.isEmpty()) {
            // No payment page is known for this hospital.
            showToast(QStringLiteral("暂无数据"));
            return;
        }
        // The pay desk is a payments screen: opened by its name.
        pushScreen(QStringLiteral("ChinaBankWebViewController"),
                   {{QStringLiteral("urlStr"), page.toString(QUrl::FullyEncoded)},
                    {QStringLiteral("platCheckupId"), m_platCheckupId},
                    {QStringLiteral("hosId"), ChosenHospital::hosId()}});
        return;
    }
    // Any other title does nothing.
    if (title == CheckupCancelRule::refundTitle())
        askToCancel(
            CheckupCancelRule::refundConfirmation(KQConfigure::configure(QStringLiteral("CANCEL_TIME_PER_DAY"))));
}

void PhysicalExaminationOrdersDetailViewController::cancelOrder()
{
    // The second button always asks to cancel and puts the configured cancel-time value into the
    // prompt.
    askToCancel(CheckupCancelRule::cancelConfirmation(KQConfigure::configure(QStringLiteral("CANCEL_TIME_PER_DAY"))));
}

void PhysicalExaminationOrdersDetailViewController::askToCancel(const QString &message)
{
    confirm(message, QStringLiteral("取消"), QStringLiteral("确定"),
            [this] { CountDownOverlay::run(this, false, [this] { cancelDateLoadInterfaceData(); }); });
}

void PhysicalExaminationOrdersDetailViewController::cancelDateLoadInterfaceData()
{
    const QString title = m_payOrCancelBtn->text();
    // Looks up the service by the first button's current title, so for an unpaid order the second
    // button's cancel also goes through the pay title. An empty code sends nothing.
    const QString funcode = CheckupCancelRule::funcodeFor(title);
    if (funcode.isEmpty())
        return;
    const bool refund = CheckupCancelRule::isRefund(title);
    // Sends the id from the loaded order rather than m_platCheckupId.
    api()
        .call<QJsonValue>(funcode, {{QStringLiteral("platCheckupId"), m_dicOrder.platCheckupId}},
                          RequestScope::Errors::Alert)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .success([this, refund](const QJsonValue &, const QString &message) {
            m_warningLabel->hide();
            setButtons(0);
            m_countDown->stop();
            // The screen updates locally without a reload: a refund shows the label for state 40,
            // a cancel the label for state 45.
            m_lblState->setText(refund ? CheckupOrderState::label(40) : CheckupOrderState::label(45));
            if (!message.isEmpty())
                showToast(message);
        });
}

void PhysicalExaminationOrdersDetailViewController::popToRootVC()
{
    // The new list keeps the title of the list the user came from, so the bar is never blank.
    QString title = QStringLiteral("体检订单");
    if (NavigationController *nav = navigationController()) {
        for (ViewController *screen : nav->viewControllers()) {
            if (qobject_cast<PhysicalExaminationOrdersViewController *>(screen) && !screen->title().isEmpty())
                title = screen->title();
        }
    }
    auto list = std::make_unique<PhysicalExaminationOrdersViewController>();
    list->setTitle(title);
    // Pushed on top of this screen, so the earlier screens stay on the stack.
    push(std::move(list), false);
}
