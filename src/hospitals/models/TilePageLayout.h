#pragma once

#include "hospitals/models/SingleHospitalFunc.h"

#include <QList>

// Pages of nine tiles for a grid that scrolls sideways page by page and
// fills each page column by column: the slots are reordered so that the
// tiles of a page read row by row in list order.
class TilePageLayout
{
public:
    static constexpr int kTilesPerPage = 9;
    static constexpr int kRows = 3;

    static int pageCount(int tileCount);
    // Every page has exactly nine slots; slots without a tile are fillers.
    static QList<QList<SingleHospitalFunc>> pages(const QList<SingleHospitalFunc> &tiles);
    // Column and row of a slot on its page.
    static int columnOfSlot(int slot) { return slot / kRows; }
    static int rowOfSlot(int slot) { return slot % kRows; }
    // The page shown at a horizontal offset, for pages pageWidth wide.
    static int currentPage(int offset, int pageWidth);
};
