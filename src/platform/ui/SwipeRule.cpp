/*
 * Keeps each row's leftward offset in m_offsets, with closed rows removed, so anyOpen only checks
 * for an empty table.
 */
#include "platform/ui/SwipeRule.h"

#include <algorithm>

void SwipeRule::drag(int row, int dx, bool maySwipe)
{
    if (!maySwipe || m_buttonsWidth <= 0)
        return;
    if (m_draggedRow != row) {
        m_draggedRow = row;
        // A new drag starts from the row's current offset, so dx counts from where the row already
        // was: open at 80 and dx +50 gives 30.
        m_dragStart = offset(row);
        if (m_closesOthers) {
            const int kept = offset(row);
            m_offsets.clear();
            if (kept > 0)
                m_offsets.insert(row, kept);
        }
    }
    // The offset stays between 0 and the buttons' width however far the finger moves.
    const int moved = std::clamp(m_dragStart - dx, 0, m_buttonsWidth);
    if (moved > 0)
        m_offsets.insert(row, moved);
    else
        m_offsets.remove(row);
}

void SwipeRule::release(int row)
{
    if (m_draggedRow == row)
        m_draggedRow = -1;
    const int moved = offset(row);
    // The row snaps at half the width: with buttons 80 wide, 40 opens it fully and 39 closes it.
    if (moved * 2 >= m_buttonsWidth && moved > 0)
        m_offsets.insert(row, m_buttonsWidth);
    else
        m_offsets.remove(row);
}
