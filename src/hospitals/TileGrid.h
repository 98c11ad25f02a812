#pragma once

#include <QList>
#include <QObject>
#include <functional>

class HomeCollectionViewCell;
class QGridLayout;
class QWidget;

// Function tiles in rows of three, as the single-hospital home and its
// "更多服务" screen show them; a release inside a cell is a tap on its item.
class TileGrid : public QObject
{
    Q_OBJECT
public:
    static constexpr int kColumns = 3;

    // Cells are made as children of cellParent and placed in grid; the grid lives as long as cellParent.
    TileGrid(QGridLayout *grid, QWidget *cellParent, std::function<void(int item)> tapped);

    // Replaces the cells shown by count cells of cellHeight; fill shows item in its cell.
    void reload(int count, int cellHeight, const std::function<void(HomeCollectionViewCell *cell, int item)> &fill);

    // The cells shown, in order.
    QList<HomeCollectionViewCell *> cells() const { return m_cells; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGridLayout *m_grid;
    QWidget *m_cellParent;
    std::function<void(int)> m_tapped;
    QList<HomeCollectionViewCell *> m_cells;
};
