#pragma once

#include <QList>

// The room beside each title in a strip of tabs as wide as their titles.
// Tabs a little too wide for the strip share the room there is, so none is
// cut at its edge. Tabs that overflow it leave a tab cut by the strip's edge,
// part shown and part hidden, so the strip is seen to scroll: never a tab
// that ends at the edge with the next wholly out of sight.
class TabStripFit
{
public:
    static constexpr int kMargin = 5;
    static constexpr int kPadding = 10;
    // The least room beside a title when tabs share a strip they overfill by a little.
    static constexpr int kMinPadding = 4;
    // The least part of the tab at the edge that shows, and that is hidden.
    static constexpr int kPeek = 24;
    // The most room added to bring a tab under the edge.
    static constexpr int kMaxExtraPadding = 12;

    static int padding(const QList<int> &titleWidths, int stripWidth);
};
