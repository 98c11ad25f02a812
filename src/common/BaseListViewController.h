#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"

#include <functional>

class QVBoxLayout;

// Base of the list screens: a table under whatever the screen puts above it,
// paging, pull-to-refresh, load-more and the empty state. A screen gives
// its request (requestPage), its rows (a TableModel handed to showPage), its
// cells (a TableCellDelegate) and its tap (didSelectRow).
//
//     void AreaChooseDoctorViewController::requestPage(int page)
//     {
//         ...
//         api().call<QJsonObject>(QStringLiteral("100511"), AreaDoctorFinding::doctorListArgs(m_filters, page, deptId()),
//                                 RequestScope::Errors::Alert)
//             .busy()
//             .complete(pageComplete())
//             .success([this](const QJsonObject &answer) {
//                 showPage(m_rows, AreaDoctorFinding::doctors(answer), AreaDoctorFinding::totalPages(answer));
//             });
//     }
//
// Every ending of a page's call (answer, refusal, transport error, cancel)
// runs pageComplete(), which ends the refresh and load-more controls; an
// answer to a list that was reloaded since is dropped.
class BaseListViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit BaseListViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    ListPager &pager() { return m_pager; }
    // Views the screen shows above the table go here (a search field, a filter bar).
    QVBoxLayout *contentLayout() const { return m_layout; }

    // Asks for the first page again: the first load, a refresh, a changed filter.
    void reloadList();
    // Asks for the next page when one exists.
    void loadMore();

protected:
    // Sends the request of a page (1-based); see the class comment.
    virtual void requestPage(int page) = 0;
    virtual void didSelectRow(int section, int row);
    // Whether the list loads its first page when the view loads (default true).
    virtual bool loadsOnViewDidLoad() const { return true; }

    // The complete step of a page's call.
    std::function<void()> pageComplete();

    // Shows an arrived page: the first page replaces the rows, later ones
    // are appended. totalPages < 0 when the answer gives none.
    template<typename T>
    void showPage(TableModel<T> &model, const QList<T> &rows, int totalPages = -1)
    {
        if (m_answerStale)
            return;
        if (m_pager.page() == 1)
            model.setRows(rows);
        else
            model.appendRows(rows);
        m_pager.pageLoaded(int(rows.size()), totalPages);
        m_tableView->setHasMore(m_pager.hasMore());
    }

private:
    TableView *m_tableView = nullptr;
    QVBoxLayout *m_layout = nullptr;
    ListPager m_pager;
    int m_generation = 0;
    bool m_answerStale = false;
};
