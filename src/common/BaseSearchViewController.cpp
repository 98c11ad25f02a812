#include "common/BaseSearchViewController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

BaseSearchViewController::BaseSearchViewController(QWidget *parent) : BaseViewController(parent) {}

QTableWidget *BaseSearchViewController::makeTable(const QString &name)
{
    auto *table = new QTableWidget(0, 1);
    table->setObjectName(name);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setContentsMargins(0, 0, 0, 0);
    table->setFrameShape(QFrame::NoFrame);
    connect(table, &QTableWidget::cellClicked, this, [this, table](int row, int) { didSelectRowAtIndexPath(table, row); });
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
    m_searchbar->installEventFilter(this);
    connect(m_searchbar, &QLineEdit::returnPressed, this, [this] { searchBarSearchButtonClicked(); });
    navigationItem()->setLeftBarButtonItem(BarButtonItem::withCustomView(m_searchbar));
    auto *cancelItem = new BarButtonItem(QStringLiteral("取消"));
    connect(cancelItem, &BarButtonItem::triggered, this, [this] { cancel(); });
    navigationItem()->setRightBarButtonItem(cancelItem);

    m_tableHeaderView = new QLabel(QStringLiteral("搜索历史"));
    m_tableHeaderView->setObjectName(QStringLiteral("tableHeaderView"));
    m_tableHeaderView->setContentsMargins(15, 10, 15, 6);
    m_tableHeaderView->setFont(Theme::systemFont(14));

    m_tableFooterView = new QWidget;
    m_tableFooterView->setObjectName(QStringLiteral("tableFooterView"));
    auto *footerLayout = new QHBoxLayout(m_tableFooterView);
    footerLayout->setContentsMargins(15, 12, 15, 12);
    auto *remove = new QPushButton(QStringLiteral("清除搜索历史"));
    remove->setObjectName(QStringLiteral("removeBtn"));
    remove->setFixedHeight(36);
    connect(remove, &QPushButton::clicked, this, [this] { removeHistory(); });
    footerLayout->addWidget(remove);
    setRemoveBtn(remove);

    m_tableViewSearchHistory = makeTable(QStringLiteral("tableViewSearchHistory"));
    m_historyContainer = new QWidget;
    m_historyContainer->setObjectName(QStringLiteral("historyContainer"));
    auto *historyLayout = new QVBoxLayout(m_historyContainer);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->setSpacing(0);
    historyLayout->addWidget(m_tableHeaderView);
    historyLayout->addWidget(m_tableViewSearchHistory, 1);
    historyLayout->addWidget(m_tableFooterView);

    m_tableViewSearchResult = makeTable(QStringLiteral("tableViewSearchResult"));

    m_viewContainNoSearch = new QWidget;
    m_viewContainNoSearch->setObjectName(QStringLiteral("viewContainNoSearch"));
    m_viewContainNoSearch->hide();

    // The three views lie over each other; which one shows is the subclass's choice.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableViewSearchResult, 0, 0);
    layout->addWidget(m_historyContainer, 0, 0);
    layout->addWidget(m_viewContainNoSearch, 0, 0);
}

void BaseSearchViewController::setRemoveBtn(QPushButton *button)
{
    m_removeBtn = button;
    if (!button)
        return;
    button->setStyleSheet(QStringLiteral("QPushButton { border: 0.5px solid %1; border-radius: 4px; color: %1; "
                                         "background: transparent; }")
                              .arg(Theme::themeColor().name()));
}

void BaseSearchViewController::setTableHidden(QTableWidget *table, bool hidden)
{
    if (!table)
        return;
    if (table == m_tableViewSearchHistory)
        m_historyContainer->setHidden(hidden);
    else
        table->setHidden(hidden);
}

bool BaseSearchViewController::isTableHidden(QTableWidget *table) const
{
    if (!table)
        return true;
    if (table == m_tableViewSearchHistory)
        return m_historyContainer->isHidden();
    return table->isHidden();
}

void BaseSearchViewController::reloadData(QTableWidget *table)
{
    if (!table)
        return;
    table->clearContents();
    const int rows = qMax(0, numberOfRowsInSection(table, 0));
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        QWidget *cell = cellForRowAtIndexPath(table, row);
        table->setRowHeight(row, heightForRowAtIndexPath(table, row));
        if (cell) {
            willDisplayCell(table, cell, row);
            table->setCellWidget(row, 0, cell);
        }
    }
}

void BaseSearchViewController::cancel()
{
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void BaseSearchViewController::searchBarTextDidBeginEditing()
{
    setTableHidden(m_tableViewSearchHistory, false);
    setTableHidden(m_tableViewSearchResult, true);
    m_historyContainer->raise();
}

int BaseSearchViewController::numberOfRowsInSection(QTableWidget *table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

QWidget *BaseSearchViewController::cellForRowAtIndexPath(QTableWidget *table, int row)
{
    Q_UNUSED(table);
    Q_UNUSED(row);
    return new QWidget;
}

int BaseSearchViewController::heightForRowAtIndexPath(QTableWidget *table, int row)
{
    Q_UNUSED(table);
    Q_UNUSED(row);
    return 44;
}

void BaseSearchViewController::didSelectRowAtIndexPath(QTableWidget *table, int row)
{
    Q_UNUSED(table);
    Q_UNUSED(row);
}

void BaseSearchViewController::willDisplayCell(QTableWidget *table, QWidget *cell, int row)
{
    Q_UNUSED(table);
    Q_UNUSED(row);
    // Rows reach the table's edges: no insets, no margins.
    if (cell) {
        cell->setContentsMargins(0, 0, 0, 0);
        if (cell->layout())
            cell->layout()->setContentsMargins(0, 0, 0, 0);
    }
}

bool BaseSearchViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchbar && event->type() == QEvent::FocusIn)
        searchBarTextDidBeginEditing();
    return BaseViewController::eventFilter(watched, event);
}
