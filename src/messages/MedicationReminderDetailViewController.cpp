/*
 * Shows one medication reminder as a sectioned table and lets each daily reminder time be changed.
 * setData keeps a copy of the model, and sectionsOf turns it into sections (hospital, usage,
 * times, duration, then the remark if there is one) that the table's model displays. A tap in the
 * times section opens a reused date picker, bounded by the neighbouring times. On completion,
 * reminderTimeChosen checks the order against the previous time and saves to the local store. Only
 * after a successful save does it update the copy, reload the table, tell the delegate and rebuild
 * the reminder notifications.
 */
#include "messages/MedicationReminderDetailViewController.h"

#include "messages/DatePickerView.h"
#include "messages/MedicationReminderDetailCellDelegate.h"
#include "messages/models/MedicationReminderRules.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QTimeZone>
#include <QVBoxLayout>

namespace {
// The times section's place in sectionsOf's list (hospital 0, usage 1, times 2). It has to follow
// that order.
constexpr int kDetailTimeSection = 2;
} // namespace

MedicationReminderDetailViewController::MedicationReminderDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("MedicationReminderDetailViewController"));
}

void MedicationReminderDetailViewController::setData(const MedicationReminderModel &data)
{
    // Before the view has loaded, only the copy is kept, and viewDidLoad builds the rows from it
    // later.
    m_data = data;
    if (isViewLoaded())
        p_loadData();
}

QList<TableModel<MedicationReminderDetailRow>::Section>
MedicationReminderDetailViewController::sectionsOf(const MedicationReminderModel &data)
{
    using Row = MedicationReminderDetailRow;
    using Section = TableModel<Row>::Section;
    // isRemider marks an editable reminder-time row.
    auto titleValue = [](const QString &title, const QString &value, bool isRemider = false) {
        Row row;
        row.kind = Row::Kind::TitleValue;
        row.title = title;
        row.value = value;
        row.isRemider = isRemider;
        return row;
    };
    // Empty but not null, so it stays distinct from the QString() passed for the first section's
    // header and for most footers.
    const QString gap = QStringLiteral(""); // a header row that is only a gap

    Row hospital;
    hospital.kind = Row::Kind::HospitalName;
    hospital.title = data.medicationHospitalName();
    // A null office name becomes an empty string.
    hospital.value = data.medicationOfficeName().isNull() ? QStringLiteral("") : data.medicationOfficeName();

    // The drug name is the title and the value is empty. The delegate gives row 0 of section 1 a
    // wrapped height.
    const QList<Row> usage{
        titleValue(data.medicationName().isNull() ? QStringLiteral("") : data.medicationName(), QStringLiteral("")),
        titleValue(QStringLiteral("用法"), data.medicationStyleUsed()),
        titleValue(QStringLiteral("用量"), data.medicationAmountUsed()),
        titleValue(QStringLiteral("频度"),
                   MedicationReminderRules::detailFrequencyText(data.medicationUsageFrequency())),
    };

    QList<Row> times;
    // Frequencies without daily times leave the times section with no rows.
    if (MedicationReminderRules::hasReminderTimes(data.medicationUsageFrequency())) {
        // Counts how many of the three stored times are non-empty.
        int count = 0;
        for (int i = 0; i < 3; ++i)
            count += MedicationReminderRules::reminderTime(data, i).isEmpty() ? 0 : 1;
        // The first `count` columns, as stored.
        for (int i = 0; i < count; ++i)
            times.append(
                titleValue(QStringLiteral("提醒%1").arg(i + 1), MedicationReminderRules::reminderTime(data, i), true));
    }

    // The value carries the start date text and duration carries the day count. The cell derives
    // the last day from these.
    Row duration;
    duration.kind = Row::Kind::Duration;
    duration.title = QStringLiteral("持续");
    duration.value = data.medicationUseStartDate();
    duration.duration = data.medicationUseDuration();

    // This order fixes the section indices that kDetailTimeSection and the delegate's checks rely
    // on. An appended remark lands at index 4, which equals kRemarkSection.
    QList<Section> sections{Section{QString(), {hospital}, QString()}, Section{gap, usage, QString()},
                            Section{gap, times, QString()}, Section{gap, {duration}, gap}};
    // Without a remark there is no fifth section.
    if (!data.medicationRemark().isEmpty()) {
        Row remark;
        remark.kind = Row::Kind::Remark;
        remark.title = MedicationReminderDetailCellDelegate::remarkTitle();
        remark.value = data.medicationRemark();
        sections.append(Section{remark.title, {remark}, QString()});
    }
    return sections;
}

void MedicationReminderDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("详情"));
    Theme::fill(this, Theme::backgroundColor());
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new MedicationReminderDetailCellDelegate);
    // The table shows m_dataArray itself, so p_loadData's setSections is all a refresh needs.
    m_tableView->setModel(&m_dataArray);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    // Taps arrive as a section and a row, and didSelectRow routes them.
    connect(m_tableView, &TableView::rowTapped, this, &MedicationReminderDetailViewController::didSelectRow);
    // Builds rows for any data that setData stored before the view loaded.
    p_loadData();
}

void MedicationReminderDetailViewController::p_loadData()
{
    m_dataArray.setSections(sectionsOf(m_data));
}

void MedicationReminderDetailViewController::didSelectRow(int section, int row)
{
    // Only the times section responds. Its rows are appended from the first time on, so the row
    // number is the time index.
    if (section == kDetailTimeSection)
        editReminderTime(row);
}

void MedicationReminderDetailViewController::editReminderTime(int index)
{
    // Indices outside 0–2 are ignored.
    if (index < 0 || index > 2)
        return;
    // The picker is created once and reused. Each time it opens, its flag, current time, bounds
    // and completion are set again.
    if (!m_datePicker)
        m_datePicker = new DatePickerView(this);
    // The flag comes back as the completion block's first argument, which tells reminderTimeChosen
    // which time was edited.
    m_datePicker->setFlag(index);
    m_datePicker->setCurrentDate(MedicationReminderRules::reminderTime(m_data, index));
    const MedicationReminderRules::TimeBounds bounds = MedicationReminderRules::timeBounds(m_data, index);
    m_datePicker->setMinTime(bounds.earliest);
    m_datePicker->setMaxTime(bounds.latest);
    m_datePicker->setCompleteBlock([this](int flag, const QDateTime &date) { reminderTimeChosen(flag, date); });
    m_datePicker->showPicker(this);
}

QString MedicationReminderDetailViewController::orderMessage(int index)
{
    // For example, index 1 gives "您设置的提醒时间2不能早于提醒时间1".
    return QStringLiteral("您设置的提醒时间%1不能早于提醒时间%2").arg(index + 1).arg(index);
}

void MedicationReminderDetailViewController::reminderTimeChosen(int index, const QDateTime &date)
{
    // Reminder times are clock times in Shanghai, whatever the device's zone.
    const QString text =
        date.toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai"))).toString(QStringLiteral("HH:mm"));
    // The first time has no earlier neighbour. A later time must be strictly after the previous
    // one, so with a previous time of 08:00 (480 minutes), choosing 08:00 is refused as well. A
    // negative minutesOfDay for the previous time skips the check.
    if (index > 0) {
        const int previous =
            MedicationReminderRules::minutesOfDay(MedicationReminderRules::reminderTime(m_data, index - 1));
        if (previous >= 0 && !(MedicationReminderRules::minutesOfDay(text) > previous)) {
            alert(orderMessage(index), QStringLiteral("确认"));
            return;
        }
    }
    // The store is written first. The copy, the table and the notifications change only after it
    // succeeds.
    if (!MedicineLocalDBManager::shareManager().updateMedicationReminderTime(m_data.medicationId(), text, index)) {
        // The stored time stays, and so do its notifications.
        alert(failedSaveMessage());
        return;
    }
    // Index 2 goes to the third time.
    switch (index) {
    case 0:
        m_data.setReminderTimeFirst(text);
        break;
    case 1:
        m_data.setReminderTimeSecond(text);
        break;
    default:
        m_data.setReminderTimeThird(text);
        break;
    }
    p_loadData();
    // With no delegate set, the change is simply not reported.
    if (auto *listener = delegate())
        listener->medicationReminderDetailDidChange(m_data);
    // Pushed messages' own notifications stay; only the reminders are rebuilt.
    LocalNotificationHandler::cancelReminderNotifications();
    LocalNotificationHandler::handleMedicationReminderNotification();
}
