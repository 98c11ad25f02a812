#pragma once

#include "common/BaseViewController.h"
#include "messages/MedicationReminderDetailCellDelegate.h"
#include "messages/MedicationReminderDetailRow.h"
#include "messages/MedicationReminderDetailViewControllerDelegate.h"
#include "messages/models/MedicationReminderModel.h"
#include "platform/ui/TableModel.h"
#include "platform/foundation/WeakDelegate.h"

#include <QDateTime>

class DatePickerView;
class TableView;

// One medication reminder in full; a daily time can be moved between its
// neighbours. A saved time is reported to the delegate (the list) and the
// reminder notifications are rebuilt from the store.
class MedicationReminderDetailViewController : public BaseViewController,
                                               public DelegateHolder<MedicationReminderDetailViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit MedicationReminderDetailViewController(QWidget *parent = nullptr);

    MedicationReminderModel data() const { return m_data; }
    void setData(const MedicationReminderModel &data);

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    DatePickerView *datePicker() const { return m_datePicker; }
    const TableModel<MedicationReminderDetailRow> &dataArray() const { return m_dataArray; }

    // The sections of a reminder, as the table shows them.
    static QList<TableModel<MedicationReminderDetailRow>::Section> sectionsOf(const MedicationReminderModel &data);
    // Opens the time panel for the reminder time of index (0, 1 or 2).
    void editReminderTime(int index);
    // What "完成" does with the chosen moment for the time of index.
    void reminderTimeChosen(int index, const QDateTime &date);

    static QString orderMessage(int index);
    static QString failedSaveMessage() { return QStringLiteral("操作失败，请重试"); }

private:
    void p_loadData();
    void didSelectRow(int section, int row);

    MedicationReminderModel m_data;
    TableModel<MedicationReminderDetailRow> m_dataArray{
        [](const MedicationReminderDetailRow &row, int role) -> QVariant {
            if (role == MedicationReminderDetailCellDelegate::RowRecordRole)
                return QVariant::fromValue(row);
            return role == Qt::DisplayRole ? QVariant(row.title) : QVariant();
        }};
    TableView *m_tableView = nullptr;
    DatePickerView *m_datePicker = nullptr;
};
