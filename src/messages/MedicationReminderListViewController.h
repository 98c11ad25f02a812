#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "messages/MedicationReminderDetailViewControllerDelegate.h"
#include "messages/models/MedicationReminderModel.h"
#include "platform/ui/TableModel.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

// The signed-in patient's current medication reminders: the hospital's
// prescriptions (102301) join the medication store, every stored reminder
// whose course has not ended is listed, and each can be switched on and off
// or opened. The reminder notifications follow every change. When someone
// signs in or out the list is emptied and asked for again.
class MedicationReminderListViewController : public BaseViewController,
                                             public MedicationReminderDetailViewControllerDelegate
{
    Q_OBJECT
public:
    explicit MedicationReminderListViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The reminders shown, in display order.
    QList<MedicationReminderModel> data() const { return m_rows.rows(); }
    TableView *tableView() const { return m_tableView; }

    // Back: past the notice when the list was opened through it.
    void popToRootVC();
    // The switch of a row was moved to isOn.
    void switchValueChanged(int row, bool isOn);

    void medicationReminderDetailDidChange(const MedicationReminderModel &reminder) override;

    static QString noDataText() { return QStringLiteral("暂无用药提醒信息"); }
    static QString failedSwitchMessage() { return QStringLiteral("操作失败，请重试"); }

private:
    void requestPage(const PageRequest &request);
    void didSelectRow(int section, int row);
    QVariant rowData(const MedicationReminderModel &model, int role) const;
    void showStoredReminders();
    void sortData();
    void switchSaved(const QString &medicationId, bool isOn, bool ok);

    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
    TableModel<MedicationReminderModel> m_rows{
        [this](const MedicationReminderModel &model, int role) { return rowData(model, role); }};
    // Where a switch stands while its change is being saved, by medicationId.
    QHash<QString, bool> m_savingSwitches;
};
