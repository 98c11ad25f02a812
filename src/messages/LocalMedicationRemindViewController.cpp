/*
 * Lists fired medication reminders. Each load marks the category read, shows the stored rows as
 * one finished page and reports the unread total. Tapping any valid row opens the medication
 * reminder list rather than a detail of that row.
 */
#include "messages/LocalMedicationRemindViewController.h"

#include "messages/LocalMedicationRemindTableViewCell.h"
#include "messages/MessageScreenOpener.h"
#include "messages/stores/LocalDBManager.h"

LocalMedicationRemindViewController::LocalMedicationRemindViewController(QWidget *parent)
    : LocalMessageListViewController(parent)
{
    setTitle(QStringLiteral("用药提醒"));
}

TableCellDelegate *LocalMedicationRemindViewController::makeCell() const
{
    return new LocalMedicationRemindTableViewCell;
}

void LocalMedicationRemindViewController::loadMessages(const PageRequest &request)
{
    LocalDBManager &store = LocalDBManager::sharedManager();
    store.updateMedicationRemind();
    showStoredRows(request, store.MedicationRemind());
    sendUnreadReport();
}

void LocalMedicationRemindViewController::didSelectRow(int, int row)
{
    if (row < 0 || row >= arr().size())
        return;
    MessageScreenOpener::push(this, QStringLiteral("MedicationReminderListViewController"));
}
