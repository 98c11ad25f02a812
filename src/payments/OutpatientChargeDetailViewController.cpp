/*
 * Base class of the outpatient charge detail screens. Subclasses call chargeContentLayout to get a
 * titled scrolling column and newPayButton to get a hidden pay button. Pressing pay leads to
 * payByState: for state 1 the service call that creates the payment runs first, and for state 3
 * openPayDesk runs at once. openPayDesk is the subclass's own method and can build the desk
 * through pushPayDesk.
 */
#include "payments/OutpatientChargeDetailViewController.h"

#include "common/RequestScope.h"
#include "common/PayAddress.h"
#include "payments/PayDeskViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QJsonValue>
#include <QPushButton>
#include <QVBoxLayout>

OutpatientChargeDetailViewController::OutpatientChargeDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{ }

void OutpatientChargeDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}

QVBoxLayout *OutpatientChargeDetailViewController::chargeContentLayout(int left, int right)
{
    setTitle(QStringLiteral("门诊缴费"));
    // Each call sets the title and fills the screen with a new scrolling content widget; the
    // margins are 10 at the top and 15 at the bottom.
    QWidget *content = ScrollContent::fill(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(left, 10, right, 15);
    layout->setSpacing(0);
    return layout;
}

QPushButton *OutpatientChargeDetailViewController::newPayButton(QWidget *parent, const QString &name,
                                                                const std::function<void()> &pressed)
{
    auto *button = new QPushButton(QStringLiteral("立即支付"), parent);
    button->setObjectName(name);
    button->setFixedHeight(Theme::rowHeight());
    Theme::setButtonStyle(button, ButtonStyle::Filled, TextStyle::Lead);
    button->hide();
    // The connection uses this as its context, so the callback is dropped when the screen is
    // destroyed.
    connect(button, &QPushButton::clicked, this, pressed);
    return button;
}

void OutpatientChargeDetailViewController::payByState(int payState, const QString &platOrderId,
                                                      const QJsonObject &payArgs)
{
    switch (payState) {
    case 1:
        // This checks the same address that pushPayDesk needs, before any payment is created.
        if (PayAddress::charge(PayAddress::base(), platOrderId).isEmpty()) {
            // No payment page is known for this hospital: create no payment.
            showToast(QStringLiteral("暂无数据"));
            return;
        }
        // Errors show as an alert, and the desk opens only on success.
        api()
            .call<QJsonValue>(QStringLiteral("102105"), payArgs, RequestScope::Errors::Alert)
            .busy()
            .userStarted()
            .success([this] { openPayDesk(); });
        return;
    case 3:
        openPayDesk();
        return;
    // Any other state leaves the screen as it is.
    default:
        return;
    }
}

void OutpatientChargeDetailViewController::pushPayDesk(
    const QString &platOrderId, const std::function<PayDeskViewController *(const QString &page)> &make)
{
    const QUrl page = PayAddress::charge(PayAddress::base(), platOrderId);
    NavigationController *nav = navigationController();
    // With no navigation controller there is nowhere to push, so both cases show the same toast.
    if (page.isEmpty() || !nav) {
        showToast(QStringLiteral("暂无数据"));
        return;
    }
    // make receives the fully encoded address as text, and the desk it returns is pushed with
    // animation.
    nav->pushViewController(make(page.toString(QUrl::FullyEncoded)), true);
}
