/*
 * Lists the inpatient expense sheets of one inpatient number as month sections of days, with one
 * tab per sheet kind that configuration offers. The tabs come from HOSPITAL_TAB_DIS through
 * InpatientSheets::offered. m_selected indexes both m_sheets and the InpatientTab buffers, and
 * each buffer keeps its own months, page counter and lastDate. ListPaging drives requestPage; each
 * answer is absorbed into the tab it was asked for and is drawn by showSelectedTab only while that
 * tab is selected. Tapping a day pushes the dunning notice screen or the sheet detail screen,
 * passing on the day and the inpatient number.
 */
#include "payments/HospitalizationExpensesViewController.h"

#include "common/RequestScope.h"
#include "common/SegmentedControl.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "payments/ExpensesHeaderView.h"
#include "payments/HospitalizationExpensesDetailViewController.h"
#include "payments/HospitalizationRemindersViewController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HospitalizationExpensesViewController::HospitalizationExpensesViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows(&ExpensesTableViewCell::rowData)
{
    setObjectName(QStringLiteral("HospitalizationExpensesViewController"));
}

bool HospitalizationExpensesViewController::singleHospital() const
{
    return AppMode::isSingleHospital();
}

QPushButton *HospitalizationExpensesViewController::segmentButton(int index) const
{
    return m_segments->button(index);
}

void HospitalizationExpensesViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("住院清单"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The offered sheets decide the tabs, their titles and their order; tab i uses m_tabs[i].
    m_sheets = InpatientSheets::offered(KQConfigure::configure(QStringLiteral("HOSPITAL_TAB_DIS")));

    QStringList titles;
    for (const InpatientSheets::Sheet &sheet : std::as_const(m_sheets))
        titles.append(sheet.title);
    m_segments = new SegmentedControl(titles, this);
    m_segments->setObjectName(QStringLiteral("segementControl"));
    m_segments->setMetrics(30, QMargins(15, 10, 15, 10));
    // One sheet or none needs no selector: it takes no room.
    m_segments->setVisible(m_sheets.size() >= 2);
    layout->addWidget(m_segments);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableview"));
    auto *cell = new ExpensesTableViewCell;
    // Section headers take the single-hospital height or the region height, depending on the
    // build.
    cell->setHeaderHeight(singleHospital() ? ExpensesHeaderView::kSingleHospitalHeight
                                           : ExpensesHeaderView::kRegionHeight);
    // A section's hospital name is read from the selected tab's month at that index, and is empty
    // outside the range.
    cell->setHospitalOfSection([this](int section) {
        const QList<ExpenseMonth> &months = m_tabs[m_selected].months();
        return section >= 0 && section < months.size() ? months.at(section).hosName : QString();
    });
    m_tableView->setCellDelegate(cell);
    m_tableView->setModel(&m_rows);
    m_tableView->setLoadMoreEnabled(true);
    layout->addWidget(m_tableView, 1);

    m_viewNoData = new QWidget(this);
    m_viewNoData->setObjectName(QStringLiteral("viewNoData"));
    auto *noData = new QVBoxLayout(m_viewNoData);
    m_lblNoData = new PlainLabel(m_viewNoData);
    m_lblNoData->setObjectName(QStringLiteral("lblNoData"));
    m_lblNoData->setAlignment(Qt::AlignCenter);
    m_lblNoData->setWordWrap(true);
    Theme::setTextStyle(m_lblNoData, TextStyle::Lead, Theme::secondaryTextColor());
    // Stretch 1 above and 2 below places the empty text about a third of the way down, not at the
    // centre.
    noData->addStretch(1);
    noData->addWidget(m_lblNoData);
    noData->addStretch(2);
    layout->addWidget(m_viewNoData, 1);
    m_viewNoData->hide();
    m_tableView->setEmptyView(m_viewNoData, TableView::EmptyViewPlace::InsteadOfTable);

    connect(m_segments, &SegmentedControl::segmentTapped, this,
            &HospitalizationExpensesViewController::didSelectSegmentedControl);
    // Each tab counts its own pages; a page of a tab switched away from meanwhile is dropped.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
    // The page counter is the selected tab's. More pages are asked for only while a sheet is
    // selected and its tab is not complete, so with no sheets nothing is requested.
    m_paging->setPageCounter([this] { return m_tabs[m_selected].nextPage(); },
                             [this] { return m_selected < m_sheets.size() && !m_tabs[m_selected].hasAllPages(); });
    connect(m_tableView, &TableView::rowTapped, this, &HospitalizationExpensesViewController::openDay);

    if (!m_sheets.isEmpty()) {
        // Loads the first page of tab 0, which is the one selected at start.
        m_paging->reload();
    } else {
        // No sheet is offered: there is nothing to ask for.
        showSelectedTab();
        m_tableView->setEmptyStateEnabled(true);
    }
}

void HospitalizationExpensesViewController::loadData()
{
    m_paging->loadMore();
}

void HospitalizationExpensesViewController::requestPage(const PageRequest &request)
{
    // The tab index is captured now, so the answer goes to the tab it was asked for even if the
    // user switches tabs before it arrives.
    const int position = m_selected;
    const InpatientTab &tab = m_tabs[position];
    const InpatientSheets::Sheet &sheet = m_sheets.at(position);
    // The empty text follows the sheet being loaded.
    m_lblNoData->setText(sheet.emptyText);

    InpatientSheets::Query query;
    query.hosId = ChosenHospital::hosId();
    query.psnId = Session::psnId();
    query.idCard = Session::idCard();
    query.patName = Session::realName();
    query.identifierName = KQConfigure::configure(QStringLiteral("QUERY_INHOSPITAL_ID_NAME"));
    query.cardNumber = m_cardNumber;
    // The sheet's costType is what sets the tabs' queries apart; everything else comes from the
    // hospital, the session and the inpatient number.
    query.costType = sheet.costType;
    // The tab's own counter and the server's lastDate, also for its first load.
    query.currentPage = tab.nextPage();
    query.lastDate = tab.lastDate();

    api()
        .call<ExpenseSheetPage>(QStringLiteral("102201"), InpatientSheets::listArgs(query),
                                RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this, position](const ExpenseSheetPage &page) {
            // The page goes into its own tab whatever is selected now, but only a tab that is
            // still selected is redrawn.
            m_tabs[position].absorb(page);
            if (position == m_selected)
                showSelectedTab();
        });
}

void HospitalizationExpensesViewController::didSelectSegmentedControl(int index)
{
    // Taps on indexes with no sheet are ignored.
    if (index < 0 || index >= m_sheets.size())
        return;
    m_segments->setSelectedIndex(index);
    m_selected = index;
    m_lblNoData->setText(m_sheets.at(index).emptyText);
    // Cached months show at once. A tab is loaded only when it has no months yet and is not
    // complete, so switching back to a loaded tab asks for nothing.
    showSelectedTab();
    if (m_tabs[index].months().isEmpty() && !m_tabs[index].hasAllPages())
        m_paging->reload();
    else
        // This tab's own answer is in: another tab's failed load is not its.
        m_tableView->setLoadState({LoadState::Phase::Answered, {}});
}

void HospitalizationExpensesViewController::showSelectedTab()
{
    const InpatientTab &tab = m_tabs[m_selected];
    // The selected sheet's dunning flag goes into every row.
    const bool dunning = m_selected < m_sheets.size() && m_sheets.at(m_selected).isDunning();
    QList<TableModel<ExpensesTableViewCell::Row>::Section> sections;
    for (const ExpenseMonth &month : tab.months()) {
        QList<ExpensesTableViewCell::Row> rows;
        // Each day gets a first-of-month flag (only in the single-hospital build), a last-of-month
        // flag and the dunning flag. For example, a month of 3 days gives last flags false, false,
        // true, and day 0 gets the first flag only when singleHospital() is true.
        for (int i = 0; i < month.dayList.size(); ++i)
            rows.append({month.dayList.at(i), i == 0 && singleHospital(), i == month.dayList.size() - 1, dunning});
        // A header row needs a text that is not null.
        sections.append({month.month.isNull() ? QString(QLatin1String("")) : month.month, rows, QString()});
    }
    m_rows.setSections(sections);
    // The table offers more only while the tab still lacks pages.
    m_tableView->setHasMore(!tab.hasAllPages());
}

void HospitalizationExpensesViewController::openDay(int section, int row)
{
    // Taps when no sheet is selected, or outside the rows shown, do nothing.
    if (m_selected >= m_sheets.size() || section < 0 || section >= m_rows.sectionCount() || row < 0
        || row >= m_rows.rowsInSection(section))
        return;
    const InpatientSheets::Sheet &sheet = m_sheets.at(m_selected);
    const ExpenseDay day = m_rows.at(section, row).day;
    // A dunning sheet opens the notice for that day; any other sheet opens the day's detail under
    // the sheet's detail title. Both screens get the inpatient number only when one is set.
    if (sheet.isDunning()) {
        auto reminders = std::make_unique<HospitalizationRemindersViewController>();
        reminders->setDic(day);
        if (!m_cardNumber.isEmpty())
            reminders->setCardNumber(m_cardNumber);
        push(std::move(reminders));
        return;
    }
    auto detail = std::make_unique<HospitalizationExpensesDetailViewController>();
    detail->setDic(day);
    if (!m_cardNumber.isEmpty())
        detail->setCardNumber(m_cardNumber);
    detail->setTitle(sheet.detailTitle);
    push(std::move(detail));
}
