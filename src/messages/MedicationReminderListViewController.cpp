/*
 * Lists the signed-in patient's medication reminders by asking the service for prescriptions page
 * by page, merging each page into the local medication store, and then showing the store's whole
 * list sorted against today. Rows are drawn through rowData, which prefers a pending value in
 * m_savingSwitches over the model's stored flag. A switch change is written to the store on the
 * global thread pool; a QFutureWatcher brings the result back to switchSaved, which updates the
 * row and reschedules notifications. Details opened from a row report edits through
 * medicationReminderDetailDidChange, and viewWillAppear re-sorts afterwards.
 */
#include "messages/MedicationReminderListViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "messages/MedicationReminderDetailViewController.h"
#include "messages/MedicationReminderListTableViewCell.h"
#include "messages/models/DrugReminderList.h"
#include "messages/models/MedicationReminderRules.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/foundation/Clock.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"

#include <QFutureWatcher>
#include <QListView>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>
#include <QVBoxLayout>
#include <memory>

Q_LOGGING_CATEGORY(lcReminderList, "pc.messages.reminderlist", QtInfoMsg)

namespace {

// Now from Clock's milliseconds; sortData and rowData both take the time from here, so the order
// and the row text are judged against one clock.
QDateTime reminderListNow()
{
    return QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs());
}

// The pending notifications by number only: their texts name drugs.
void logPendingReminderCount()
{
    qCDebug(lcReminderList) << "pending local notifications:"
                            << LocalNotificationCenter::shared().scheduledLocalNotifications().size();
}

} // namespace

MedicationReminderListViewController::MedicationReminderListViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("MedicationReminderListViewController"));
}

void MedicationReminderListViewController::viewDidLoad()
{
    setTitle(QStringLiteral("用药提醒"));
    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    connect(back, &BarButtonItem::triggered, this, &MedicationReminderListViewController::popToRootVC);
    navigationItem()->setLeftBarButtonItem(back);
    Theme::fill(this, Theme::backgroundColor());

    BaseViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new MedicationReminderListTableViewCell);
    m_tableView->setModel(&m_rows);
    m_tableView->setEmptyText(noDataText());
    connect(m_tableView, &TableView::rowTapped, this, &MedicationReminderListViewController::didSelectRow);
    connect(m_tableView, &TableView::accessoryTapped, this, [this](int, int row) {
        // Rows live in section 0 only. The tap asks for the opposite of what the row shows, which
        // is the pending value while a save runs and otherwise the stored flag; switchValueChanged
        // then ignores the tap if that medication's save is still pending.
        const MedicationReminderModel &model = m_rows.at(0, row);
        const bool shown = m_savingSwitches.value(model.medicationId(), model.isOpenReminder());
        switchValueChanged(row, !shown);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    // In Pages mode the paging object calls requestPage for each page it needs; reload asks for
    // the first one.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
    m_paging->reload();
    whenPersonChanges([this] {
        // Someone else's reminders go; the new person's are asked for as on opening.
        m_savingSwitches.clear();
    });
}

void MedicationReminderListViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // An edited time from the detail takes its place in the order here.
    if (!m_rows.sections().isEmpty())
        sortData();
}

void MedicationReminderListViewController::requestPage(const PageRequest &request)
{
    const QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()},
                           {QStringLiteral("psnId"), Session::psnId()},
                           {QStringLiteral("reminderDate"), QString()}};
    // A failed load leaves the list empty and says nothing.
    api()
        .call<DrugReminderList>(QStringLiteral("102301"), args, RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const DrugReminderList &answer) {
            // The hospital name is read when the answer arrives and stamped on every entry of this
            // page.
            const QString hospitalName = ChosenHospital::hosName();
            QList<MedicationReminderModel> models;
            for (const DrugReminder &entry : answer.drugReminderList)
                models.append(MedicationReminderRules::fromReminderEntry(entry, hospitalName));
            // An empty page skips the store write but still falls through to show what is already
            // stored.
            if (!models.isEmpty())
                MedicineLocalDBManager::shareManager().insertMedicationReminderInfo(models);
            // The table is rebuilt from the whole store, not from this page alone, and
            // notifications are rescheduled to match the store.
            showStoredReminders();
            LocalNotificationHandler::handleMedicationReminderNotification();
            logPendingReminderCount();
        });
}

void MedicationReminderListViewController::showStoredReminders()
{
    m_rows.setRows(MedicineLocalDBManager::shareManager().queryMedicationReminderInfoList());
    sortData();
}

void MedicationReminderListViewController::sortData()
{
    m_rows.setRows(MedicationReminderRules::sorted(m_rows.rows(), MedicationReminderRules::today(reminderListNow())));
}

QVariant MedicationReminderListViewController::rowData(const MedicationReminderModel &model, int role) const
{
    // A save in progress wins over the model's flag, so the switch shows its new position before
    // the store answers.
    const bool on = m_savingSwitches.value(model.medicationId(), model.isOpenReminder());
    return MedicationReminderListTableViewCell::data(model, on, reminderListNow(), role);
}

void MedicationReminderListViewController::didSelectRow(int, int row)
{
    if (row < 0 || row >= m_rows.rows().size())
        return;
    auto detail = std::make_unique<MedicationReminderDetailViewController>();
    detail->setData(m_rows.at(0, row));
    detail->setDelegate(this);
    push(std::move(detail));
}

void MedicationReminderListViewController::popToRootVC()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    const QList<ViewController *> stack = nav->viewControllers();
    // Example: a stack of [root, notice, list] gives at = 2 with the notice at stack[1], so the
    // pop lands on root; a list pushed straight from root (at = 1) takes the plain pop below.
    const qsizetype at = stack.indexOf(this);
    // Back past the consent notice that pushed this list (named, as it includes this screen).
    if (at >= 2 && stack.at(at - 1)->inherits("MedicationReminderNoticeViewController")) {
        nav->popToViewController(stack.at(at - 2), true);
        return;
    }
    nav->popViewControllerAnimated(true);
}

void MedicationReminderListViewController::switchValueChanged(int row, bool isOn)
{
    if (row < 0 || row >= m_rows.rows().size())
        return;
    const QString id = m_rows.at(0, row).medicationId();
    // One change of a reminder at a time: the next tap waits for this one's answer.
    if (m_savingSwitches.contains(id))
        return;
    // Recorded before the save starts so rowData draws the new position at once, and further taps
    // on this id are refused until switchSaved removes it.
    m_savingSwitches.insert(id, isOn);
    m_tableView->listView()->viewport()->update();

    // The store is written off the main thread; the store keeps its
    // operations apart. The answer comes back to this screen only while it lives.
    MedicineLocalDBManager &store = MedicineLocalDBManager::shareManager();
    // The person whose switch it is, read here: the settings are the main
    // thread's, and a sign-out may come before the task runs.
    const QString person = Session::psnId();
    // The watcher gets the promise's future before the task starts, so its finished signal follows
    // the task's finish; the watcher is a child of this screen.
    auto promise = std::make_shared<QPromise<bool>>();
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, id, isOn, generation = personGeneration()] {
        // A future with no result counts as a failed save, as does a false one.
        const bool ok = watcher->future().resultCount() > 0 && watcher->result();
        watcher->deleteLater();
        // The person changed meanwhile, shown or not: the rows are another person's.
        if (generation != personGeneration())
            return;
        switchSaved(id, isOn, ok);
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, &store, id, isOn, person] {
        // The update is made for the person read above, not whoever is signed in when the task
        // runs.
        promise->addResult(store.updateMedicationIsOpenReminder(isOn, id, person));
        promise->finish();
    });
}

void MedicationReminderListViewController::switchSaved(const QString &medicationId, bool isOn, bool ok)
{
    // Cleared on both paths, so rowData falls back to the row's stored flag.
    m_savingSwitches.remove(medicationId);
    if (!ok) {
        // The switch goes back to what is stored; nothing is scheduled.
        m_tableView->listView()->viewport()->update();
        alert(failedSwitchMessage());
        return;
    }
    // The loop walks a list taken before any change; every row with the id is updated, not just
    // the first.
    const QList<MedicationReminderModel> rows = m_rows.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).medicationId() != medicationId)
            continue;
        MedicationReminderModel changed = rows.at(i);
        changed.setIsOpenReminder(isOn);
        m_rows.replaceRow(0, i, changed);
    }
    LocalNotificationHandler::handleMedicationReminderNotification();
    logPendingReminderCount();
}

void MedicationReminderListViewController::medicationReminderDetailDidChange(const MedicationReminderModel &reminder)
{
    // Every row with that medicationId takes the edited model; the order is left alone here and
    // sortData in viewWillAppear restores it when the list shows again.
    const QList<MedicationReminderModel> rows = m_rows.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).medicationId() == reminder.medicationId())
            m_rows.replaceRow(0, i, reminder);
    }
}
