#pragma once

#include "platform/ui/LoadPart.h"
#include "platform/ui/SwipeRule.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class LoadFailedView;
class QGridLayout;
class QLabel;
class QListView;
class QModelIndex;
class QProgressBar;
class QVBoxLayout;
#include "platform/ui/SectionedListModel.h"
class TableCellDelegate;

// A table of one column on Qt's model/view: rows are painted by a delegate,
// so its cost grows with the rows on screen, not with the rows of the list.
// It adds what the screens' lists need: a header and a footer view, an
// empty-state view shown once the list is known to be empty, pull-to-refresh
// and load-more controls (a screen begins and ends them), collapsible
// sections and swipeable rows with utility buttons on the right. It is the
// part its list's loads fill: the request scope sets its load state, and it
// draws the empty state only after an answer, and its failure view, in
// place of its rows, while a load got no usable answer or was refused and it
// had no rows (rows that come meanwhile wait hidden under it:
// LoadPart::showsFailure).
class TableView : public QWidget, public LoadPart
{
    Q_OBJECT
public:
    struct UtilityButton
    {
        QString title;
        QColor color;
    };

    explicit TableView(QWidget *parent = nullptr);
    ~TableView() override;

    // The model is not owned; the delegate is.
    void setModel(SectionedListModel *model);
    SectionedListModel *model() const { return m_model; }
    void setCellDelegate(TableCellDelegate *delegate);
    TableCellDelegate *cellDelegate() const { return m_delegate; }
    QListView *listView() const { return m_list; }

    // Views above and below the rows (owned once set).
    void setTableHeaderView(QWidget *view);
    void setTableFooterView(QWidget *view);
    QWidget *tableHeaderView() const { return m_headerView; }
    QWidget *tableFooterView() const { return m_footerView; }

    // The empty state: "暂无数据" unless the screen gives its own text or view.
    // It shows only once the load state says the list was answered, and
    // while it has no rows: a refusal is no empty list, and says so as a
    // failure.
    void setEmptyText(const QString &text);
    // Where a screen's own empty view lies: over the rows (then the table owns
    // it), laid out by the screen beside the table, or laid out in the table's
    // place, the table hiding while the view shows.
    enum class EmptyViewPlace { OverRows, Beside, InsteadOfTable };
    void setEmptyView(QWidget *view, EmptyViewPlace place = EmptyViewPlace::OverRows);
    QWidget *emptyView() const { return m_emptyView; }
    // The label of the text empty state (the empty view unless a screen gave its own).
    QLabel *emptyLabel() const { return m_emptyLabel; }
    // For a list whose rows come without the service (a store, a filter of
    // rows at hand): true once they are read, as an answer; false, nothing known.
    void setEmptyStateEnabled(bool enabled);
    bool isEmptyStateEnabled() const;
    bool isEmptyStateShown() const;

    // A load got no usable answer, or was refused: found without rows, it
    // says so in place of the empty state and the rows, with "重新加载".
    bool isLoadFailed() const { return drawsAsFailure(loadState()); }
    bool isLoadFailedShown() const;
    LoadFailedView *loadFailedView() const { return m_loadFailedView; }

    // Pull-to-refresh: pulling the top of the list down (or scrolling up past
    // it) begins refreshing and asks for a refresh; the screen ends it.
    void setRefreshEnabled(bool enabled) { m_refreshEnabled = enabled; }
    bool isRefreshEnabled() const { return m_refreshEnabled; }
    void beginRefreshing();
    void endRefreshing();
    bool isRefreshing() const { return m_refreshing; }

    // Load-more: reaching the end of the list while more exists begins loading
    // and asks for the next page; the screen ends it.
    void setLoadMoreEnabled(bool enabled) { m_loadMoreEnabled = enabled; }
    void setHasMore(bool hasMore) { m_hasMore = hasMore; }
    bool hasMore() const { return m_hasMore; }
    void beginLoadingMore();
    void endLoadingMore();
    bool isLoadingMore() const { return m_loadingMore; }

    // A tap on a section header collapses or opens its section.
    void setCollapsible(bool collapsible) { m_collapsible = collapsible; }
    bool isCollapsible() const { return m_collapsible; }

    // Swipeable rows: the buttons every swipeable row reveals and which rows may swipe.
    void setUtilityButtons(const QList<UtilityButton> &buttons, int buttonWidth = 70);
    QList<UtilityButton> utilityButtons() const { return m_buttons; }
    int utilityButtonWidth() const { return m_buttonWidth; }
    void setMaySwipe(std::function<bool(int section, int row)> maySwipe) { m_maySwipe = std::move(maySwipe); }
    // Opening a row closes the others unless this is false.
    void setSwipeClosesOthers(bool closes) { m_swipe.setClosesOthers(closes); }
    int swipeOffset(int flatRow) const { return m_swipe.offset(flatRow); }
    void closeSwipes();

    // Where a row lies, in the list's viewport (tests tap there).
    QRect rowRect(int section, int row) const;
    QRect headerRect(int section) const;

    bool showsContent() const override;
    void clearContent() override;
    // Rows the device stores stand without any answer: a load without one over them is no news.
    void setRowsStored(bool stored) { m_rowsStored = stored; }
    bool showsStoredContent() const override { return m_rowsStored && showsContent(); }
    QWidget *partWidget() override { return this; }
    // Its rows; the header and footer views frame them and stay.
    QList<QWidget *> contentWidgets() override;
    QWidget *failureView() override;

signals:
    void rowTapped(int section, int row);
    // The same tap with where it fell inside the row (for rows that paint buttons).
    void rowTappedAt(int section, int row, const QPoint &pointInRow);
    void accessoryTapped(int section, int row);
    void utilityButtonTapped(int section, int row, int index);
    void sectionHeaderTapped(int section);
    void refreshRequested();
    void loadMoreRequested();
    // Its failure view's "重新加载" was tapped; the reload runs next.
    void reloadTapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void drawLoadState() override { updateEmptyState(); }

private:
    enum class Gesture { None, Undecided, Swipe, Pull, Push };

    void modelChanged();
    void updateEmptyState();
    void tapAt(const QPoint &pos);
    void reachedEnd();
    bool atTop() const;
    bool atBottom() const;
    bool maySwipe(int flatRow) const;

    QPointer<SectionedListModel> m_model;
    TableCellDelegate *m_delegate = nullptr;
    QListView *m_list = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QGridLayout *m_rowsGrid = nullptr;
    QProgressBar *m_refreshBar = nullptr;
    QProgressBar *m_loadMoreBar = nullptr;
    QWidget *m_headerView = nullptr;
    QWidget *m_footerView = nullptr;
    QWidget *m_emptyView = nullptr;
    EmptyViewPlace m_emptyPlace = EmptyViewPlace::OverRows;
    QLabel *m_emptyLabel = nullptr;
    LoadFailedView *m_loadFailedView = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;

    bool m_rowsStored = false;
    bool m_refreshEnabled = false;
    bool m_refreshing = false;
    bool m_loadMoreEnabled = false;
    bool m_hasMore = false;
    bool m_loadingMore = false;
    bool m_collapsible = false;
    int m_wheelPull = 0;

    QList<UtilityButton> m_buttons;
    int m_buttonWidth = 70;
    std::function<bool(int, int)> m_maySwipe;
    SwipeRule m_swipe;

    Gesture m_gesture = Gesture::None;
    QPoint m_pressPos;
    int m_pressRow = -1;
};
