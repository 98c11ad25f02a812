/*
 * Base class of the pay desk screens. viewDidLoad puts the payment page in a web view and loads it
 * only from an https address. The first back press sets m_closing, runs the countdown overlay and
 * then calls sendStateQuery. That picks the answer type by kind(); askState sends the query, and
 * answered maps the state through PayDeskQuery::landing to close, an alert then close, or a pop
 * further down the stack. Only an answer carrying a state sets m_answered, and a deferred check
 * closes the desk when none came.
 */
#include "payments/PayDeskViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/models/ChargeDetail.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/web/WebView.h"
#include "registration/models/SingleRegistration.h"
#include "reports/models/CheckupOrderDetail.h"

#include <QTimer>
#include <QVBoxLayout>

PayDeskViewController::PayDeskViewController(QWidget *parent) : BaseViewController(PersonData::Record, parent)
{ }

void PayDeskViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("支付台"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_webView = api().page(this, RequestScope::PageContent::Address);
    m_webView->setObjectName(QStringLiteral("webview"));
    layout->addWidget(m_webView);
    // Only desks with a bridge get "iosBack". Once back has been pressed the page's call is
    // ignored, so the state query is not cut short.
    if (hasBridge()) {
        m_webView->addScriptFunction(QStringLiteral("iosBack"), [this](const QVariantList &) {
            if (!m_closing)
                close();
        });
    }
    // The style lines run after every finished load, since each new document starts without them.
    connect(m_webView, &WebView::didFinishLoad, this, [this] {
        if (hasBridge()) {
            // A payment page is not for selecting or long-pressing.
            m_webView->evaluateJavaScript(QStringLiteral("document.documentElement.style.webkitUserSelect='none';"));
            m_webView->evaluateJavaScript(QStringLiteral("document.documentElement.style.webkitTouchCallout='none';"));
        }
    });

    // Back goes through popToRootVC instead of popping directly, so leaving by it always asks for
    // the order's state.
    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    back->setObjectName(QStringLiteral("backItem"));
    connect(back, &BarButtonItem::triggered, this, &PayDeskViewController::popToRootVC);
    navigationItem()->setLeftBarButtonItem(back);

    // A pay page over https only, whoever named it.
    const QUrl url = WebAddress::fromServiceText(address());
    // An empty or non-https address shows a toast and loads nothing; the desk stays until back is
    // pressed.
    if (url.isEmpty() || url.scheme() != QLatin1String("https")) {
        showToast(QStringLiteral("暂无数据"));
        return;
    }
    // The encoded form goes back through setAddress, so address() then returns what was loaded.
    setAddress(url.toString(QUrl::FullyEncoded));
    m_webView->loadRequest(url);
}

void PayDeskViewController::popToRootVC()
{
    // Further presses while the countdown or the query runs do nothing; this class never resets
    // m_closing, so the query is asked once.
    if (m_closing)
        return;
    m_closing = true;
    CountDownOverlay::run(this, true, [this] { sendStateQuery(); });
}

void PayDeskViewController::sendStateQuery()
{
    // Cleared before sending, so the deferred check after completion sees only this query's
    // answer.
    m_answered = false;
    switch (kind()) {
    case PayDeskQuery::Kind::Registration:
        askState<SingleRegistration>([](const SingleRegistration &order) { return order.state(); });
        return;
    case PayDeskQuery::Kind::Checkup:
        askState<CheckupOrderDetail>([](const CheckupOrderDetail &order) { return order.orderStatus; });
        return;
    case PayDeskQuery::Kind::Charge:
    case PayDeskQuery::Kind::Settlement:
        // Charge and Settlement both read a ChargeDetail, whose payState always gives a state; the
        // other two readers return an optional state.
        askState<ChargeDetail>([](const ChargeDetail &charge) { return std::optional<int>(charge.payState); });
        return;
    }
}

template <typename Answer>
void PayDeskViewController::askState(std::optional<int> (*stateOf)(const Answer &))
{
    // The kind and the stored hospital, person and ID card values are read once, when the query is
    // sent.
    const PayDeskQuery::Kind queryKind = kind();
    const PayDeskQuery::Stored stored{ChosenHospital::hosId(), Session::psnId(), Session::idCard()};
    auto call = api().call<Answer>(PayDeskQuery::funcode(queryKind), PayDeskQuery::args(queryKind, order(), stored),
                                   RequestScope::Errors::Silent);
    // Whether the system code goes with the call is decided by PayDeskQuery for each kind.
    if (!PayDeskQuery::sendsSystemCode(queryKind))
        call.withoutSystemCode();
    call.asking(PayDeskQuery::handedOver(queryKind, order()));
    // Without an answer the desk closes too: the screen below asks again when it shows.
    call.busy()
        .keepsScreen(QStringLiteral("the desk closes without an answer"))
        .complete([this] {
            // An answer's success runs right after this; anything else (a
            // refusal, no connection) leaves the patient on the screen below.
            QTimer::singleShot(0, this, [this] {
                // A success without a state also leaves m_answered false, so the desk closes here
                // just as after a failure.
                if (!m_answered)
                    close();
            });
        })
        .success([this, queryKind, stateOf](const Answer &answer) {
            // The record's reader refused an answer without its state.
            if (const std::optional<int> state = stateOf(answer))
                answered(queryKind, *state);
        });
}

void PayDeskViewController::answered(PayDeskQuery::Kind queryKind, int state)
{
    m_answered = true;
    if (queryKind == PayDeskQuery::Kind::Registration || queryKind == PayDeskQuery::Kind::Checkup)
        m_orderStatus = QString::number(state);
    const PayDeskQuery::Landing landing = PayDeskQuery::landing(queryKind, state);
    // The statistics event ends only when a registration lands back on its opener.
    if (queryKind == PayDeskQuery::Kind::Registration && landing == PayDeskQuery::Landing::Opener)
        StatisticsClient::shared().endEvent(QStringLiteral("registrUntilPayComplete"),
                                            QStringLiteral("从挂号到支付完成(event)"));
    land(landing);
}

void PayDeskViewController::land(PayDeskQuery::Landing landing)
{
    switch (landing) {
    case PayDeskQuery::Landing::Opener:
        close();
        return;
    case PayDeskQuery::Landing::NoticeThenOpener:
        // The desk closes only after the alert is confirmed.
        alert(PayDeskQuery::processingText(), QStringLiteral("确定"), [this] { close(); });
        return;
    case PayDeskQuery::Landing::BelowOpener:
        if (NavigationController *nav = navigationController()) {
            // With the stack [A, opener, desk] the count is 3 and index 0 lands on A; with fewer
            // than three screens the desk just closes.
            const qsizetype count = nav->viewControllers().size();
            if (count >= 3) {
                nav->popToViewControllerAtIndex(count - 3, true);
                return;
            }
        }
        close();
        return;
    }
}

void PayDeskViewController::close()
{
    NavigationController *nav = navigationController();
    // Pops only while the desk is on top, so a late timer or answer after it is covered or gone
    // leaves other screens alone.
    if (nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}
