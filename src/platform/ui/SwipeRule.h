#pragma once

#include <QHash>

// Which rows of a table show their right-hand utility buttons and how far.
// A row opens when dragged left past half of its buttons' width, closes when
// dragged back past half; a row that may not swipe never moves. No widgets:
// the table view feeds it drags and draws what it says.
class SwipeRule
{
public:
    // Width of the row's buttons; 0 means the row has none and stays still.
    void setButtonsWidth(int width) { m_buttonsWidth = width; }
    // Opening one row closes the others unless this is false.
    void setClosesOthers(bool closes) { m_closesOthers = closes; }

    // A horizontal drag of a row by dx (negative: leftwards) from where it started.
    void drag(int row, int dx, bool maySwipe);
    // The drag ended: the row snaps open or closed.
    void release(int row);
    void close(int row) { m_offsets.remove(row); }
    void closeAll() { m_offsets.clear(); }

    // How far the row's content is moved left (0 closed, buttonsWidth open).
    int offset(int row) const { return m_offsets.value(row, 0); }
    bool isOpen(int row) const { return offset(row) > 0; }
    bool anyOpen() const { return !m_offsets.isEmpty(); }

private:
    int m_buttonsWidth = 0;
    bool m_closesOthers = true;
    int m_dragStart = 0;
    int m_draggedRow = -1;
    QHash<int, int> m_offsets;
};
