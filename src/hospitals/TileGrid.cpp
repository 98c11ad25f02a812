/*
 * Lays out HomeCollectionViewCell tiles three to a row and turns a mouse release inside a cell
 * into a call of the tapped callback with that cell's item index.
 */
#include "hospitals/TileGrid.h"

#include "hospitals/HomeCollectionViewCell.h"

#include <QGridLayout>
#include <QMouseEvent>

TileGrid::TileGrid(QGridLayout *grid, QWidget *cellParent, std::function<void(int item)> tapped)
    : QObject(cellParent), m_grid(grid), m_cellParent(cellParent), m_tapped(std::move(tapped))
{ }

void TileGrid::reload(int count, int cellHeight, const std::function<void(HomeCollectionViewCell *, int)> &fill)
{
    // Old cells are deleted before new ones are made, so a reload with count 0 leaves the grid
    // empty.
    qDeleteAll(m_cells);
    m_cells.clear();
    for (int item = 0; item < count; ++item) {
        auto *cell = new HomeCollectionViewCell(m_cellParent);
        cell->setProperty("item", item);
        cell->setFixedHeight(cellHeight);
        fill(cell, item);
        cell->installEventFilter(this);
        // Item 4, for example, lands in row 1, column 1.
        m_grid->addWidget(cell, item / kColumns, item % kColumns);
        // The grid may be reloaded while shown: new cells must be shown too.
        cell->show();
        m_cells << cell;
    }
    // Empty columns keep their width, so a short list keeps the grid's shape.
    for (int column = 0; column < kColumns; ++column)
        m_grid->setColumnStretch(column, 1);
}

bool TileGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *cell = qobject_cast<HomeCollectionViewCell *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only cells from the latest reload count, and only when the release falls inside the
        // cell, so a press dragged off the cell taps nothing.
        if (cell && m_cells.contains(cell) && cell->rect().contains(mouse->position().toPoint())) {
            m_tapped(cell->property("item").toInt());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
