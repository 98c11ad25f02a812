/*
 * Shows one health-history list in a table, taking its kind from the title through
 * HistoryList::kindOf at each use. viewDidLoad builds the table, the swipe buttons and the paging.
 * Each appearance reloads the paging, which calls requestEntries: for drugs it turns m_drugArray
 * into one-row sections, and for the other kinds it asks the service and hands the sorted entries
 * to showEntries. reloadRows makes one section per entry of m_entries, so a section index is also
 * an index into m_entries for the swipe and button handlers. Edits and additions push an
 * AddSlowAndPastViewController set up by prepareEditor, and a deletion removes its entry by id
 * once the service succeeds.
 */
#include "health/HealthHistoryViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/DiseaseDescriptionTableViewCell.h"
#include "health/models/HistoryEntryList.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

HealthHistoryViewController::HealthHistoryViewController(QWidget *parent)
    : HealthHistoryViewController(PersonData::Lists, parent)
{ }

// The history rows call kind() on every lookup, so their text follows the title even when the
// title is set after construction.
HealthHistoryViewController::HealthHistoryViewController(PersonData personData, QWidget *parent)
    : BaseViewController(personData, parent), m_rows([this](const HistoryEntry &entry, int role) {
          return DiseaseDescriptionTableViewCell::rowData(entry, kind(), role);
      }),
      m_drugRows(&DiseaseDescriptionTableViewCell::drugRowData)
{
    setObjectName(QStringLiteral("HealthHistoryViewController"));
}

std::unique_ptr<HealthHistoryViewController> HealthHistoryViewController::forRecentDrugs(const QString &title,
                                                                                         const QList<DrugEntity> &drugs)
{
    // PersonData::Record makes this list one record of its person, so viewDidLoad installs no
    // clearing on a person change for it.
    std::unique_ptr<HealthHistoryViewController> history(new HealthHistoryViewController(PersonData::Record, nullptr));
    history->setTitle(title);
    history->setHealthTag(1);
    // The drugs are held before the view loads; requestEntries turns them into rows on the first
    // reload.
    history->setDrugArray(drugs);
    return history;
}

HistoryList::Kind HealthHistoryViewController::kind() const
{
    return HistoryList::kindOf(title());
}

void HealthHistoryViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());
    m_table = new TableView(this);
    m_table->setObjectName(QStringLiteral("historyTable"));
    m_table->setCellDelegate(new DiseaseDescriptionTableViewCell(1));
    // The drugs are names the overview holds; the histories are the service's entries.
    if (kind() == HistoryList::Kind::Drug)
        m_table->setModel(&m_drugRows);
    else
        m_table->setModel(&m_rows);
    // The order matters: index 0 (编辑) and index 1 (删除) are the button values the
    // utilityButtonTapped handler below tells apart.
    m_table->setUtilityButtons(
        {{QStringLiteral("编辑"), Theme::disclosureColor()}, {QStringLiteral("删除"), Theme::systemRedColor()}});
    // Drug rows never swipe. The bounds check keeps a section index that a reload made stale from
    // reaching m_entries.at.
    m_table->setMaySwipe([this](int section, int) {
        return kind() != HistoryList::Kind::Drug && section >= 0 && section < m_entries.size()
               && HistoryList::maySwipe(m_entries.at(section));
    });
    Theme::fill(m_table, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    // The row argument is ignored because each section holds exactly one row, so the section alone
    // picks the entry.
    connect(m_table, &TableView::utilityButtonTapped, this, [this](int section, int, int button) {
        if (section < 0 || section >= m_entries.size())
            return;
        if (button == 0)
            editEntry(m_entries.at(section));
        else if (button == 1)
            deleteEntry(m_entries.at(section));
    });

    // The drug list gets no add button; it only shows the names handed in.
    if (kind() != HistoryList::Kind::Drug) {
        auto *add = new BarButtonItem(QStringLiteral("添加"));
        add->setObjectName(QStringLiteral("btnAdd"));
        add->setStyle(BarButtonItem::Style::Done);
        connect(add, &BarButtonItem::triggered, this, &HealthHistoryViewController::addButton);
        navigationItem()->setRightBarButtonItem(add);
    }
    // Every list uses the description-only row.
    m_healthTag = 1;
    // The paging sends every reload into requestEntries as a PageRequest, and the request is
    // completed through the paging once an answer is in.
    m_paging = new ListPaging(
        m_table, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestEntries(request); }, this);
    // The recent drugs are one record of their person: it closes instead.
    if (personData() == PersonData::Lists)
        whenPersonChanges([this] {
            // Both lists are emptied and the history rows rebuilt at once, so no entry of the
            // previous person stays on screen.
            m_drugArray.clear();
            m_entries.clear();
            reloadRows();
        });
}

void HealthHistoryViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    loadData();
}

void HealthHistoryViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Open swipe buttons are closed, so the list never comes back with a row slid open.
    m_table->closeSwipes();
}

void HealthHistoryViewController::loadData()
{
    m_paging->reload();
}

void HealthHistoryViewController::requestEntries(const PageRequest &request)
{
    const HistoryList::Kind k = kind();
    // Drugs need no request: each drug becomes its own section with an empty but non-null header,
    // and the function that complete returns is called at once to finish the page.
    if (k == HistoryList::Kind::Drug) {
        QList<TableModel<DrugEntity>::Section> sections;
        for (const DrugEntity &drug : m_drugArray)
            sections.append({QStringLiteral(""), {drug}, QString()});
        m_drugRows.setSections(sections);
        m_paging->complete(request)();
        return;
    }
    // An unrecognised title sends no request.
    if (k == HistoryList::Kind::Unknown)
        return;
    // Load errors stay silent. The system code is left out of its usual place and sent as sysCode
    // beside the arguments, and page ties the call to this paging request.
    api()
        .call<HistoryEntryList>(HistoryList::loadCode(k),
                                {{QStringLiteral("idCard"), Session::idCard()},
                                 {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()},
                                 {QStringLiteral("psnId"), Session::psnId()}},
                                RequestScope::Errors::Silent)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}})
        .busy()
        .page(m_paging, request)
        .success([this, k](const HistoryEntryList &list) { showEntries(HistoryList::sorted(list.entries, k)); });
}

void HealthHistoryViewController::showEntries(const QList<HistoryEntry> &entries)
{
    m_entries = entries;
    reloadRows();
}

void HealthHistoryViewController::reloadRows()
{
    // Each entry becomes one section whose header is built from the entry's date, name and source
    // for this kind, and whose single row is the entry itself.
    const HistoryList::Kind k = kind();
    QList<TableModel<HistoryEntry>::Section> sections;
    for (const HistoryEntry &entry : m_entries) {
        const QString header = DiseaseDescriptionTableViewCell::headerText(
            HistoryList::dateText(entry, k), HistoryList::nameText(entry, k), HistoryList::sourceText(entry));
        sections.append({header, {entry}, QString()});
    }
    // Swipes close before the model changes, so an open row cannot end up belonging to a different
    // entry.
    m_table->closeSwipes();
    m_rows.setSections(sections);
}

void HealthHistoryViewController::deleteEntry(const HistoryEntry &entry)
{
    const HistoryList::Kind k = kind();
    // The id is copied by value because the entry reference need not outlive the request.
    const QJsonValue id = entry.id;
    api()
        .call(HistoryList::deleteCode(k), {{QStringLiteral("id"), id}},
              alertsFailures() ? RequestScope::Errors::Alert : RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .success([this, id] {
            // By id: the list may have been reloaded while the request ran.
            for (int i = 0; i < m_entries.size(); ++i) {
                // The match is by id, not by position. If no entry matches, nothing is removed,
                // but the rows are still rebuilt.
                if (m_entries.at(i).id == id) {
                    m_entries.removeAt(i);
                    break;
                }
            }
            reloadRows();
        });
}

void HealthHistoryViewController::prepareEditor(AddSlowAndPastViewController *editor, bool edit) const
{
    // Only a list of one of the editor's kinds opens it.
    const HistoryEditor::FromTag fromTag = *HistoryList::fromTag(kind());
    // The optional is dereferenced without a check. That is a precondition: editEntry and
    // addButton return first when fromTag gives nothing for this kind.
    editor->setFromTag(fromTag);
    editor->setEditTag(editorEditTag(edit));
    // The editor's title comes from the same pair of tags, so "add" and "edit" open with matching
    // headings.
    editor->setTitle(HistoryEntryForm::title(fromTag, editorEditTag(edit)));
}

void HealthHistoryViewController::editEntry(const HistoryEntry &entry)
{
    // A kind that HistoryList cannot map to an editor tag opens no editor.
    if (!HistoryList::fromTag(kind()))
        return;
    auto editor = std::make_unique<AddSlowAndPastViewController>();
    prepareEditor(editor.get(), true);
    editor->setHistoryDic(entry);
    push(std::move(editor));
}

void HealthHistoryViewController::addButton()
{
    if (!HistoryList::fromTag(kind()))
        return;
    auto editor = std::make_unique<AddSlowAndPastViewController>();
    prepareEditor(editor.get(), false);
    push(std::move(editor));
}
