#pragma once

#include "common/PageRequest.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class LoadBook;

// The one road of a list: it loads a table's rows through the screen's
// request, the first page on reload() (pull-to-refresh and "重新加载" too),
// the next one on loadMore() (pull-up), and keeps the table's controls.
// Every request carries a ticket of the screen's book of loads (LoadBook),
// which also sets the table's load state: a new request overtakes every
// earlier one, so an answer to a list that was reloaded, refiltered or
// switched meanwhile runs nothing and shows nothing.
//
// A screen's requestPage and its model, end to end: AreaChooseDoctorViewController
// (docs/architecture.md, "Worked example: a list from its answer to its cells").
//
// The call's page(paging, request) ends the page however the call ends:
// the refresh and load-more controls stop, an answer lets the empty state
// show while the list has no rows, and a call that got no usable answer or
// was refused says so in the table instead, with "重新加载" (the book sends
// again what failed).
//
// The list follows the signed-in person: when someone else signs in or out
// the screen forgets its pages, and asks again for the new person those it
// had asked for (BaseViewController).
//
// Pages: the next page and whether one exists come from pager() (a
// ListPager), or from the screen's own counter (setPageCounter) where its
// answers carry their own paging. RefreshOnly: a list answered whole; no
// load-more, every answer replaces the rows.
class ListPaging : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Pages, RefreshOnly };
    // How a page's call ended: answered; refused or cancelled; or without
    // reaching the service.
    enum class Ending { Answered, Refused, Unreached };
    using Request = std::function<void(const PageRequest &)>;

    // screen: the screen whose book keeps the pages (its parent); without
    // one the list keeps a book of its own.
    ListPaging(TableView *table, Mode mode, Request request, QObject *screen);
    ~ListPaging() override;

    Mode mode() const { return m_mode; }
    TableView *table() const { return m_table; }
    ListPager &pager() { return m_pager; }
    // The screen's own counter: the page to ask for next and whether it exists.
    void setPageCounter(std::function<int()> nextPage, std::function<bool()> hasMore);

    // Asks for the first page again; earlier answers go stale.
    void reload();
    // Asks for the next page when one exists; else ends the load-more.
    void loadMore();
    // The rows were someone else's (the signed-in person changed): every
    // earlier ticket goes stale, the rows go and the table says nothing,
    // neither empty nor failed, until the next page ends.
    void forget();
    // Whether a page was asked for since the list was made or forgotten.
    bool wasAsked() const { return m_asked; }
    // Asks for the request's page again, as a new request ("重新加载").
    void askAgain(const PageRequest &request);

    bool isCurrent(const PageRequest &request) const;
    // Ends a page's controls: the table's refresh and load-more stop, unless
    // the request is stale. The page's call tells the book how it ended.
    void end(const PageRequest &request);
    // Ends a page found without the call (or by hand): its controls, and the
    // table's load state by the ending (with the failure's words, where
    // they are not the failure view's own).
    void end(const PageRequest &request, Ending ending, const QString &failureText = QString());
    // The ending of a page found without asking the service (or a complete
    // step that runs on every ending): as an answer.
    std::function<void()> complete(const PageRequest &request);

    // Shows an arrived page: the first page (or any, refresh-only) replaces
    // the rows, a later one is appended. False, showing nothing, for a stale
    // answer. totalPages < 0 when the answer gives none (pager() only).
    template <typename T>
    bool show(const PageRequest &request, TableModel<T> &model, const QList<T> &rows, int totalPages = -1)
    {
        if (!isCurrent(request))
            return false;
        if (request.isFirstPage() || m_mode == Mode::RefreshOnly)
            model.setRows(rows);
        else
            model.appendRows(rows);
        pageShown(int(rows.size()), totalPages);
        return true;
    }
    // For a screen that puts an arrived page into its model itself: call it
    // once the rows are in (the counter moves on).
    void pageShown(int rows, int totalPages = -1);

private:
    PageRequest next(int page);
    int nextPage() const;
    bool hasMore() const;

    QPointer<TableView> m_table;
    Mode m_mode;
    Request m_request;
    ListPager m_pager;
    std::function<int()> m_nextPage;
    std::function<bool()> m_hasMore;
    std::unique_ptr<LoadBook> m_ownBook;
    LoadBook *m_book = nullptr;
    bool m_asked = false;
};
