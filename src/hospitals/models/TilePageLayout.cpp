/*
 * Splits a tile list into nine-slot pages transposed for a grid that fills column by column, and
 * turns a scroll offset into a page index.
 */
#include "hospitals/models/TilePageLayout.h"

#include <utility>

int TilePageLayout::pageCount(int tileCount)
{
    if (tileCount <= 0)
        return 0;
    // Rounds up: 9 tiles give 1 page and 10 give 1 + 1 = 2.
    return tileCount / kTilesPerPage + (tileCount % kTilesPerPage ? 1 : 0);
}

QList<QList<SingleHospitalFunc>> TilePageLayout::pages(const QList<SingleHospitalFunc> &tiles)
{
    QList<QList<SingleHospitalFunc>> out;
    const int count = pageCount(int(tiles.size()));
    for (int p = 0; p < count; ++p) {
        // Slots start as default tiles, whose empty functionName makes them fillers.
        QList<SingleHospitalFunc> page(kTilesPerPage);
        for (int slot = 0; slot < kTilesPerPage && p * kTilesPerPage + slot < tiles.size(); ++slot)
            page[slot] = tiles.at(p * kTilesPerPage + slot);
        // The three swaps transpose the 3×3 grid: list index r*3+c moves to slot c*3+r, so tile 1
        // (row 0, column 1) lands in slot 3, which is column 1, row 0.
        page.swapItemsAt(1, 3);
        page.swapItemsAt(2, 6);
        page.swapItemsAt(5, 7);
        out.append(page);
    }
    return out;
}

int TilePageLayout::currentPage(int offset, int pageWidth)
{
    if (pageWidth <= 0)
        return 0;
    // Rounds to the nearest page: with width 320, offset 159 gives 0 and offset 160 gives 1.
    return (offset + pageWidth / 2) / pageWidth;
}
