/*
 * Builds one WheelColumn list view per column, laid side by side with no margins or spacing, and
 * keeps each view's texts and selected row. A column count below one still gives one column.
 * setRows and selectRow set m_updating around their changes, so the per-column currentRowChanged
 * handler drops the changes they make; other changes reach rowSelected with the column index.
 * Every method takes a column index, and an index out of range finds no view: the method then does
 * nothing, or returns an empty list, nullptr or -1.
 */
#include "platform/ui/WheelPicker.h"

#include "platform/ui/Theme.h"
#include "platform/ui/WheelColumn.h"

#include <QHBoxLayout>
#include <QListWidget>

WheelPicker::WheelPicker(int columns, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wheelPicker"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < qMax(1, columns); ++i) {
        auto *column = new WheelColumn(this);
        column->setObjectName(QStringLiteral("column%1").arg(i));
        column->setFont(Theme::systemFont(20));
        // i is captured by value, so each handler reports its own column. Row -1 means the list
        // has no current row and is never reported.
        connect(column, &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (!m_updating && row >= 0)
                emit rowSelected(i, row);
        });
        layout->addWidget(column, 1);
        m_columns.append(column);
    }
    // This is tall enough for kVisibleRows rows of kRowHeight each.
    setMinimumHeight(WheelColumn::kRowHeight * WheelColumn::kVisibleRows);
}

QListWidget *WheelPicker::columnView(int column) const
{
    return m_columns.value(column);
}

void WheelPicker::setRows(int column, const QStringList &rows)
{
    WheelColumn *view = m_columns.value(column);
    if (!view)
        return;
    // The row is read before clear(), which drops the current row.
    const int selected = view->currentRow();
    m_updating = true;
    view->clear();
    for (const QString &text : rows) {
        auto *item = new QListWidgetItem(text, view);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(0, WheelColumn::kRowHeight));
    }
    // The old row is kept where it still exists and clamped otherwise. For example, row 7 with 5
    // new rows gives row 4, and a list with no selection (-1) gets row 0. An empty list gets no
    // selection.
    if (!rows.isEmpty())
        view->setCurrentRow(qBound(0, selected, int(rows.size()) - 1));
    m_updating = false;
}

QStringList WheelPicker::rows(int column) const
{
    QStringList texts;
    if (QListWidget *view = m_columns.value(column)) {
        for (int i = 0; i < view->count(); ++i)
            texts << view->item(i)->text();
    }
    return texts;
}

void WheelPicker::selectRow(int column, int row)
{
    WheelColumn *view = m_columns.value(column);
    if (!view || row < 0 || row >= view->count())
        return;
    m_updating = true;
    // m_updating stays raised across both calls, so any currentRowChanged they cause is not
    // reported.
    view->setCurrentRow(row);
    view->centreRow(row);
    m_updating = false;
}

int WheelPicker::selectedRow(int column) const
{
    QListWidget *view = m_columns.value(column);
    return view ? view->currentRow() : -1;
}

void WheelPicker::setColumnStretch(int column, int stretch)
{
    // Stretch applies to the layout item at this index. That item is the column's view, because
    // the views are the layout's only items and were added in column order.
    if (auto *box = qobject_cast<QHBoxLayout *>(layout()))
        box->setStretch(column, stretch);
}
