/*
 * Shows the chosen hospital's checkup packages in a paged table, with a drop-down bar that opens
 * either a category panel or a filter grid. m_query holds every condition in force. Picking a
 * sub-category or confirming the grid writes into m_query, restarts it and reloads the first page
 * through m_paging. m_paging then calls requestPage, which clears the table on a first page and
 * appends each page that arrives. Whenever a bar button is used, showAppliedQuery sets both panels
 * back to what m_query holds, so choices that were not confirmed are dropped. viewDidLoad must run
 * before the other methods, since it creates the panels, the table and the paging they all use.
 */
#include "reports/PhysicalExaminationViewController.h"

#include "common/ChooseDocTitleOrHosLevelHeaderView.h"
#include "common/FilterPanel.h"
#include "common/ListPairPanel.h"
#include "common/RequestScope.h"
#include "common/RkDropDownListView.h"
#include "common/SelectableButton.h"
#include "core/ChosenHospital.h"
#include "core/ConditionLists.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "reports/PhysicalCategoryTableView1Cell.h"
#include "reports/PhysicalCategoryTableView2Cell.h"
#include "reports/PhysicalExaminationDetailViewController.h"
#include "reports/PhysicalExaminationTableViewCell.h"
#include "reports/SearchPhysicalExaminationViewController.h"
#include "reports/models/CheckupCategories.h"
#include "reports/models/CheckupPackagePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char *const kFilterTitles[] = {"性别", "婚姻", "怀孕状况", "价格区间"};
const char *const kFilterKeys[] = {"sex", "marriage", "pregnant", "priceRange"};
const char *const kFilterCodes[] = {"COMBO_SEX_TYPE", "MARRIAGE_TYPE", "CONCEIVE_TYPE", "PRICERANGE_TYPE"};
} // namespace

PhysicalExaminationViewController::PhysicalExaminationViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_query(CheckupPackageQuery::catalogueKeys()),
      m_packages(&PhysicalExaminationTableViewCell::rowData),
      m_categoryRows([this](const CheckupCategory &category, int role) {
          // A category row counts as selected when the first entry equal to it sits at
          // m_selectedCategory.
          return PhysicalCategoryTableView1Cell::rowData(category,
                                                         m_arrCategory.indexOf(category) == m_selectedCategory, role);
      }),
      m_childRows([this](const CheckupCategory::Child &child, int role) {
          // The same rule for sub-categories, checked against the rows now listed on the right.
          return PhysicalCategoryTableView2Cell::rowData(child, m_childRows.rows().indexOf(child) == m_selectedChild,
                                                         role);
      })
{
    setObjectName(QStringLiteral("PhysicalExaminationViewController"));
}

void PhysicalExaminationViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("体检套餐列表"));

    BarButtonItem *search = BarButtonItem::withImage(QStringLiteral(":/images/icon-search.svg"));
    search->setObjectName(QStringLiteral("searchButton"));
    connect(search, &BarButtonItem::triggered, this, &PhysicalExaminationViewController::goSearchPhysicalExamination);
    navigationItem()->setRightBarButtonItem(search);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_listView = new RkDropDownListView(this);
    m_listView->btn1()->setText(QStringLiteral("套餐分类"));
    m_listView->btn2()->setText(QStringLiteral("筛选条件"));
    m_listView->setFixedHeight(RkDropDownListView::barHeight());
    // The bar reports its button taps to RkDropDownListViewDidSelect.
    m_listView->setDelegate(this);
    layout->addWidget(m_listView);

    m_phyExamTableview = new TableView(this);
    m_phyExamTableview->setObjectName(QStringLiteral("phyExamTableview"));
    m_phyExamTableview->setCellDelegate(new PhysicalExaminationTableViewCell);
    m_phyExamTableview->setModel(&m_packages);
    // Scrolling to the end asks the paging for the next page.
    m_phyExamTableview->setLoadMoreEnabled(true);
    // The catalogue has no empty-list view: an empty catalogue is an empty table.
    m_phyExamTableview->setEmptyText(QString());
    // The paging calls requestPage for every page, the first one included.
    m_paging = new ListPaging(
        m_phyExamTableview, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); },
        this);
    // The paging reads the page number and whether another page remains from m_query, which
    // pageArrived keeps up to date.
    m_paging->setPageCounter([this] { return m_query.currentPage(); }, [this] { return m_query.hasNextPage(); });
    connect(m_phyExamTableview, &TableView::rowTapped, this, [this](int, int row) {
        const QList<CheckupPackage> rows = m_packages.rows();
        // A row index out of range, for example from a tap while the list is being replaced, opens
        // nothing.
        if (row < 0 || row >= rows.size())
            return;
        auto detail = std::make_unique<PhysicalExaminationDetailViewController>();
        detail->setPackageCode(rows.at(row).packageCode);
        push(std::move(detail));
    });
    layout->addWidget(m_phyExamTableview, 1);

    // The category panel: categories on the left, the chosen one's sub-categories on the right.
    m_viewCategory = new ListPairPanel(2, 3, this);
    m_viewCategory->setObjectName(QStringLiteral("viewCategory"));
    m_viewCategory->left()->setObjectName(QStringLiteral("tableView1"));
    m_viewCategory->left()->setCellDelegate(new PhysicalCategoryTableView1Cell);
    m_viewCategory->left()->setModel(&m_categoryRows);
    m_viewCategory->right()->setObjectName(QStringLiteral("tableView2"));
    m_viewCategory->right()->setCellDelegate(new PhysicalCategoryTableView2Cell);
    m_viewCategory->right()->setModel(&m_childRows);
    connect(m_viewCategory, &ListPairPanel::leftRowTapped, this, &PhysicalExaminationViewController::chooseCategory);
    connect(m_viewCategory, &ListPairPanel::rightRowTapped, this,
            &PhysicalExaminationViewController::chooseSubCategory);

    // The filter panel: the option grid with cancel and confirm below it.
    m_filterPanel = new FilterPanel(FilterPanel::Buttons::CancelAndConfirm, this);
    m_filterPanel->setObjectName(QStringLiteral("viewCondition"));
    connect(m_filterPanel, &FilterPanel::cancelled, this, &PhysicalExaminationViewController::cancelBtnClick);
    connect(m_filterPanel, &FilterPanel::confirmed, this, &PhysicalExaminationViewController::sureBtnClick);

    // The panels must be handed to the bar before loadCondition, because loadCondition asks the
    // bar to lay them out again.
    m_listView->setPanels(m_viewCategory, m_filterPanel);
    loadCategory();
    loadCondition();
    // Asks for the first page before any category or filter has been chosen, so the query starts
    // with only catalogueKeys.
    m_paging->reload();
    // Both panels start closed.
    m_listView->showPanels(false, false);
}

TableView *PhysicalExaminationViewController::tableView1() const
{
    return m_viewCategory ? m_viewCategory->left() : nullptr;
}

TableView *PhysicalExaminationViewController::tableView2() const
{
    return m_viewCategory ? m_viewCategory->right() : nullptr;
}

QWidget *PhysicalExaminationViewController::viewCategory() const
{
    return m_viewCategory;
}

// Packages -----------------------------------------------------------------

void PhysicalExaminationViewController::loadData()
{
    // Asks for the page after the last one loaded; a first page comes only through reload.
    m_paging->loadMore();
}

void PhysicalExaminationViewController::requestPage(const PageRequest &request)
{
    // A new query never shows the packages of the one before.
    if (request.isFirstPage())
        m_packages.setRows({});
    // Errors are shown as an alert. The call is tied to the paging and to this request through
    // page(), and the result goes to m_paging->show, which places the rows according to the
    // request.
    api()
        .call<CheckupPackagePage>(QStringLiteral("102402"), m_query.args(ChosenHospital::hosId()),
                                  RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .success([this, request](const CheckupPackagePage &page) {
            m_query.pageArrived(page.totalPages);
            m_paging->show(request, m_packages, page.packageList);
        });
}

// Categories ---------------------------------------------------------------

void PhysicalExaminationViewController::loadCategory()
{
    api()
        .call<CheckupCategories>(QStringLiteral("102401"), {{QStringLiteral("hosId"), ChosenHospital::hosId()}},
                                 RequestScope::Errors::Silent)
        .success([this](const CheckupCategories &answer) {
            // Each category answer replaces the whole list and resets the choice to the first
            // category with no sub-category, or to none when the list is empty.
            m_arrCategory = answer.packageTypeList;
            m_selectedCategory = m_arrCategory.isEmpty() ? -1 : 0;
            m_selectedChild = -1;
            m_categoryRows.setRows(m_arrCategory);
            // With no category chosen, children(-1) gives an empty right-hand list.
            m_childRows.setRows(children(m_selectedCategory));
        });
}

QList<CheckupCategory::Child> PhysicalExaminationViewController::children(int category) const
{
    // Any index outside the list, -1 included, has no children.
    if (category < 0 || category >= m_arrCategory.size())
        return {};
    return m_arrCategory.at(category).childList;
}

void PhysicalExaminationViewController::chooseCategory(int row)
{
    if (row < 0 || row >= m_arrCategory.size())
        return;
    // Choosing a category changes only the panel. The query stays the same until a sub-category is
    // tapped.
    m_selectedCategory = row;
    m_selectedChild = -1;
    m_viewCategory->refreshLeft();
    m_childRows.setRows(children(row));
}

void PhysicalExaminationViewController::chooseSubCategory(int row)
{
    const QList<CheckupCategory::Child> rows = m_childRows.rows();
    if (row < 0 || row >= rows.size())
        return;
    m_selectedChild = row;
    // The panel closes first, then the query keeps the new packageType and reloads from the first
    // page. Any filter values already in m_query stay as they are.
    m_listView->closePanels();
    m_query.setValue(QStringLiteral("packageType"), rows.at(row).childCode);
    m_query.restart();
    m_paging->reload();
}

// Filter grid --------------------------------------------------------------

void PhysicalExaminationViewController::loadCondition()
{
    for (int section = 0; section < kFilterSections; ++section)
        m_terms[section] = ConditionLists::terms(QLatin1String(kFilterCodes[section]));
    QList<FilterPanel::Section> sections;
    for (int section = 0; section < kFilterSections; ++section) {
        QStringList options;
        for (const ConditionTerm &term : m_terms[section])
            options.append(term.meaning);
        sections.append({QString::fromUtf8(kFilterTitles[section]), options, true});
    }
    m_filterPanel->setSections(sections);
    // The bar lays out its panels again after the grid's contents change.
    m_listView->layoutPanels();
}

QWidget *PhysicalExaminationViewController::viewCondition() const
{
    return m_filterPanel;
}

QPushButton *PhysicalExaminationViewController::cancelButton() const
{
    return m_filterPanel ? m_filterPanel->cancelButton() : nullptr;
}

QPushButton *PhysicalExaminationViewController::sureButton() const
{
    return m_filterPanel ? m_filterPanel->confirmButton() : nullptr;
}

QList<ChooseDocTitleOrHosLevelCollectionViewCell *> PhysicalExaminationViewController::gridItems(int section) const
{
    return m_filterPanel ? m_filterPanel->items(section) : QList<ChooseDocTitleOrHosLevelCollectionViewCell *>();
}

ChooseDocTitleOrHosLevelHeaderView *PhysicalExaminationViewController::gridHeader(int section) const
{
    return m_filterPanel ? m_filterPanel->header(section) : nullptr;
}

void PhysicalExaminationViewController::selectOption(int section, int item)
{
    // Only the grid's marking changes; m_query is not touched until confirm.
    m_filterPanel->select(section, item);
}

void PhysicalExaminationViewController::cancelBtnClick()
{
    m_listView->btn2()->setSelected(false);
    // Deselecting the filter button and handling it like a tap closes the filter panel. Through
    // showAppliedQuery it also puts the grid back to the query in force.
    RkDropDownListViewDidSelect(m_listView->btn2());
}

void PhysicalExaminationViewController::sureBtnClick()
{
    for (int section = 0; section < m_filterPanel->sectionCount(); ++section) {
        const int chosen = m_filterPanel->selected(section);
        // A section whose choice is negative or out of range keeps the value it had before in
        // m_query.
        if (chosen >= 0 && chosen < m_terms[section].size())
            m_query.setValue(QLatin1String(kFilterKeys[section]), m_terms[section].at(chosen).code);
    }
    // The query restarts at the first page before the reload, so the counter starts over too.
    m_query.restart();
    m_listView->closePanels();
    m_paging->reload();
}

// Drop-down bar ------------------------------------------------------------

void PhysicalExaminationViewController::RkDropDownListViewDidSelect(SelectableButton *button)
{
    if (!button)
        return;
    // Tag 0 is the category button. Either way, at most one panel is shown, and only while its
    // button is selected.
    if (button->tag() == 0)
        m_listView->showPanels(button->isSelected(), false);
    else
        m_listView->showPanels(false, button->isSelected());
    showAppliedQuery();
}

void PhysicalExaminationViewController::showAppliedQuery()
{
    // An empty packageType means no sub-category has been applied, and the category panel is then
    // left as it is.
    const QString packageType = m_query.value(QStringLiteral("packageType"));
    if (!packageType.isEmpty()) {
        for (int i = 0; i < m_arrCategory.size(); ++i) {
            const QList<CheckupCategory::Child> rows = children(i);
            for (int j = 0; j < rows.size(); ++j) {
                if (rows.at(j).childCode != packageType)
                    continue;
                // When the code appears under several categories, the last match wins.
                m_selectedCategory = i;
                m_childRows.setRows(rows);
                m_selectedChild = j;
            }
        }
        // Both sides are redrawn so the highlight follows the applied sub-category.
        m_viewCategory->refreshLeft();
        m_viewCategory->refreshRight();
    }
    // Choices not confirmed give way to the query in force.
    for (int section = 0; section < m_filterPanel->sectionCount(); ++section) {
        const QString value = m_query.value(QLatin1String(kFilterKeys[section]));
        if (value.isEmpty()) {
            // A section with no applied value marks its first option.
            selectOption(section, 0);
            continue;
        }
        // A value that matches no term leaves that section's marking unchanged.
        for (int i = 0; i < m_terms[section].size(); ++i)
            if (m_terms[section].at(i).code == value)
                selectOption(section, i);
    }
}

void PhysicalExaminationViewController::goSearchPhysicalExamination()
{
    // The search screen is pushed as a new screen with its own query; the filters set here are not
    // passed to it.
    push(std::make_unique<SearchPhysicalExaminationViewController>());
}
