/*
 * Shows the registration reminders after asking the service for the person's registrations. An
 * answer fills the stored reminders order by order, marks every reminder read, shows them and
 * reports the unread total. Subclasses change the title, the store table and the cell only through
 * the virtual hooks, while the request and tap handling stay here. m_registrationsAnswered records
 * whether the last request was answered. A tap made without an answer stores its order in
 * m_tappedOrder and reloads, and that next load either opens the order or shows a
 * transport-failure toast.
 */
#include "messages/LocalRegistrationRemindViewController.h"

#include "common/RequestScope.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "messages/LocalRegistrationRemindTableViewCell.h"
#include "messages/models/MessageCategoryRules.h"
#include "messages/MessageScreenOpener.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/foundation/DeviceIdentifier.h"

#include <algorithm>
#include <utility>

LocalRegistrationRemindViewController::LocalRegistrationRemindViewController(QWidget *parent)
    : LocalMessageListViewController(parent)
{ }

void LocalRegistrationRemindViewController::viewDidLoad()
{
    // The title is set here rather than in the constructor because a virtual call made during
    // construction would resolve to this class's version, not a subclass's.
    setTitle(categoryTitle());
    LocalMessageListViewController::viewDidLoad();
}

QString LocalRegistrationRemindViewController::categoryTitle() const
{
    return QStringLiteral("预约挂号提醒");
}

void LocalRegistrationRemindViewController::updateStore(LocalDBManager &store, const QJsonObject &registration) const
{
    store.updateRegistrationRemindWithDic(registration);
}

void LocalRegistrationRemindViewController::markAllRead(LocalDBManager &store) const
{
    store.updateRegistrationRemind();
}

QList<QVariantMap> LocalRegistrationRemindViewController::storedRows(LocalDBManager &store) const
{
    return store.RegistrationRemind();
}

TableCellDelegate *LocalRegistrationRemindViewController::makeCell() const
{
    return new LocalRegistrationRemindTableViewCell;
}

void LocalRegistrationRemindViewController::loadMessages(const PageRequest &request)
{
    // The mode chooses both the request's funcode and its arguments.
    const int appMode = AppMode::value();
    const QJsonObject args = MessageCategoryRules::registrationListArgs(
        appMode, Session::psnId(), DeviceIdentifier::withoutHyphens(), ChosenHospital::hosId());
    // A failed list shows nothing and reports nothing. Without an answer the
    // reminders kept on the device show as they are when each was filled in
    // by an earlier answer; else the table says the list got no answer.
    // A reminder tapped before the list answered opens with its answer.
    const QString tapped = std::exchange(m_tappedOrder, QString());
    // Errors stay silent; the unanswered and success handlers below decide what the screen shows.
    api()
        .call<std::optional<RegistrationModel>>(MessageCategoryRules::registrationListFuncode(appMode), args,
                                                RequestScope::Errors::Silent)
        .busy()
        .page(paging(), request)
        .unanswered([this, request, tapped] {
            showWithoutAnswer(request);
            if (!tapped.isEmpty())
                showToast(RequestScope::transportFailureText());
        })
        .success([this, request, tapped](const std::optional<RegistrationModel> &answer) {
            // An empty answer is treated as an empty registration list, which still marks every
            // stored reminder read and shows them.
            showRegistrations(request, answer.value_or(RegistrationModel{}));
            if (!tapped.isEmpty())
                openOrder(tapped);
        });
}

void LocalRegistrationRemindViewController::showRegistrations(const PageRequest &request,
                                                              const RegistrationModel &registrations)
{
    // This list is kept for openOrder, which looks orders up in the latest answer.
    m_arrMyRegistration = registrations;
    m_registrationsAnswered = true;
    LocalDBManager &store = LocalDBManager::sharedManager();
    for (const SingleRegistration &registration : registrations.list) {
        // A record without an order would match reminders of no order.
        if (registration.orderId.isEmpty())
            continue;
        updateStore(store, MessageCategoryRules::storeRecord(registration));
    }
    // Marking read comes before showRows and the report, so the count sent already excludes these
    // reminders.
    markAllRead(store);
    showRows(request, storedRows(store));
    sendUnreadReport();
}

void LocalRegistrationRemindViewController::showWithoutAnswer(const PageRequest &request)
{
    m_registrationsAnswered = false;
    const QList<QVariantMap> stored = storedRows(LocalDBManager::sharedManager());
    // A reminder never filled in would show its captions without values.
    const bool allFilled = std::ranges::all_of(stored, [](const QVariantMap &row) {
        const StoredMessage message = StoredMessage::from(row);
        return !message.hosName.isEmpty() || !message.deptName.isEmpty() || !message.docName.isEmpty()
               || !message.appointmentTime.isEmpty();
    });
    // all_of is true on an empty store, so an empty list is shown; a single unfilled reminder
    // keeps every row off the screen.
    if (allFilled)
        showRows(request, stored);
}

void LocalRegistrationRemindViewController::didSelectRow(int, int row)
{
    const QList<StoredMessage> rows = arr();
    if (row < 0 || row >= rows.size())
        return;
    // Without the list nothing says whether the order still exists: it is asked for again.
    if (!m_registrationsAnswered) {
        // The reload's loadMessages takes this order with std::exchange, so it is tried for one
        // request only.
        m_tappedOrder = rows.at(row).orderId;
        paging()->reload();
        return;
    }
    openOrder(rows.at(row).orderId);
}

void LocalRegistrationRemindViewController::openOrder(const QString &orderId)
{
    // The order is looked up in the last answered list, and an order missing from it is reported
    // with an alert.
    const std::optional<SingleRegistration> registration =
        MessageCategoryRules::registrationFor(m_arrMyRegistration, orderId);
    if (!registration) {
        alert(QStringLiteral("该订单不存在"));
        return;
    }
    MessageScreenOpener::push(
        this, QStringLiteral("PaymentViewController"),
        MessageCategoryRules::orderDetailProperties(*registration, HospitalParameters(KQConfigure::parameters())),
        QStringLiteral("挂号详情"));
}
