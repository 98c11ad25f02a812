/*
 * Searches doctors by name through the term-history search base. runSearch stores the term and
 * reloads the paging, and ListPaging then calls requestPage for every page it wants. Each answer
 * goes through m_paging->show into m_results, which feeds the result table. The history table and
 * the result table are shown in turn, and the result table stays hidden until a search runs.
 */
#include "registration/SearchDocViewController.h"

#include "common/RequestScope.h"
#include "common/SearchDocTableViewCell.h"
#include "core/ChosenHospital.h"
#include "platform/ui/Theme.h"
#include "registration/AreaChooseDoctorTableViewCell.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/models/AreaDoctorPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SearchDocViewController::SearchDocViewController(QWidget *parent)
    : TermHistorySearchViewController(parent), m_results(&AreaChooseDoctorTableViewCell::rowData)
{
    setObjectName(QStringLiteral("SearchDocViewController"));
}

void SearchDocViewController::viewDidLoad()
{
    BaseSearchViewController::viewDidLoad();

    // The search history is loaded from the "arrSearchHistory" key.
    loadHistory(QStringLiteral("arrSearchHistory"));
    tableViewSearchHistory()->setCellDelegate(new SearchDocTableViewCell);
    tableViewSearchHistory()->setModel(&m_historyRows);

    tableViewSearchResult()->setCellDelegate(new AreaChooseDoctorTableViewCell);
    tableViewSearchResult()->setModel(&m_results);
    tableViewSearchResult()->setLoadMoreEnabled(true);
    m_paging = new ListPaging(
        tableViewSearchResult(), ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); },
        this);
    // The pager counts pages in steps of AreaDoctorFinding::kPageSize, so "more" follows the
    // service's own page size.
    m_paging->pager() = ListPager(AreaDoctorFinding::kPageSize);

    setNoSearchText(QStringLiteral("暂无相关医生"));

    setTableHidden(tableViewSearchResult(), true);
    setTableHidden(tableViewSearchHistory(), false);
}

void SearchDocViewController::didSelectRowAtIndexPath(TableView *table, int row)
{
    // A tap on the history table is handled by the base class and ends here.
    if (historyRowTapped(table, row))
        return;
    // Rows outside the current results, for example after a new search cleared them, are ignored.
    if (row < 0 || row >= m_results.rows().size())
        return;
    // The results sit in a single section, section 0.
    const DoctorModel doctor = m_results.at(0, row);
    // Only the hospital id: the chosen hospital's name stays as it was.
    ChosenHospital::setHosId(doctor.hosId);
    const AreaDoctorFinding::DoctorInfoScreen values = AreaDoctorFinding::doctorInfoScreen(doctor, m_fromTag);
    auto info = std::make_unique<ProfessionalDoctorInfoViewController>();
    info->setDoctor(values.doctor);
    info->setFromAreaDocIntro(values.fromAreaDocIntro);
    push(std::move(info));
}

void SearchDocViewController::runSearch(const QString &term)
{
    // The term goes into the filters before the reload, so the first page request already carries
    // it.
    m_filters.docName = term;
    // An answer for an earlier term goes stale.
    m_paging->reload();
}

void SearchDocViewController::searchDoc()
{
    // Only the paging advances here; the term and filters stay as they are.
    m_paging->loadMore();
}

void SearchDocViewController::requestPage(const PageRequest &request)
{
    if (request.isFirstPage()) {
        // A new search starts from no rows, and the empty-state view is turned off at its start.
        m_results.setRows({});
        tableViewSearchResult()->setEmptyStateEnabled(false);
    }
    // Each page is requested as "100511" with the filters, the page number and the chosen
    // department id. Errors are shown as an alert.
    api()
        .call<AreaDoctorPage>(QStringLiteral("100511"),
                              AreaDoctorFinding::doctorListArgs(m_filters, request.page, ChosenHospital::deptId()),
                              RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .unsuccessful([this, request] {
            // The search itself, not a later page of it.
            if (request.isFirstPage())
                searchGotNoAnswer();
        })
        .success([this, request](const AreaDoctorPage &answer) {
            // The page's doctors and the total page count go to the paging, which places them in
            // m_results for this request.
            m_paging->show(request, m_results, answer.docList, answer.totalPages);
        });
}
