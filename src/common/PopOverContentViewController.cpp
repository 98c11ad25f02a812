/*
 * Shows type names as centred rows in a borderless list and reports a tapped row to its delegate.
 * setTypeList() stores the names and rebuilds the rows only once the view is loaded. viewDidLoad()
 * builds the list and fills it. didSelectRow() recolours the chosen row and passes its index on.
 */
#include "common/PopOverContentViewController.h"

#include "common/PopOverDelegate.h"
#include "platform/ui/Theme.h"

#include <QListWidget>
#include <QVBoxLayout>

PopOverContentViewController::PopOverContentViewController(QWidget *parent) : ViewController(parent)
{
    resize(preferredContentSize());
}

PopOverDelegate *PopOverContentViewController::delegate() const
{
    return m_delegate.get();
}

void PopOverContentViewController::setDelegate(PopOverDelegate *delegate)
{
    m_delegate.set(delegate);
}

void PopOverContentViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new QListWidget(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    // Plain rows: no separators and no selection highlight.
    m_tableView->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; border: none; }"
                       "QListWidget::item { border: none; }"
                       "QListWidget::item:selected, QListWidget::item:hover { background: transparent; }"));
    layout->addWidget(m_tableView);
    // The row comes from the clicked index, so a tap and a direct didSelectRow() call take the
    // same path.
    connect(m_tableView, &QListWidget::clicked, this, [this](const QModelIndex &index) { didSelectRow(index.row()); });
    reloadData();
}

void PopOverContentViewController::setTypeList(const QStringList &types)
{
    m_typeList = types;
    // Before the view loads, m_tableView is not built yet; viewDidLoad() calls reloadData() itself
    // and picks up the stored names.
    if (isViewLoaded())
        reloadData();
}

void PopOverContentViewController::reloadData()
{
    // Rebuilding forgets the chosen row, so after new types arrive no row is coloured as chosen.
    m_selectedRow = -1;
    m_tableView->clear();
    for (const QString &type : std::as_const(m_typeList)) {
        auto *item = new QListWidgetItem(type, m_tableView);
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(Qt::black);
        item->setFont(Theme::font(TextStyle::Body));
        // Every row takes the content's width and the fixed row height.
        item->setSizeHint(QSize(preferredContentSize().width(), rowHeight()));
    }
}

void PopOverContentViewController::didSelectRow(int row)
{
    // The view is loaded first, so a selection made before it appeared has rows to find.
    loadViewIfNeeded();
    QListWidgetItem *chosen = m_tableView->item(row);
    // An out-of-range row does nothing and tells the delegate nothing.
    if (!chosen)
        return;
    // The earlier chosen row goes back to black. With none chosen (-1), item() finds nothing and
    // no row is touched.
    if (m_selectedRow != row)
        if (QListWidgetItem *previous = m_tableView->item(m_selectedRow))
            previous->setForeground(Qt::black);
    m_selectedRow = row;
    m_tableView->setCurrentRow(row);
    chosen->setForeground(chosenTextColor());
    // The delegate is told on every tap, including a repeat of the row already chosen.
    if (PopOverDelegate *target = delegate())
        target->OnSelectedItemChanged(row);
}
