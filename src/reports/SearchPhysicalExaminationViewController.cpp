/*
 * Searches the chosen hospital's checkup packages by a word of their name, showing the results
 * page by page with the shared package row. Each new term is written into m_query, which is then
 * restarted, and m_paging reloads from the first page. requestPage clears the results on a first
 * page and appends every page that arrives. The inherited search base handles the history list,
 * and its taps are checked before result taps.
 */
#include "reports/SearchPhysicalExaminationViewController.h"

#include "common/RequestScope.h"
#include "common/SearchDocTableViewCell.h"
#include "common/SearchHistory.h"
#include "core/ChosenHospital.h"
#include "platform/ui/Theme.h"
#include "reports/PhysicalExaminationDetailViewController.h"
#include "reports/PhysicalExaminationTableViewCell.h"
#include "reports/models/CheckupPackagePage.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Device storage key under which past search terms are kept, read by storedHistory and
// loadHistory.
const QString kHistoryKey = QStringLiteral("arrSearchPhysicalExaminationHistory");
}

SearchPhysicalExaminationViewController::SearchPhysicalExaminationViewController(QWidget *parent)
    : TermHistorySearchViewController(parent), m_query({QStringLiteral("packageName")}),
      m_results(&PhysicalExaminationTableViewCell::rowData)
{
    setObjectName(QStringLiteral("SearchPhysicalExaminationViewController"));
}

QStringList SearchPhysicalExaminationViewController::storedHistory()
{
    // Static, so the stored terms can be read without a screen.
    return SearchHistory::stored(kHistoryKey);
}

void SearchPhysicalExaminationViewController::viewDidLoad()
{
    BaseSearchViewController::viewDidLoad();
    searchbar()->setPlaceholderText(QStringLiteral("请输入套餐名称关键词"));

    loadHistory(kHistoryKey);
    tableViewSearchHistory()->setCellDelegate(new SearchDocTableViewCell);
    tableViewSearchHistory()->setModel(&m_historyRows);

    tableViewSearchResult()->setCellDelegate(new PhysicalExaminationTableViewCell);
    tableViewSearchResult()->setModel(&m_results);
    tableViewSearchResult()->setLoadMoreEnabled(true);
    m_paging = new ListPaging(
        tableViewSearchResult(), ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); },
        this);
    m_paging->setPageCounter([this] { return m_query.currentPage(); }, [this] { return m_query.hasNextPage(); });

    setNoSearchText(QStringLiteral("暂无相关套餐"));

    // Past terms are shown first and the results table stays hidden until a search runs.
    setTableHidden(tableViewSearchResult(), true);
    setTableHidden(tableViewSearchHistory(), false);
    searchbar()->setFocus();
}

void SearchPhysicalExaminationViewController::didSelectRowAtIndexPath(TableView *table, int row)
{
    // A tap that the history list handles does not also open a result.
    if (historyRowTapped(table, row))
        return;
    const QList<CheckupPackage> rows = m_results.rows();
    // A row outside the current results opens nothing.
    if (row < 0 || row >= rows.size())
        return;
    auto detail = std::make_unique<PhysicalExaminationDetailViewController>();
    detail->setPackageCode(rows.at(row).packageCode);
    push(std::move(detail));
}

void SearchPhysicalExaminationViewController::runSearch(const QString &term)
{
    m_query.setValue(QStringLiteral("packageName"), term);
    // The query restarts at its first page before the reload, so the page counter starts over.
    m_query.restart();
    // An answer for an earlier term goes stale.
    m_paging->reload();
}

void SearchPhysicalExaminationViewController::searchPhysicalExamination()
{
    // Asks for the next page of the term already in force; a first page comes only through
    // runSearch.
    m_paging->loadMore();
}

void SearchPhysicalExaminationViewController::requestPage(const PageRequest &request)
{
    if (request.isFirstPage()) {
        m_results.setRows({});
        // The empty state is switched off while the first page is being asked for, so the "暂无相关套餐"
        // text does not show over the cleared table.
        tableViewSearchResult()->setEmptyStateEnabled(false);
    }
    api()
        .call<CheckupPackagePage>(QStringLiteral("102413"), m_query.args(ChosenHospital::hosId()),
                                  RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .unsuccessful([this, request] {
            // The search itself, not a later page of it.
            if (request.isFirstPage())
                searchGotNoAnswer();
        })
        .success([this, request](const CheckupPackagePage &page) {
            // Gives the page count to the query, whose counter tells the paging whether more pages
            // remain.
            m_query.pageArrived(page.totalPages);
            m_paging->show(request, m_results, page.packageList);
        });
}
