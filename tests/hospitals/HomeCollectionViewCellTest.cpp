/*
 * Lays out one tile marked as not open (openFlag "1") in a cell one home-grid column wide, then
 * checks that the closed mark sits inside the cell and touches neither the icon nor the drawn
 * title text.
 */
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/TileGrid.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/RemoteImageView.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

// "暂未开通" must leave the tile's icon and title whole, in a cell as wide as a home grid's.
TEST(HomeCollectionViewCellTest, TheClosedMarkCoversNeitherTheIconNorTheTitle)
{
    QWidget grid;
    grid.resize(AppWindow::phoneSize().width(), 80);
    auto *cell = new HomeCollectionViewCell(&grid);
    // The cell gets the phone width divided by the grid's column count, the room each home tile
    // has.
    cell->setGeometry(0, 0, AppWindow::phoneSize().width() / TileGrid::kColumns, 80);
    SingleHospitalFunc tile;
    tile.functionName = QStringLiteral("检查预约");
    tile.functionTitle = QStringLiteral("检查预约");
    tile.openFlag = QStringLiteral("1");
    cell->showTile(tile);
    grid.show();
    // Showing the grid and processing events applies the layout before any geometry is read.
    QCoreApplication::processEvents();

    const QRect mark = cell->imageViewOpenFlag()->geometry();
    ASSERT_TRUE(cell->imageViewOpenFlag()->isVisible());
    EXPECT_TRUE(cell->rect().contains(mark));
    EXPECT_FALSE(mark.intersects(cell->imageViewIcon()->geometry()));
    const QLabel *title = cell->labelTitle();
    // The title's text rectangle is rebuilt from the text's measured width, centred in the label,
    // since the label can be wider than its text; the mark has to miss the text, not the whole
    // label.
    const QRect titleText(title->geometry().center().x() - title->fontMetrics().horizontalAdvance(title->text()) / 2,
                          title->geometry().top(), title->fontMetrics().horizontalAdvance(title->text()),
                          title->geometry().height());
    EXPECT_FALSE(mark.intersects(titleText));
}
