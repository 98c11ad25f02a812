/*
 * Builds the common frame of the search screens: a search field and a cancel item in the
 * navigation bar, and a history table and a result table in the same grid cell. Focus entering the
 * field shows the history over the results. Which table shows after a search is the subclass's
 * choice, made through setTableHidden. eventFilter watches the field's focus. searchGotNoAnswer
 * gives the focus back without bringing the history up, with m_givingFocusBack set around its
 * setFocus.
 */
#include "common/BaseSearchViewController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BaseSearchViewController::BaseSearchViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{ }

TableView *BaseSearchViewController::makeTable(const QString &name)
{
    auto *table = new TableView;
    table->setObjectName(name);
    // Both tables send taps here with the table itself, so the subclass can tell history rows from
    // result rows; the section is dropped.
    connect(table, &TableView::rowTapped, this, [this, table](int, int row) { didSelectRowAtIndexPath(table, row); });
    return table;
}

void BaseSearchViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();

    m_searchbar = new QLineEdit;
    m_searchbar->setObjectName(QStringLiteral("searchbar"));
    m_searchbar->setFixedSize(245, 30);
    m_searchbar->setPlaceholderText(QStringLiteral("请输入搜索关键词"));
    m_searchbar->setClearButtonEnabled(true);
    // Lets eventFilter see the field's focus-in.
    m_searchbar->installEventFilter(this);
    // Return in the field starts the search.
    connect(m_searchbar, &QLineEdit::returnPressed, this, [this] { searchBarSearchButtonClicked(); });
    navigationItem()->setLeftBarButtonItem(BarButtonItem::withCustomView(m_searchbar));
    auto *cancelItem = new BarButtonItem(QStringLiteral("取消"));
    connect(cancelItem, &BarButtonItem::triggered, this, [this] { cancel(); });
    navigationItem()->setRightBarButtonItem(cancelItem);

    m_tableHeaderView = new PlainLabel(QStringLiteral("搜索历史"));
    m_tableHeaderView->setObjectName(QStringLiteral("tableHeaderView"));
    m_tableHeaderView->setContentsMargins(15, 10, 15, 6);
    m_tableHeaderView->setFont(Theme::font(TextStyle::Caption));

    m_tableFooterView = new QWidget;
    m_tableFooterView->setObjectName(QStringLiteral("tableFooterView"));
    auto *footerLayout = new QHBoxLayout(m_tableFooterView);
    footerLayout->setContentsMargins(15, 12, 15, 12);
    auto *remove = new QPushButton(QStringLiteral("清除搜索历史"));
    remove->setObjectName(QStringLiteral("removeBtn"));
    remove->setFixedHeight(36);
    connect(remove, &QPushButton::clicked, this, [this] { removeHistory(); });
    footerLayout->addWidget(remove);
    // Set through setRemoveBtn so the button gets its outline in the theme colour.
    setRemoveBtn(remove);

    m_tableViewSearchHistory = makeTable(QStringLiteral("tableViewSearchHistory"));
    // Only the history table gets the header and the remove button as its footer; the result table
    // has neither.
    m_tableViewSearchHistory->setTableHeaderView(m_tableHeaderView);
    m_tableViewSearchHistory->setTableFooterView(m_tableFooterView);

    m_tableViewSearchResult = makeTable(QStringLiteral("tableViewSearchResult"));
    m_tableViewSearchResult->emptyLabel()->setObjectName(QStringLiteral("viewContainNoSearch"));
    // "重新加载" keeps the focus in the results: its button, hidden as the
    // search is asked again, would hand it on to the search field, whose
    // focus shows the history over the results. Connected before any paging
    // of a subclass, so this runs before the button hides.
    connect(m_tableViewSearchResult, &TableView::reloadTapped, this,
            [this] { m_tableViewSearchResult->setFocus(Qt::OtherFocusReason); });

    // The tables lie over each other; which one shows is the subclass's choice.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableViewSearchResult, 0, 0);
    // Both tables share cell (0, 0); which one is seen is decided by hiding or raising one of
    // them.
    layout->addWidget(m_tableViewSearchHistory, 0, 0);
}

QWidget *BaseSearchViewController::viewContainNoSearch() const
{
    // Null before viewDidLoad has made the result table.
    return m_tableViewSearchResult ? m_tableViewSearchResult->emptyView() : nullptr;
}

void BaseSearchViewController::setNoSearchText(const QString &text)
{
    m_tableViewSearchResult->setEmptyText(text);
}

void BaseSearchViewController::setRemoveBtn(QPushButton *button)
{
    m_removeBtn = button;
    // A null button is stored and left unstyled.
    if (!button)
        return;
    // The same %1 gives both the border and the text the theme colour.
    button->setStyleSheet(QStringLiteral("QPushButton { border: 0.5px solid %1; border-radius: 4px; color: %1; "
                                         "background: transparent; }")
                              .arg(Theme::themeColor().name()));
}

void BaseSearchViewController::setTableHidden(TableView *table, bool hidden)
{
    if (table)
        table->setHidden(hidden);
}

bool BaseSearchViewController::isTableHidden(TableView *table) const
{
    // A missing table counts as hidden.
    return !table || table->isHidden();
}

void BaseSearchViewController::cancel()
{
    // Pops only when the screen sits in a navigation stack.
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void BaseSearchViewController::searchBarTextDidBeginEditing()
{
    setTableHidden(m_tableViewSearchHistory, false);
    setTableHidden(m_tableViewSearchResult, true);
    // Raised as well as shown, so the history lies above the results in their shared cell.
    m_tableViewSearchHistory->raise();
}

void BaseSearchViewController::didSelectRowAtIndexPath(TableView *table, int row)
{
    Q_UNUSED(table);
    Q_UNUSED(row);
}

void BaseSearchViewController::searchGotNoAnswer()
{
    // No focus is given to a field that is not on screen.
    if (!m_searchbar || !m_searchbar->isVisible())
        return;
    // While set, eventFilter lets this focus-in pass without showing the history over the results;
    // it is cleared as soon as setFocus returns.
    m_givingFocusBack = true;
    m_searchbar->setFocus(Qt::OtherFocusReason);
    m_givingFocusBack = false;
}

bool BaseSearchViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only a focus-in that searchGotNoAnswer did not cause switches to the history view.
    if (watched == m_searchbar && event->type() == QEvent::FocusIn && !m_givingFocusBack)
        searchBarTextDidBeginEditing();
    // The event is never consumed here; the base filter decides.
    return BaseViewController::eventFilter(watched, event);
}
