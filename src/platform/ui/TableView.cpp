/*
 * Wraps a QListView and filters the events of its viewport. A press becomes a tap, a horizontal
 * swipe that opens a row's utility buttons, or a vertical pull or push past either end that asks
 * for a refresh or for the next page. Rows come from a SectionedListModel as flat header, row and
 * footer items, and a TableCellDelegate paints them, reading the swipe offsets back from this
 * view. The list, the empty view and the LoadFailedView share one grid cell, and
 * updateEmptyState() picks which one shows from the load state. Thin busy bars above and below the
 * rows mark refreshing and loading more.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/LoadFailedView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Distance in pixels, measured as Manhattan length, that a press must move before it is judged as
// a gesture rather than a tap.
constexpr int kDecideDistance = 8;
// A pull must travel 60 pixels to refresh; a push needs only half of that to load more.
constexpr int kPullDistance = 60;
// Total upward wheel angle needed at the top to start a refresh: two notches of 120.
constexpr int kWheelPull = 240;

// A 3-pixel indeterminate bar (range 0..0) in the theme colour, hidden until a refresh or a load
// starts.
QProgressBar *busyBar(const QString &name)
{
    auto *bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(3);
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                      " QProgressBar::chunk { background: %1; }")
                           .arg(Theme::css(Theme::themeColor())));
    bar->hide();
    return bar;
}
} // namespace

TableView::TableView(QWidget *parent) : QWidget(parent)
{
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("tableRows"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(false);
    // Presses, moves and wheel turns on the rows pass through eventFilter() first.
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Hidden under the failure view, it keeps its room.
    QSizePolicy keepRoom = m_list->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_list->setSizePolicy(keepRoom);
    // Reaching the bottom by any kind of scroll can ask for the next page; reachedEnd() filters
    // out repeated asks.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (atBottom())
            reachedEnd();
    });
    // This runs before the empty and failure views exist, which is why updateEmptyState() checks
    // for them. It also means m_delegate is set from here on, since setCellDelegate() ignores
    // null.
    setCellDelegate(new TableCellDelegate);

    // The built-in empty view is this label. setEmptyText() changes its text, and
    // setEmptyView(nullptr) returns to it.
    m_emptyLabel = new PlainLabel(QStringLiteral("暂无数据"));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setFont(Theme::systemFont(15));
    QPalette palette = m_emptyLabel->palette();
    palette.setColor(QPalette::WindowText, Theme::placeholderTextColor());
    m_emptyLabel->setPalette(palette);
    m_emptyView = m_emptyLabel;
    // Clicks pass through it to the list beneath.
    m_emptyView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyView->hide();

    m_refreshBar = busyBar(QStringLiteral("refreshControl"));
    m_loadMoreBar = busyBar(QStringLiteral("loadMoreControl"));

    // The list, the empty view and the failure view all sit in cell 0,0, so whichever one is
    // visible and raised covers the others.
    m_rowsGrid = new QGridLayout;
    m_rowsGrid->setContentsMargins(0, 0, 0, 0);
    m_rowsGrid->addWidget(m_list, 0, 0);
    m_rowsGrid->addWidget(m_emptyView, 0, 0);
    m_loadFailedView = new LoadFailedView;
    m_loadFailedView->hide();
    // The signal reaches the screen first, and then runReload() runs.
    connect(m_loadFailedView, &LoadFailedView::reloadTapped, this, [this] {
        emit reloadTapped();
        runReload();
    });
    m_rowsGrid->addWidget(m_loadFailedView, 0, 0);

    // Order from top to bottom: refresh bar, optional header view, rows grid (taking all spare
    // height), optional footer view, load-more bar.
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_refreshBar);
    m_layout->addLayout(m_rowsGrid, 1);
    m_layout->addWidget(m_loadMoreBar);
}

TableView::~TableView() = default;

void TableView::setModel(SectionedListModel *model)
{
    // Connections to the previous model are dropped, so its resets no longer reach this view.
    // Resets, insertions and removals in the new model rerun modelChanged().
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    m_model = model;
    m_list->setModel(model);
    if (model) {
        m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &TableView::modelChanged)
                           << connect(model, &QAbstractItemModel::rowsInserted, this, &TableView::modelChanged)
                           << connect(model, &QAbstractItemModel::rowsRemoved, this, &TableView::modelChanged);
    }
    modelChanged();
}

void TableView::setCellDelegate(TableCellDelegate *delegate)
{
    // Takes ownership of the delegate. The old delegate is deleted only after the list has
    // switched to the new one, so the list never points at a deleted delegate.
    if (!delegate || delegate == m_delegate)
        return;
    TableCellDelegate *old = m_delegate;
    m_delegate = delegate;
    delegate->setParent(this);
    delegate->setTableView(this);
    m_list->setItemDelegate(delegate);
    delete old;
    modelChanged();
}

void TableView::modelChanged()
{
    // Any change to the rows closes open swipes, because flat row numbers can shift.
    m_swipe.closeAll();
    // Rows of one height are laid out without asking each row its size.
    m_list->setUniformItemSizes(m_model && m_model->onlyRows() && m_delegate->rowsHaveOneHeight());
    redraw();
}

void TableView::setTableHeaderView(QWidget *view)
{
    // Any previous header view is deleted. The new one goes into layout slot 1, just below the
    // refresh bar.
    delete m_headerView;
    m_headerView = view;
    if (view)
        m_layout->insertWidget(1, view);
}

void TableView::setTableFooterView(QWidget *view)
{
    // The footer view goes just above the load-more bar, which puts it below the rows grid.
    delete m_footerView;
    m_footerView = view;
    if (view)
        m_layout->insertWidget(m_layout->indexOf(m_loadMoreBar), view);
}

void TableView::setEmptyText(const QString &text)
{
    // If a custom view is set, the table first switches back to the label so the new text can be
    // seen.
    if (m_emptyView != m_emptyLabel)
        setEmptyView(nullptr);
    m_emptyLabel->setText(text);
    redraw();
}

void TableView::setEmptyView(QWidget *view, EmptyViewPlace place)
{
    // Null stands for the built-in label, which can only sit over the rows.
    if (!view)
        place = EmptyViewPlace::OverRows;
    if (m_emptyView == (view ? view : m_emptyLabel) && m_emptyPlace == place)
        return;
    QWidget *old = m_emptyView;
    const EmptyViewPlace oldPlace = m_emptyPlace;
    m_emptyView = view ? view : m_emptyLabel;
    m_emptyPlace = place;
    if (old != m_emptyView) {
        old->hide();
        // A view laid out beside the table stays the screen's.
        if (old != m_emptyLabel && oldPlace == EmptyViewPlace::OverRows)
            old->deleteLater();
    }
    // Leaving InsteadOfTable, the table may have hidden itself, so it is shown again before
    // redraw() decides.
    if (oldPlace == EmptyViewPlace::InsteadOfTable)
        show();
    // Only an over-rows view joins the shared grid cell and lets clicks through; the screen places
    // an InsteadOfTable view itself.
    if (place == EmptyViewPlace::OverRows) {
        m_emptyView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_rowsGrid->addWidget(m_emptyView, 0, 0);
    }
    redraw();
}

void TableView::setEmptyStateEnabled(bool enabled)
{
    // On maps to an answered load, so an empty model shows the empty view; off maps to unasked.
    setLoadState({enabled ? LoadState::Phase::Answered : LoadState::Phase::Unasked, {}});
}

bool TableView::isEmptyStateEnabled() const
{
    return loadState().isAnswered();
}

bool TableView::showsContent() const
{
    // A null model counts as having no content.
    return m_model && m_model->itemCount() > 0;
}

void TableView::clearContent()
{
    if (m_model)
        m_model->clear();
}

QList<QWidget *> TableView::contentWidgets()
{
    return {m_list};
}

QWidget *TableView::failureView()
{
    // Returns null while the failure view is hidden.
    return m_loadFailedView->isHidden() ? nullptr : m_loadFailedView;
}

bool TableView::isEmptyStateShown() const
{
    return !m_emptyView->isHidden();
}

bool TableView::isLoadFailedShown() const
{
    // Checks visibility relative to this widget, so the answer holds even when the table itself is
    // not on screen.
    return m_loadFailedView->isVisibleTo(this);
}

void TableView::updateEmptyState()
{
    // Redraws can run from the constructor's setCellDelegate() before these views are made.
    if (!m_emptyView || !m_loadFailedView)
        return;
    const bool noRows = !showsContent();
    const bool failed = showsFailure();
    // The failure view wins over the empty view. Examples: failed with no rows shows only the
    // failure view; answered, not failed and with no rows shows the empty view; any rows hide it.
    const bool empty = !failed && isEmptyStateEnabled() && noRows;
    // Rows that came while the failure view is up wait under it, hidden.
    m_list->setVisible(!holdsContent());
    if (failed)
        m_loadFailedView->setFailureText(loadState().failureText);
    m_loadFailedView->setVisible(failed);
    m_emptyView->setVisible(empty);
    // With InsteadOfTable the whole table hides while it is empty, so the screen's own view can
    // take its place.
    if (m_emptyPlace == EmptyViewPlace::InsteadOfTable)
        setVisible(!empty);
    if (failed)
        m_loadFailedView->raise();
    if (empty && m_emptyPlace == EmptyViewPlace::OverRows)
        m_emptyView->raise();
}

void TableView::beginRefreshing()
{
    // The flag blocks a second pull-to-refresh and keeps reachedEnd() from paging until
    // endRefreshing().
    m_refreshing = true;
    m_refreshBar->show();
}

void TableView::endRefreshing()
{
    m_refreshing = false;
    m_refreshBar->hide();
}

void TableView::beginLoadingMore()
{
    // The flag keeps reachedEnd() from asking again until endLoadingMore().
    m_loadingMore = true;
    m_loadMoreBar->show();
}

void TableView::endLoadingMore()
{
    m_loadingMore = false;
    m_loadMoreBar->hide();
}

void TableView::setUtilityButtons(const QList<UtilityButton> &buttons, int buttonWidth)
{
    m_buttons = buttons;
    m_buttonWidth = buttonWidth;
    // A fully open swipe is all the buttons' widths added together; for example, two 80-pixel
    // buttons open to 160.
    m_swipe.setButtonsWidth(buttonWidth * int(buttons.size()));
}

void TableView::closeSwipes()
{
    m_swipe.closeAll();
    m_list->viewport()->update();
}

QRect TableView::rowRect(int section, int row) const
{
    // The rect is empty with no model or when the row is not laid out.
    return m_model ? m_list->visualRect(m_model->indexOf(section, row)) : QRect();
}

QRect TableView::headerRect(int section) const
{
    // Searches the flat rows in order for the section's header and returns an empty rect if the
    // section has no header row.
    if (!m_model)
        return QRect();
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const SectionedListModel::Position at = m_model->position(i);
        if (at.section == section && at.kind == SectionedListModel::Kind::Header)
            return m_list->visualRect(m_model->index(i));
    }
    return QRect();
}

bool TableView::atTop() const
{
    // Using <= here, and >= in atBottom(), makes a list with nothing to scroll count as being at
    // both ends.
    return m_list->verticalScrollBar()->value() <= m_list->verticalScrollBar()->minimum();
}

bool TableView::atBottom() const
{
    return m_list->verticalScrollBar()->value() >= m_list->verticalScrollBar()->maximum();
}

bool TableView::maySwipe(int flatRow) const
{
    // A row can swipe only if buttons are set, only if it is a content row, and only if the
    // screen's m_maySwipe filter, when there is one, allows that section and row.
    if (!m_model || m_buttons.isEmpty())
        return false;
    const SectionedListModel::Position at = m_model->position(flatRow);
    if (at.kind != SectionedListModel::Kind::Row)
        return false;
    return !m_maySwipe || m_maySwipe(at.section, at.row);
}

void TableView::reachedEnd()
{
    // Nothing is asked while loading or refreshing, when paging is off, when the screen has said
    // there is no more, or when there is nothing yet to follow.
    if (!m_loadMoreEnabled || !m_hasMore || m_loadingMore || m_refreshing || !m_model || m_model->itemCount() == 0)
        return;
    beginLoadingMore();
    emit loadMoreRequested();
}

void TableView::tapAt(const QPoint &pos)
{
    if (!m_model)
        return;
    const QModelIndex index = m_list->indexAt(pos);
    // While any swipe is open, a tap never reaches a row as a row tap.
    if (m_swipe.anyOpen()) {
        // A tap on an open row's buttons presses one; any other tap closes the rows.
        const int offset = index.isValid() ? m_swipe.offset(index.row()) : 0;
        const QRect rect = index.isValid() ? m_list->visualRect(index) : QRect();
        // The tap is on the buttons when it falls in the row's last offset pixels. Indexes count
        // from where the fully opened buttons begin: with two 80-wide buttons on a row ending at
        // 319, x 250 gives (250 - 160) / 80 = 1.
        if (offset > 0 && pos.x() > rect.right() - offset) {
            const int button = (pos.x() - (rect.right() + 1 - m_buttonWidth * int(m_buttons.size()))) / m_buttonWidth;
            const SectionedListModel::Position at = m_model->position(index.row());
            // The rows close before the signal, so its handler finds the table settled.
            closeSwipes();
            if (button >= 0 && button < m_buttons.size())
                emit utilityButtonTapped(at.section, at.row, button);
            return;
        }
        closeSwipes();
        return;
    }
    if (!index.isValid())
        return;
    const SectionedListModel::Position at = m_model->position(index.row());
    switch (at.kind) {
    case SectionedListModel::Kind::Header:
        // On a collapsible table a header tap toggles the section; either way the tap is reported.
        if (m_collapsible)
            m_model->toggleCollapsed(at.section);
        emit sectionHeaderTapped(at.section);
        return;
    case SectionedListModel::Kind::Footer:
        return;
    case SectionedListModel::Kind::Row:
        break;
    }
    const auto accessory = SectionedListModel::Accessory(index.data(SectionedListModel::AccessoryRole).toInt());
    const QRect visual = m_list->visualRect(index);
    // These are the same rects the delegate draws with, so only the delete strip and the wide
    // switch strip count as accessory taps; a tap on a disclosure mark is an ordinary row tap.
    if ((accessory == SectionedListModel::Accessory::DeleteButton
         && TableCellDelegate::accessoryRect(visual).contains(pos))
        || (accessory == SectionedListModel::Accessory::Switch
            && TableCellDelegate::switchTapRect(visual).contains(pos))) {
        emit accessoryTapped(at.section, at.row);
        return;
    }
    // The point is given relative to the row's top-left corner, and this signal comes before the
    // plain rowTapped.
    emit rowTappedAt(at.section, at.row, pos - visual.topLeft());
    emit rowTapped(at.section, at.row);
}

bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    // Each left press starts as Undecided. Once it has moved far enough it becomes Swipe, Pull,
    // Push or None, and None hands the rest of the press back to the list so it scrolls normally.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressPos = mouse->position().toPoint();
        const QModelIndex index = m_list->indexAt(m_pressPos);
        m_pressRow = index.isValid() ? index.row() : -1;
        m_gesture = Gesture::Undecided;
        // The press is consumed here; whether it was a tap is decided on release.
        return true;
    }
    case QEvent::MouseMove: {
        if (m_gesture == Gesture::None)
            return false;
        const QPoint delta = static_cast<QMouseEvent *>(event)->position().toPoint() - m_pressPos;
        if (m_gesture == Gesture::Undecided && delta.manhattanLength() >= kDecideDistance) {
            // Ties go to vertical. Example: a delta of (6, -4) has length 10, which decides it,
            // and 6 > 4 makes it a swipe if the row allows one.
            if (qAbs(delta.x()) > qAbs(delta.y()) && maySwipe(m_pressRow))
                m_gesture = Gesture::Swipe;
            else if (delta.y() > 0 && m_refreshEnabled && atTop())
                m_gesture = Gesture::Pull;
            else if (delta.y() < 0 && atBottom())
                m_gesture = Gesture::Push;
            else {
                m_gesture = Gesture::None;
                return false;
            }
        }
        if (m_gesture == Gesture::Swipe) {
            // The raw x distance from the press is passed on, and m_swipe turns it into how far
            // the row is open.
            m_swipe.drag(m_pressRow, delta.x(), maySwipe(m_pressRow));
            m_list->viewport()->update();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const Gesture gesture = m_gesture;
        // The gesture is cleared first, so later moves without a new press go straight to the
        // list.
        m_gesture = Gesture::None;
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QPoint delta = pos - m_pressPos;
        switch (gesture) {
        case Gesture::None:
            return false;
        // An undecided press stayed within 8 pixels of where it started, so it counts as a tap.
        case Gesture::Undecided:
            tapAt(pos);
            break;
        case Gesture::Swipe:
            m_swipe.release(m_pressRow);
            m_list->viewport()->update();
            break;
        case Gesture::Pull:
            // A pull of 60 pixels or more starts a refresh unless one is already running; shorter
            // pulls do nothing.
            if (delta.y() >= kPullDistance && !m_refreshing) {
                beginRefreshing();
                emit refreshRequested();
            }
            break;
        case Gesture::Push:
            // A push needs 30 pixels, and reachedEnd() still refuses a load that is already under
            // way.
            if (-delta.y() >= kPullDistance / 2)
                reachedEnd();
            break;
        }
        return true;
    }
    // Double clicks are swallowed.
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::Wheel: {
        // Wheel turns always pass on, so the list still scrolls. Upward turns at the top add up
        // until 240 starts a refresh, and any other turn resets the total; for example, two 120
        // notches up reach it. A downward turn at the bottom may load more.
        const int dy = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (dy > 0 && m_refreshEnabled && atTop() && !m_refreshing) {
            m_wheelPull += dy;
            if (m_wheelPull >= kWheelPull) {
                m_wheelPull = 0;
                beginRefreshing();
                emit refreshRequested();
            }
        } else {
            m_wheelPull = 0;
            if (dy < 0 && atBottom())
                reachedEnd();
        }
        return false;
    }
    default:
        return false;
    }
}
