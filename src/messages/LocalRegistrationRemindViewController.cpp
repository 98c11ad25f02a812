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

LocalRegistrationRemindViewController::LocalRegistrationRemindViewController(QWidget *parent)
    : LocalMessageListViewController(parent)
{ }

void LocalRegistrationRemindViewController::viewDidLoad()
{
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
    const int appMode = AppMode::value();
    const QJsonObject args = MessageCategoryRules::registrationListArgs(
        appMode, Session::psnId(), DeviceIdentifier::withoutHyphens(), ChosenHospital::hosId());
    // A failed list shows nothing and reports nothing. Without an answer the
    // reminders kept on the device show as they are; only without any does
    // the table say the list got no answer.
    api()
        .call<std::optional<RegistrationModel>>(MessageCategoryRules::registrationListFuncode(appMode), args,
                                                RequestScope::Errors::Silent)
        .busy()
        .page(paging(), request)
        .keepsScreen([this, request] { showRows(request, storedRows(LocalDBManager::sharedManager())); })
        .success([this, request](const std::optional<RegistrationModel> &answer) {
            showRegistrations(request, answer.value_or(RegistrationModel{}));
        });
}

void LocalRegistrationRemindViewController::showRegistrations(const PageRequest &request,
                                                              const RegistrationModel &registrations)
{
    m_arrMyRegistration = registrations;
    LocalDBManager &store = LocalDBManager::sharedManager();
    for (const SingleRegistration &registration : registrations.list) {
        // A record without an order would match reminders of no order.
        if (registration.orderId.isEmpty())
            continue;
        updateStore(store, MessageCategoryRules::storeRecord(registration));
    }
    markAllRead(store);
    showRows(request, storedRows(store));
    sendUnreadReport();
}

void LocalRegistrationRemindViewController::didSelectRow(int, int row)
{
    const QList<StoredMessage> rows = arr();
    if (row < 0 || row >= rows.size())
        return;
    const std::optional<SingleRegistration> registration =
        MessageCategoryRules::registrationFor(m_arrMyRegistration, rows.at(row).orderId);
    if (!registration) {
        alert(QStringLiteral("该订单不存在"));
        return;
    }
    MessageScreenOpener::push(
        this, QStringLiteral("PaymentViewController"),
        MessageCategoryRules::orderDetailProperties(*registration, HospitalParameters(KQConfigure::parameters())),
        QStringLiteral("挂号详情"));
}
