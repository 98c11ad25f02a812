#pragma once

// Where the strip of type tabs scrolls when a tab is chosen: the tab stands
// near 160 points from the left, the strip never scrolls past its ends, and
// a strip narrower than its content only ever scrolls.
class TabStripScroll
{
public:
    static constexpr int kAnchor = 160;

    // The new horizontal offset, or currentOffset when the content fits.
    static int offsetFor(int tabCentre, int contentWidth, int stripWidth, int currentOffset);
};
