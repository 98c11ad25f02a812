/*
 * Shows one registration order and runs its payment window, payment, cancellation and refund.
 * PaymentOrderState holds the order's rules: viewDidLoad builds it and the widgets, and each
 * answer of the order's call goes through applyAnswer, which hands the record to the state, starts
 * or stops PaymentCountDown and calls render. render reads everything it shows from the state:
 * texts, visibility, heights, buttons and detail rows. The buttons send their action through the
 * state. The pay path may run a pre-payment call before the pay desk opens. The cancel path picks
 * a first step from the hospital's configuration and the held record, then confirms and runs the
 * request. m_ifAlert is true only between viewWillAppear and viewWillDisappear. It decides whether
 * late answers may start the window or show an alert.
 */
#include "payments/PaymentViewController.h"

#include "common/PayAddress.h"
#include "common/PaymentCountDown.h"
#include "common/PaymentWindowLabel.h"
#include "common/RequestScope.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalText.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/OrderDetailRow.h"
#include "payments/QRcodeViewController.h"
#include "payments/models/RegistrationRefundRule.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Vertical space between the visit section and the patient section inside the details block.
constexpr int kDetailSectionGap = 13;
// The order number's size before it shrinks to fit its row.
constexpr int kNumberPoints = 30;

// Reads the configuration entry named by code and turns it into an integer with IntegerValue::of.
// The refund rules take their hospital switches through this.
int detailParameter(const char *code)
{
    return IntegerValue::of(KQConfigure::configure(QString::fromLatin1(code)));
}

} // namespace

PaymentViewController::PaymentViewController(QWidget *parent) : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("PaymentViewController"));
}

PaymentViewController::~PaymentViewController() = default;

QString PaymentViewController::pageName() const
{
    // ifPay picks the page name, and both the begin and the end of the page-view log use it.
    // Changing ifPay while the screen is shown would log the two under different names.
    return m_opener.ifPay ? QStringLiteral("去支付界面(page)") : QStringLiteral("挂号详情界面(page)");
}

void PaymentViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The state must exist before render below and before any order answer reaches applyAnswer.
    // viewWillAppear's loadOrder therefore relies on viewDidLoad having run first.
    m_state = std::make_unique<PaymentOrderState>(m_opener, AppMode::value(), orderContext());

    // Owned by the screen: it stops when the screen goes, and asks for the
    // service's time again whenever the app becomes active.
    m_countDown = new PaymentCountDown(this);
    // Only the countdown's base time is refreshed on becoming active. The order's state is not
    // applied again.
    m_countDown->setOnBecameActive([this] { updateTimeInterval(); });
    connect(m_countDown, &PaymentCountDown::ticked, this,
            [this](const PaymentWindowRule::Tick &tick) { m_warningLabel->showTick(tick); });
    // When the window runs out, the order is marked timed out and the screen is drawn again.
    connect(m_countDown, &PaymentCountDown::timedOut, this, &PaymentViewController::orderTimedOut);

    // Everything added to content scrolls. The buttons area further down is parented to the screen
    // itself instead.
    QWidget *content = ScrollContent::fill(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 15);
    layout->setSpacing(0);

    // The status area: the sequence number with the status, or the status alone.
    auto *header = new QWidget(content);
    header->setObjectName(QStringLiteral("statusArea"));
    header->setAutoFillBackground(true);
    Theme::fill(header, Theme::themeColor());
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(Theme::sideMargins(12, 12));
    // The number view and the no-number view share the header, and render keeps exactly one of
    // them visible.
    m_haveNumberView = new QWidget(header);
    m_haveNumberView->setObjectName(QStringLiteral("haveNumberView"));
    auto *numberRow = new QHBoxLayout(m_haveNumberView);
    numberRow->setContentsMargins(0, 0, 0, 0);
    m_numberLabel = OrderDetailRow::label(m_haveNumberView, QStringLiteral("numberLabel"), TextStyle::Display,
                                          Theme::barTextColor());
    m_numberLabel->setFont(Theme::systemFont(kNumberPoints, true));
    m_numberLabel->setMinimumWidth(40);
    // Its width comes from the row, not from the text: the font follows the width.
    m_numberLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The filter refits the font on every resize of the label, so a narrower row shrinks the
    // number again.
    m_numberLabel->installEventFilter(this);
    numberRow->addWidget(m_numberLabel, 1);
    m_orderStatusLabel = OrderDetailRow::label(m_haveNumberView, QStringLiteral("orderStatusLabel"), TextStyle::Body,
                                               Theme::barTextColor());
    m_orderStatusLabel->setAlignment(Qt::AlignCenter);
    m_orderStatusLabel->setMinimumWidth(80);
    // %1 fills in both the text colour and the border colour, so the status badge's frame always
    // matches its text.
    m_orderStatusLabel->setStyleSheet(
        QStringLiteral("color: %1; border: 1.5px solid %1; padding: 3px 8px;").arg(Theme::css(Theme::barTextColor())));
    numberRow->addWidget(m_orderStatusLabel, 0, Qt::AlignVCenter);
    headerLayout->addWidget(m_haveNumberView);
    m_noNumberView = new QWidget(header);
    m_noNumberView->setObjectName(QStringLiteral("noNumberView"));
    auto *noNumberRow = new QHBoxLayout(m_noNumberView);
    noNumberRow->setContentsMargins(0, 0, 0, 0);
    m_noNumOrderStatusLabel = OrderDetailRow::label(m_noNumberView, QStringLiteral("noNumOrderStatusLabel"),
                                                    TextStyle::Headline, Theme::barTextColor());
    m_noNumOrderStatusLabel->setAlignment(Qt::AlignCenter);
    noNumberRow->addWidget(m_noNumOrderStatusLabel);
    headerLayout->addWidget(m_noNumberView);
    layout->addWidget(header);

    m_warningLabel = new PaymentWindowLabel(content);
    m_warningLabel->setAutoFillBackground(true);
    Theme::fill(m_warningLabel, Theme::cellColor());
    layout->addWidget(m_warningLabel);

    m_infoTableView = new QWidget(content);
    m_infoTableView->setObjectName(QStringLiteral("infoTableView"));
    auto *infoLayout = new QVBoxLayout(m_infoTableView);
    infoLayout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    infoLayout->setSpacing(kDetailSectionGap);
    // Both sections get an empty vertical layout here. renderRows adds its lines through
    // section->layout(), so that layout must exist before the first render.
    for (QWidget **section : {&m_visitSection, &m_patientSection}) {
        *section = new QWidget(m_infoTableView);
        auto *lines = new QVBoxLayout(*section);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        infoLayout->addWidget(*section);
    }
    layout->addWidget(m_infoTableView);

    m_yyNoticeLabel =
        OrderDetailRow::label(content, QStringLiteral("yyNoticeLabel"), TextStyle::Note, Theme::secondaryTextColor());
    m_yyNoticeLabel->setWordWrap(true);
    m_yyNoticeLabel->setContentsMargins(Theme::sideMargins(10, 0));
    layout->addWidget(m_yyNoticeLabel);

    // The buttons stay at the bottom of the screen while the details scroll.
    m_btnsView = new QWidget(this);
    m_btnsView->setObjectName(QStringLiteral("btnsView"));
    m_btnsView->setAutoFillBackground(true);
    Theme::fill(m_btnsView, Theme::cellColor());
    auto *buttons = new QHBoxLayout(m_btnsView);
    buttons->setContentsMargins(Theme::sideMargins(6, 0));
    buttons->setSpacing(12);
    m_payOrCancelBtn = new QPushButton(m_btnsView);
    m_payOrCancelBtn->setObjectName(QStringLiteral("payOrCancelBtn"));
    m_payOrCancelBtn->setMinimumHeight(Theme::buttonHeight());
    Theme::setButtonStyle(m_payOrCancelBtn, ButtonStyle::Filled, TextStyle::Lead);
    connect(m_payOrCancelBtn, &QPushButton::clicked, this, &PaymentViewController::payOrCancelBtnClick);
    buttons->addWidget(m_payOrCancelBtn, 1, Qt::AlignTop);
    m_leaveWordBtn = new QPushButton(m_btnsView);
    m_leaveWordBtn->setObjectName(QStringLiteral("leaveWordBtn"));
    m_leaveWordBtn->setMinimumHeight(Theme::buttonHeight());
    Theme::setButtonStyle(m_leaveWordBtn, ButtonStyle::Bordered, TextStyle::Lead);
    connect(m_leaveWordBtn, &QPushButton::clicked, this, &PaymentViewController::pushLeaveWordVC);
    buttons->addWidget(m_leaveWordBtn, 1, Qt::AlignTop);
    // The stretch keeps short content at the top of the scroll area.
    layout->addStretch(1);
    // The buttons area is laid out only when the screen's own layout is a box layout. Otherwise it
    // stays a child of the screen without a place in any layout.
    if (auto *screenLayout = qobject_cast<QBoxLayout *>(this->layout()))
        screenLayout->addWidget(m_btnsView);

    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    back->setObjectName(QStringLiteral("backItem"));
    connect(back, &BarButtonItem::triggered, this, &PaymentViewController::popToRootVC);
    navigationItem()->setLeftBarButtonItem(back);

    // The first render runs before any order has arrived, so the state's defaults decide what
    // shows until loadOrder answers.
    render();
    if (!m_hosReturn.isEmpty())
        alert(m_hosReturn);
}

// Each appearance asks for the order again, and answers may start the payment window only while
// m_ifAlert is set.
void PaymentViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    m_ifAlert = true;
    loadOrder();
}

void PaymentViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    StatisticsClient::shared().beginLogPageView(pageName());
}

void PaymentViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Leaving the screen stops the window. Clearing m_ifAlert keeps later answers from restarting
    // it and keeps pay failures silent.
    m_countDown->stop();
    m_ifAlert = false;
}

void PaymentViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    StatisticsClient::shared().endLogPageView(pageName());
}

PaymentOrderState::Context PaymentViewController::orderContext()
{
    // Read at each call, not cached. A configuration change is therefore picked up by the next
    // answer that goes through applyAnswer.
    return {HospitalParameters(KQConfigure::parameters()),
            KQConfigure::configure(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT"), ChosenHospital::hosId()),
            Session::realName()};
}

QJsonObject PaymentViewController::orderArgs() const
{
    return {{QStringLiteral("orderId"), m_opener.orderId},
            {QStringLiteral("hosId"), m_opener.hosId},
            {QStringLiteral("psnId"), Session::psnId()}};
}

void PaymentViewController::loadOrder()
{
    // Failures are silent, and the screen keeps what it showed before. The notice is asked once
    // this call completes, and only until one notice has arrived.
    api()
        .call<SingleRegistration>(QStringLiteral("100903"), orderArgs(), RequestScope::Errors::Silent)
        .busy()
        .complete([this] {
            if (!m_noticeIn)
                loadNotice();
        })
        .success([this](const SingleRegistration &record) { applyAnswer(record); });
}

void PaymentViewController::loadNotice()
{
    // The order's own hospital: a reminder opens this screen with no hospital chosen.
    api()
        .call<HospitalText>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), m_opener.hosId},
                             {QStringLiteral("typeFlag"), QStringLiteral("4")},
                             {QStringLiteral("psnId"), Session::psnId()}},
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &notice) {
            // Set only on success, so a failed notice is asked again after the next order call.
            m_noticeIn = true;
            // The notice comes as HTML and is shown as trimmed plain text.
            m_yyNoticeLabel->setText(HtmlText::plainText(notice.content).trimmed());
        });
}

void PaymentViewController::updateTimeInterval()
{
    // This reuses the order's call only for its server time. The rest of the answer is not
    // applied.
    api()
        .call<SingleRegistration>(QStringLiteral("100903"), orderArgs(), RequestScope::Errors::Silent)
        .busy()
        .success([this](const SingleRegistration &record) { m_countDown->resync(record.serverTime); });
}

void PaymentViewController::applyAnswer(const SingleRegistration &record)
{
    // The state takes the record with a fresh context and reports whether an unpaid window should
    // run.
    const bool startsCountDown = m_state->apply(record, orderContext());
    // An answer that arrives after the screen was left starts nothing: the
    // window runs only while the order is on screen, and coming back asks again.
    if (startsCountDown && m_ifAlert)
        m_countDown->start(record.createTime, record.serverTime);
    else
        m_countDown->stop(); // an order no longer unpaid has no window
    render();
}

bool PaymentViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is handed on to the base filter, not consumed.
    if (watched == m_numberLabel && event->type() == QEvent::Resize)
        fitNumber();
    return BaseViewController::eventFilter(watched, event);
}

void PaymentViewController::fitNumber()
{
    // A long sequence number gets a smaller font rather than a cut.
    const int room = m_numberLabel->width();
    // Sizes are tried from 30 points down, and the first one whose text width fits the label's
    // width wins. If the text is too wide at every size from 30 down to 13, the loop ends at 12,
    // which is used whether it fits or not.
    int points = kNumberPoints;
    for (; points > 12; --points) {
        if (QFontMetrics(Theme::systemFont(points, true)).horizontalAdvance(m_numberLabel->text()) <= room)
            break;
    }
    m_numberLabel->setFont(Theme::systemFont(points, true));
}

void PaymentViewController::render()
{
    const PaymentOrderState &s = *m_state;
    // The text must be set before fitNumber, which measures that text.
    m_numberLabel->setText(s.numberText());
    fitNumber();
    m_haveNumberView->setVisible(s.showsNumber());
    m_noNumberView->setVisible(!s.showsNumber());
    m_orderStatusLabel->setText(s.statusText());
    // Both status labels get the same text, and the visible header view decides which one is seen.
    m_noNumOrderStatusLabel->setText(s.statusText());
    // An empty status hides the badge, so no empty frame is drawn next to the number.
    m_orderStatusLabel->setVisible(!s.statusText().isEmpty());

    // The state's height drives both the fixed height and the visibility, so a height of 0 removes
    // the window line entirely.
    m_warningLabel->setFixedHeight(s.countDownHeight());
    m_warningLabel->setVisible(s.countDownHeight() > 0);

    const PaymentOrderState::Button pay = s.payOrCancelButton();
    m_payOrCancelBtn->setText(pay.title);
    m_payOrCancelBtn->setVisible(pay.visible);
    const PaymentOrderState::Button word = s.leaveWordButton();
    m_leaveWordBtn->setText(word.title);
    m_leaveWordBtn->setVisible(word.visible);
    // A buttons-area height of 0 hides the whole bottom bar, whatever the two buttons' own
    // visibility.
    m_btnsView->setFixedHeight(s.buttonsAreaHeight());
    m_btnsView->setVisible(s.buttonsAreaHeight() > 0);

    if (s.offersQrCode()) {
        // The QR item is added only when the right side has none, so repeated renders do not stack
        // items.
        if (navigationItem()->rightBarButtonItems().isEmpty()) {
            BarButtonItem *qr = BarButtonItem::withImage(QStringLiteral(":/images/icon-QRcode.svg"));
            qr->setObjectName(QStringLiteral("qrItem"));
            connect(qr, &BarButtonItem::triggered, this, &PaymentViewController::pushQrCode);
            navigationItem()->setRightBarButtonItem(qr);
        }
    } else {
        // Any right item is removed when the state offers no QR code.
        navigationItem()->setRightBarButtonItems({});
    }
    renderRows();
}

void PaymentViewController::renderRows()
{
    // The lines are kept: a render only hands them their rows, adding a line
    // when a section grows and hiding the ones it no longer needs.
    auto fill = [this](QWidget *section, QList<OrderDetailRow *> &lines, const QList<PaymentOrderState::Row> &rows) {
        // New lines are added only when a section needs more than it has. Lines are never removed.
        while (lines.size() < rows.size()) {
            auto *line = new OrderDetailRow(section);
            section->layout()->addWidget(line);
            lines.append(line);
        }
        for (int i = 0; i < lines.size(); ++i) {
            lines.at(i)->setRow(i < rows.size() ? rows.at(i) : PaymentOrderState::Row());
            lines.at(i)->setVisible(i < rows.size());
        }
    };
    fill(m_visitSection, m_visitLines, m_state->visitRows());
    fill(m_patientSection, m_patientLines, m_state->patientRows());
}

void PaymentViewController::orderTimedOut()
{
    // The alert comes first, then the state is marked timed out and the screen redrawn.
    alert(PaymentWindowRule::timedOutText());
    m_state->timedOut();
    render();
}

void PaymentViewController::payOrCancelBtnClick()
{
    switch (m_state->payOrCancelAction()) {
    case PaymentOrderState::Action::Pay:
        pay();
        break;
    case PaymentOrderState::Action::Refund:
    // Refund and booking cancellation share one path. The request that is sent depends on the
    // action again in cancelDateLoadInterfaceData.
    case PaymentOrderState::Action::CancelBooking:
        startCancellation();
        break;
    case PaymentOrderState::Action::None:
        break;
    }
}

void PaymentViewController::pay()
{
    // Orders that need no pre-payment call go straight to the pay desk.
    if (!m_state->needsPrePayment()) {
        openPayDesk();
        return;
    }
    api()
        .call<QJsonValue>(QStringLiteral("100725"),
                          {{QStringLiteral("hosId"), m_opener.hosId}, {QStringLiteral("orderId"), m_opener.orderId}},
                          RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .failure([this](const QJsonValue &, const QString &message) {
            // A failure reached after the screen was left shows nothing.
            if (m_ifAlert)
                alert(message);
        })
        .success([this] { openPayDesk(); });
}

void PaymentViewController::openPayDesk()
{
    // The click is counted before the checks below, so it is logged even when no pay desk opens.
    StatisticsClient::shared().event(QStringLiteral("payImmediatelyButtonClick"),
                                     QStringLiteral("去支付按钮的点击次数"));
    // The page is built from the base address and the order id. An empty URL or a screen outside a
    // navigation stack only shows a toast.
    const QUrl page = PayAddress::registration(PayAddress::base(), m_opener.orderId);
    if (page.isEmpty() || !navigationController()) {
        // No payment page is known for this hospital: nothing to open.
        showToast(QStringLiteral("暂无数据"));
        return;
    }
    auto desk = std::make_unique<ChinaBankWebViewController>();
    // The desk receives the fully encoded form of the URL.
    desk->setUrlStr(page.toString(QUrl::FullyEncoded));
    desk->setOrderId(m_opener.orderId);
    desk->setHosId(m_opener.hosId);
    push(std::move(desk));
}

void PaymentViewController::startCancellation()
{
    StatisticsClient::shared().event(QStringLiteral("applyCancelRegisterButtonClick"),
                                     QStringLiteral("申请退号按钮的点击次数"));
    // Before the first order answer there is no record, and the rules get a default
    // SingleRegistration.
    const SingleRegistration held = m_state->record().value_or(SingleRegistration());
    // The first step comes from two integer switches in the configuration and the held record.
    switch (RegistrationRefundRule::firstStep(detailParameter("HOS_PAYOR"), detailParameter("IF_ONLINE_BACK"), held)) {
    case RegistrationRefundRule::Step::WindowOnly:
        alert(RegistrationRefundRule::windowOnlyText(), QStringLiteral("我知道了"));
        return;
    case RegistrationRefundRule::Step::AskServiceTime:
        // The refund is decided on the service's current time, not the device clock. Nothing
        // happens if that call fails, because its errors are silent.
        getServerTime([this](const QString &serverTime, const QString &deadline) {
            if (RegistrationRefundRule::mayRefund(serverTime, deadline))
                askToCancel(RegistrationRefundRule::refundConfirmation(detailParameter("IF_BACK_ORDER_TYPE")));
            else
                alert(RegistrationRefundRule::windowOnlyText(), QStringLiteral("我知道了"));
        });
        return;
    case RegistrationRefundRule::Step::ConfirmCancel:
        // A plain cancellation only needs the user's confirmation.
        askToCancel(RegistrationRefundRule::cancelConfirmation());
        return;
    }
}

void PaymentViewController::getServerTime(std::function<void(const QString &, const QString &)> completion)
{
    api()
        .call<SingleRegistration>(QStringLiteral("100903"), orderArgs(), RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .success([this, completion = std::move(completion)](const SingleRegistration &fresh) {
            // The fresh server time also resyncs a running payment window.
            m_countDown->resync(fresh.serverTime);
            // The deadline is derived from the appointment date and the hospital's configured
            // back-order deadline. Both times are then handed to completion.
            const QString deadline = RegistrationRefundRule::deadline(
                fresh.appointmentDate, KQConfigure::configure(QStringLiteral("BACK_ORDER_DEADLINE"), m_opener.hosId));
            completion(fresh.serverTime, deadline);
        });
}

void PaymentViewController::askToCancel(const QString &message)
{
    // Only the 确定 choice runs the overlay, and the request is sent from the overlay's callback.
    confirm(message, QStringLiteral("取消"), QStringLiteral("确定"),
            [this] { CountDownOverlay::run(this, false, [this] { cancelDateLoadInterfaceData(); }); });
}

void PaymentViewController::cancelDateLoadInterfaceData()
{
    // The funcode follows the state's current action. An empty one sends nothing.
    const QString funcode = RegistrationRefundRule::funcodeFor(m_state->payOrCancelAction());
    if (funcode.isEmpty())
        return;
    const QJsonObject args = RegistrationRefundRule::requestArgs(m_opener.orderId, m_opener.hosId,
                                                                 m_state->record().value_or(SingleRegistration()),
                                                                 DeviceIdentifier::withoutHyphens());
    // For this funcode errors use the Alert mode, and success goes to refundSucceeded. All other
    // funcodes fail silently with their own alert and pass the service's message to
    // cancellationSucceeded.
    if (funcode == QStringLiteral("100728")) {
        api().call<QJsonValue>(funcode, args, RequestScope::Errors::Alert).busy().userStarted().success([this] {
            refundSucceeded();
        });
        return;
    }
    api()
        .call<QJsonValue>(funcode, args, RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .failure([this](const QJsonValue &, const QString &message) { alert(message, QStringLiteral("我知道了")); })
        .success([this](const QJsonValue &, const QString &message) { cancellationSucceeded(message); });
}

void PaymentViewController::refundSucceeded()
{
    // The window stops and the state is marked refunded before the alert. Dismissing the alert
    // moves the state on once more and redraws.
    m_countDown->stop();
    m_state->refunded();
    render();
    alert(RegistrationRefundRule::refundedText(), QStringLiteral("确定"), [this] {
        m_state->refundNoticeDismissed();
        render();
    });
}

void PaymentViewController::cancellationSucceeded(const QString &message)
{
    m_countDown->stop();
    m_state->cancelled();
    render();
    NavigationController *nav = navigationController();
    // The toast goes on the navigation controller when there is one, else on this screen. An empty
    // message shows no toast.
    if (!message.isEmpty())
        Toast::showDetail(nav ? static_cast<QWidget *>(nav) : this, message);
}

void PaymentViewController::pushLeaveWordVC()
{
    const std::optional<SingleRegistration> &record = m_state->record();
    pushScreen(QStringLiteral("LeaveWordViewController"),
               {{QStringLiteral("orderId"), record ? record->orderId : m_opener.orderId},
                {QStringLiteral("hosId"), m_opener.hosId},
                {QStringLiteral("ifSubmit"), m_leaveWordBtn->text() == PaymentOrderState::viewWordsTitle() ? 0 : 1}});
}

void PaymentViewController::pushQrCode()
{
    auto qr = std::make_unique<QRcodeViewController>();
    qr->setTitle(title());
    // Without a record the QR screen gets an empty value.
    qr->setQrValue(m_state->record() ? m_state->record()->qrValue : QString());
    qr->setStrPrint(KQConfigure::configure(QStringLiteral("GH_QR_NOTICE")));
    push(std::move(qr));
}

void PaymentViewController::popToRootVC()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // A screen opened from a message push only goes back one step.
    if (m_ifMyMessagePush) {
        nav->popViewControllerAnimated(true);
        return;
    }
    TabBarController *tabs = nav->tabBarController();
    QString records;
    // The records screen is chosen by the tab bar's class. Under any other tab bar, or none, the
    // back item does nothing.
    if (tabs && tabs->inherits("AreaTabBarController"))
        records = QStringLiteral("MyRegistrationViewController");
    else if (tabs && tabs->inherits("TabBarViewController"))
        records = QStringLiteral("SingleHosMyRegistrationViewController");
    else
        return;
    // push reports whether the created screen was shown. If it was not, the plain pop below still
    // leaves this screen.
    if (push(std::unique_ptr<ViewController>(ScreenRegistry::shared().create(records)), false))
        return;
    // Without the records screens the patient still gets away from here.
    nav->popViewControllerAnimated(true);
}
