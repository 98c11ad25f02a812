#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"

#include <functional>

class QVBoxLayout;

// Base of the list screens: a table under whatever the screen puts above it,
// paging (ListPaging), pull-to-refresh, load-more and the empty state. A
// screen gives its request (requestPage), its rows (a TableModel handed to
// showPage), its cells (a TableCellDelegate) and its tap (didSelectRow).
//
//     void requestPage(const PageRequest &request) override
//     {
//         api().call<DoctorList>(QStringLiteral("100511"), args(request.page), RequestScope::Errors::Toast)
//             .complete(pageComplete(request))
//             .success([this, request](const DoctorList &list) { showPage(request, m_rows, list.doctors, list.totalPages); });
//     }
//
// Every ending of a page's call (answer, refusal, transport error, cancel)
// runs pageComplete(request), which ends the refresh and load-more controls;
// the answer to a request whose ticket went stale (the list was reloaded
// since) is dropped, whichever order its steps arrive in.
class BaseListViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit BaseListViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    ListPager &pager() { return m_paging->pager(); }
    ListPaging *paging() const { return m_paging; }
    // Views the screen shows above the table go here (a search field, a filter bar).
    QVBoxLayout *contentLayout() const { return m_layout; }

    // Asks for the first page again: the first load, a refresh, a changed filter.
    void reloadList();
    // Asks for the next page when one exists.
    void loadMore();

protected:
    // Sends the request of a page; see the class comment.
    virtual void requestPage(const PageRequest &request) = 0;
    virtual void didSelectRow(int section, int row);
    // Whether the list loads its first page when the view loads (default true).
    virtual bool loadsOnViewDidLoad() const { return true; }
    // RefreshOnly for a list answered whole.
    virtual ListPaging::Mode pagingMode() const { return ListPaging::Mode::Pages; }

    // The complete step of a page's call.
    std::function<void()> pageComplete(const PageRequest &request) { return m_paging->complete(request); }

    // Shows an arrived page: the first page replaces the rows, later ones
    // are appended; a stale answer shows nothing. totalPages < 0 when the
    // answer gives none.
    template <typename T>
    bool showPage(const PageRequest &request, TableModel<T> &model, const QList<T> &rows, int totalPages = -1)
    {
        return m_paging->show(request, model, rows, totalPages);
    }

private:
    TableView *m_tableView = nullptr;
    QVBoxLayout *m_layout = nullptr;
    ListPaging *m_paging = nullptr;
};
