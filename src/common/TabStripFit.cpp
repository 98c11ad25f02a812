/*
 * Picks the room beside each title. If the tabs fit with the normal padding, that padding is used.
 * If they overfill a little, they share the leftover room when each still gets at least
 * kMinPadding. Otherwise it takes the smallest padding from 10 to 22 at which the strip's edge
 * cuts a tab, with 24 points shown and 24 hidden.
 */
#include "common/TabStripFit.h"

#include <numeric>

namespace {

// Whether the strip's edge cuts a tab with at least kPeek of it on either side.
bool edgeCutsATab(const QList<int> &titleWidths, int padding, int stripWidth)
{
    int x = TabStripFit::kMargin;
    for (int width : titleWidths) {
        const int end = x + width + padding;
        if (end > stripWidth)
            return stripWidth - x >= TabStripFit::kPeek && end - stripWidth >= TabStripFit::kPeek;
        x = end;
    }
    return false;
}

} // namespace

int TabStripFit::padding(const QList<int> &titleWidths, int stripWidth)
{
    const int count = int(titleWidths.size());
    if (count == 0)
        return kPadding;
    const int text = std::accumulate(titleWidths.begin(), titleWidths.end(), 0);
    const int natural = text + count * kPadding + 2 * kMargin;
    if (natural <= stripWidth)
        return kPadding;
    const int room = stripWidth - 2 * kMargin - text;
    // Three 100-wide titles in a 330 strip: natural width is 340, leaving room 20 ≥ 12, so the
    // padding is 6.
    if (room >= count * kMinPadding)
        return room / count;
    for (int padding = kPadding; padding <= kPadding + kMaxExtraPadding; ++padding) {
        if (edgeCutsATab(titleWidths, padding, stripWidth))
            return padding;
    }
    return kPadding;
}
