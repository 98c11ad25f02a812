/*
 * Lists every hospital's card types from call 10020701. Each hospital becomes one collapsible
 * section of m_rows, and its cards are the rows. A refresh-only ListPaging drives the request and
 * is started once when the view loads. Each answer replaces both m_hospitalArray and the sections
 * from the same list, so section i always corresponds to hospital i. A tapped row passes its type
 * and hospital to the delegate, and the screen then closes if it is on top.
 */
#include "accounts/ChooseCardRelationTypeViewController.h"

#include "accounts/SearchCardViewController.h"
#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

// m_rows asks CardTypeTableViewCell::data for what each row shows under each role.
ChooseCardRelationTypeViewController::ChooseCardRelationTypeViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_rows(&CardTypeTableViewCell::data)
{
    setObjectName(QStringLiteral("ChooseCardRelationTypeViewController"));
}

QList<TableModel<CardTypeRow>::Section>
ChooseCardRelationTypeViewController::sectionsOf(const QList<HospitalCardTypes> &hospitals)
{
    // For example, hospitals A (three card types) and B (none) give two sections with three rows
    // and zero rows, in the answer's order.
    QList<TableModel<CardTypeRow>::Section> sections;
    // A header needs text to exist: a hospital without a name still gets one.
    for (const HospitalCardTypes &hospital : hospitals)
        sections.append(
            {hospital.hosName.isNull() ? QStringLiteral("") : hospital.hosName, hospital.cardList, QString()});
    return sections;
}

void ChooseCardRelationTypeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new CardTypeTableViewCell);
    m_tableView->setModel(&m_rows);
    m_tableView->setCollapsible(true);
    Theme::fill(m_tableView, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, &ChooseCardRelationTypeViewController::didSelectRow);
    // The paging object calls loadCardTypes with its request; passing that request to page() below
    // lets it track when the load ends.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { loadCardTypes(request); },
        this);
    // Loaded once per view load, not on each appearance.
    m_paging->reload();
}

void ChooseCardRelationTypeViewController::loadCardTypes(const PageRequest &request)
{
    api()
        .call<HospitalCardTypeList>(
            QStringLiteral("10020701"),
            {{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}},
            RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .success([this](const HospitalCardTypeList &list) {
            m_hospitalArray = list.hosCardList;
            // Sections are built from the same list just stored, keeping section indexes and
            // hospitalArray aligned.
            m_rows.setSections(sectionsOf(m_hospitalArray));
            // Every hospital starts closed.
            for (int section = 0; section < m_rows.sectionCount(); ++section)
                m_rows.setCollapsed(section, true);
        });
}

bool ChooseCardRelationTypeViewController::isExpanded(int section) const
{
    // A section index outside the table reads as not expanded instead of failing.
    return section >= 0 && section < m_rows.sectionCount() && !m_rows.isCollapsed(section);
}

void ChooseCardRelationTypeViewController::expandCellList(int section)
{
    // This toggles, so two calls for the same section leave it as it started; out-of-range
    // sections are ignored.
    if (section >= 0 && section < m_rows.sectionCount())
        m_rows.toggleCollapsed(section);
}

void ChooseCardRelationTypeViewController::didSelectRow(int section, int row)
{
    // This guards against stale indexes, for example a tap that arrives after a reload has shrunk
    // the table.
    if (section < 0 || section >= m_rows.sectionCount() || row < 0 || row >= m_rows.rowsInSection(section))
        return;
    // The row is copied before the delegate runs, so the values sent do not depend on anything the
    // delegate changes.
    const CardTypeRow type = m_rows.at(section, row);
    if (ChooseCardViewControllerDelegate *d = delegate())
        d->updateCardType(type.cardType, type.cardTypeName, type.hosName, type.hosId);
    if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

void ChooseCardRelationTypeViewController::goToSearchViewController()
{
    // The search screen is pushed without this screen's delegate.
    push(std::make_unique<SearchCardViewController>());
}
