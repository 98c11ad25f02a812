#pragma once

#include "platform/ui/OverlayView.h"
#include "platform/foundation/ClockTicker.h"

#include <QPointer>
#include <functional>

class QLabel;

// The full-window 3, 2, 1, 0 count-down before a refund, a cancellation or a
// payment state query: a dimmed layer over the whole app window that takes
// every touch, a white box with the number in orange, one second a number on
// the app clock. The counter starts at 4; the first tick (at once, or a second
// after the start) shows 3; the tick after 0 removes the overlay and runs the
// finished handler. It belongs to its owner (the screen): when the owner goes
// first, the overlay goes too and nothing runs.
class CountDownOverlay : public OverlayView
{
    Q_OBJECT
public:
    static CountDownOverlay *run(QObject *owner, bool firstTickAtOnce, std::function<void()> finished);

    static QList<CountDownOverlay *> visibleOverlays();

    // The number shown; -1 before the first tick.
    int shownNumber() const;
    int counter() const { return m_counter; }

private:
    CountDownOverlay(QObject *owner, std::function<void()> finished);
    void tick();

    QPointer<QObject> m_owner;
    ClockTicker m_ticker;
    QWidget *m_box;
    QLabel *m_label;
    std::function<void()> m_finished;
    int m_counter = 4;
    bool m_shown = false;
};
