/*
 * Content 600 and strip 320 give an end offset of 280. Centre 300 gives offset 140; centre 500 is
 * past 440 and gives 280.
 */
#include "common/TabStripScroll.h"

#include <QtGlobal>

int TabStripScroll::offsetFor(int tabCentre, int contentWidth, int stripWidth, int currentOffset)
{
    if (contentWidth <= stripWidth)
        return currentOffset;
    if (tabCentre > contentWidth - kAnchor)
        return contentWidth - stripWidth;
    if (tabCentre < kAnchor)
        return 0;
    return qMin(tabCentre - kAnchor, contentWidth - stripWidth);
}
