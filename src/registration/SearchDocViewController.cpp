#include "registration/SearchDocViewController.h"

#include "common/RequestScope.h"
#include "common/core/ChosenHospital.h"
#include "platform/ui/Theme.h"
#include "registration/AreaChooseDoctorTableViewCell.h"
#include "registration/SearchDocTableViewCell.h"
#include "registration/SearchHistory.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SearchDocViewController::SearchDocViewController(QWidget *parent)
    : TermHistorySearchViewController(parent),
      m_results(&AreaChooseDoctorTableViewCell::rowData)
{
    setObjectName(QStringLiteral("SearchDocViewController"));
}

void SearchDocViewController::viewDidLoad()
{
    BaseSearchViewController::viewDidLoad();

    setHistory(SearchHistory::stored());
    tableViewSearchHistory()->setCellDelegate(new SearchDocTableViewCell);
    tableViewSearchHistory()->setModel(&m_historyRows);

    tableViewSearchResult()->setCellDelegate(new AreaChooseDoctorTableViewCell);
    tableViewSearchResult()->setModel(&m_results);
    tableViewSearchResult()->setLoadMoreEnabled(true);
    connect(tableViewSearchResult(), &TableView::loadMoreRequested, this, &SearchDocViewController::searchDoc);

    setNoSearchText(QStringLiteral("暂无相关医生"));

    setTableHidden(tableViewSearchResult(), true);
    setTableHidden(tableViewSearchHistory(), false);
}

void SearchDocViewController::didSelectRowAtIndexPath(TableView *table, int row)
{
    if (historyRowTapped(table, row))
        return;
    if (row < 0 || row >= m_results.rows().size())
        return;
    const DoctorModel doctor = m_results.at(0, row);
    // Only the hospital id: the chosen hospital's name stays as it was.
    ChosenHospital::setHosId(doctor.hosId);
    pushScreen(QStringLiteral("ProfessionalDoctorInfoViewController"),
               AreaDoctorFinding::doctorInfoProperties(doctor, m_fromTag), doctor.docName);
}

void SearchDocViewController::storeHistory(const QStringList &history)
{
    SearchHistory::store(history);
}

void SearchDocViewController::runSearch(const QString &term)
{
    m_filters.docName = term;
    m_pager.reset();
    ++m_generation;
    tableViewSearchResult()->endLoadingMore();
    searchDoc();
}

void SearchDocViewController::searchDoc()
{
    TableView *results = tableViewSearchResult();
    if (!m_pager.hasMore()) {
        results->endLoadingMore();
        return;
    }
    const int page = m_pager.page();
    if (page == 1) {
        m_results.setRows({});
        viewContainNoSearch()->hide();
    }
    const int generation = m_generation;
    api().call<QJsonObject>(QStringLiteral("100511"),
                            AreaDoctorFinding::doctorListArgs(m_filters, page,
                                                              ChosenHospital::deptId()),
                            RequestScope::Errors::Alert)
        .busy()
        .complete([results] { results->endLoadingMore(); })
        .success([this, generation, page](const QJsonObject &answer) {
            // An answer for an earlier term is dropped.
            if (generation != m_generation)
                return;
            const QList<DoctorModel> doctors = AreaDoctorFinding::doctors(answer);
            if (page == 1)
                m_results.setRows(doctors);
            else
                m_results.appendRows(doctors);
            m_pager.pageLoaded(int(doctors.size()), AreaDoctorFinding::totalPages(answer));
            tableViewSearchResult()->setHasMore(m_pager.hasMore());
            viewContainNoSearch()->setVisible(m_results.rows().isEmpty() && !isTableHidden(tableViewSearchResult()));
            viewContainNoSearch()->raise();
        });
}
