/*
 * Turns wheel turns and left-button drags anywhere over a scroll area's viewport into vertical
 * scrolling, through one filter installed on the whole application. A press starts a small state
 * machine: Pressed until the pointer has moved kDragDistance, then Dragging, which moves a bar
 * from its start value, or Passing for a sideways move; the release returns it to Idle. barFor
 * picks the innermost nested area that can still move that way, else the page's own bar. Events
 * the scroller sends itself are flagged by m_sending, so the filter lets them pass.
 */
#include "platform/ui/PageScroller.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Whether the bar can move that way; dy > 0 moves toward the top.
bool canMove(const QScrollBar *bar, int dy)
{
    // A positive dy lowers the value, so it needs room above the minimum; a zero dy never moves.
    if (dy > 0)
        return bar->value() > bar->minimum();
    if (dy < 0)
        return bar->value() < bar->maximum();
    return false;
}

} // namespace

PageScroller *PageScroller::attach(QAbstractScrollArea *area)
{
    // Only direct children are searched, so the scroller of a nested area is not mistaken for this
    // area's.
    if (auto *existing = area->findChild<PageScroller *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new PageScroller(area);
}

PageScroller::PageScroller(QAbstractScrollArea *area) : QObject(area), m_area(area)
{
    // A web page or a text takes the wheel and the mouse before its parents
    // see them, so the scroller looks at every event before the widgets do.
    QCoreApplication::instance()->installEventFilter(this);
}

PageScroller::~PageScroller()
{
    // The application may already be gone at teardown, hence the check.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool PageScroller::covers(const QWidget *widget) const
{
    if (!m_area || !widget)
        return false;
    const QWidget *viewport = m_area->viewport();
    // Only the viewport's subtree counts, so the area's own scroll bars and frame keep their
    // input.
    return widget == viewport || viewport->isAncestorOf(widget);
}

bool PageScroller::isControl(const QWidget *widget) const
{
    // Walks up from the hit widget to the area, so a label inside a button still counts as the
    // button.
    for (const QWidget *w = widget; w && w != m_area; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
            || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
            || qobject_cast<const QComboBox *>(w))
            return true;
    }
    return false;
}

QScrollBar *PageScroller::barFor(QWidget *widget, int dy, int *pixelsPerStep) const
{
    *pixelsPerStep = 1;
    // The walk goes outward, so the innermost area that can move wins; areas already at their end
    // in that direction are passed over.
    for (QWidget *w = widget; w && w != m_area; w = w->parentWidget()) {
        auto *inner = qobject_cast<QAbstractScrollArea *>(w);
        if (!inner || !canMove(inner->verticalScrollBar(), dy))
            continue;
        // A plain text scrolls by lines, every other area by pixels.
        if (auto *text = qobject_cast<QPlainTextEdit *>(inner))
            *pixelsPerStep = qMax(1, text->fontMetrics().lineSpacing());
        // move divides drag pixels by this step, so a 60-pixel drag over 15-pixel lines moves the
        // bar 4 steps.
        return inner->verticalScrollBar();
    }
    // The page's bar is returned even when it cannot move; callers check that.
    return m_area->verticalScrollBar();
}

bool PageScroller::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    // m_sending lets the scroller's own re-sent wheel and synthetic release through, and a deleted
    // area turns the scroller off.
    if (m_sending || !m_area || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);

    switch (type) {
    case QEvent::Wheel:
        return wheel(widget, event);
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Parents that hear a press their child left alone are told the same press again.
        if (m_state != State::Idle && mouse->timestamp() == m_pressTimestamp
            && mouse->globalPosition() == m_pressGlobal)
            return false;
        // A new press clears any leftover drag, for example one whose release never arrived.
        m_state = State::Idle;
        m_target = nullptr;
        // Only a plain left press, with no other button held, inside the viewport and not on a
        // control, can become a drag. The press is never eaten, so the widget still receives it.
        if (mouse->button() != Qt::LeftButton || mouse->buttons() != Qt::LeftButton || !covers(widget)
            || isControl(widget))
            return false;
        m_state = State::Pressed;
        m_target = widget;
        m_pressGlobal = mouse->globalPosition();
        m_pressTimestamp = mouse->timestamp();
        return false;
    }
    case QEvent::MouseMove:
        return move(event);
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || m_state == State::Idle)
            return false;
        const State was = m_state;
        m_state = State::Idle;
        m_target = nullptr;
        // Releases after a tap or a sideways pass go through unchanged, so clicks still happen.
        if (was != State::Dragging)
            return false;
        // The release that ends a drag is eaten, because the target already got the synthetic
        // release from cancelPress.
        event->accept();
        return true;
    }
    default:
        return false;
    }
}

bool PageScroller::wheel(QWidget *widget, QEvent *event)
{
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint delta = wheel->angleDelta();
    // Mostly sideways wheels, and wheels over controls or outside the viewport, pass untouched.
    if (qAbs(delta.y()) <= qAbs(delta.x()) || !covers(widget) || isControl(widget))
        return false;
    // Inverted (natural-scrolling) deltas are flipped, so dy means the same direction either way.
    const int dy = wheel->inverted() ? -delta.y() : delta.y();
    int pixelsPerStep = 1;
    QScrollBar *bar = barFor(widget, dy, &pixelsPerStep);
    // A text or list inside that can still move scrolls by itself; at the
    // page's end the wheel goes on to whatever lies under it.
    if (bar != m_area->verticalScrollBar() || !canMove(bar, dy))
        return false;
    // The flag keeps the filter from catching this wheel again on its way to the bar.
    m_sending = true;
    QCoreApplication::sendEvent(bar, wheel);
    m_sending = false;
    wheel->accept();
    return true;
}

bool PageScroller::move(QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!(mouse->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (another window took the mouse).
        m_state = State::Idle;
        m_target = nullptr;
        return false;
    }
    // Measured in global coordinates, so the offset stays right while the content scrolls under
    // the pointer.
    const QPointF moved = mouse->globalPosition() - m_pressGlobal;
    switch (m_state) {
    case State::Idle:
    case State::Passing:
        return false;
    case State::Pressed:
        // Small moves of a tap select nothing.
        if (qAbs(moved.x()) + qAbs(moved.y()) < kDragDistance) {
            event->accept();
            return true;
        }
        // A move that is more sideways than vertical is given up for the whole press; Passing
        // ignores every later move until the next press.
        if (qAbs(moved.y()) < qAbs(moved.x())) {
            m_state = State::Passing;
            return false;
        }
        // The direction of the first drag step chooses which bar moves.
        startDrag(qRound(moved.y()));
        break;
    case State::Dragging:
        break;
    }
    if (m_bar)
        m_bar->setValue(m_startValue - qRound(moved.y() / m_pixelsPerStep));
    event->accept();
    return true;
}

void PageScroller::startDrag(int dy)
{
    // If the pressed widget is gone, the search starts from the viewport instead.
    m_bar = barFor(m_target ? m_target.data() : m_area->viewport(), dy, &m_pixelsPerStep);
    m_startValue = m_bar->value();
    m_state = State::Dragging;
    cancelPress();
}

void PageScroller::cancelPress()
{
    QWidget *target = m_target;
    if (!target)
        return;
    // The synthetic release holds no buttons, which ends the target's own handling of the press,
    // such as a selection the press began.
    const QPointF far(-100000.0, -100000.0);
    QMouseEvent release(QEvent::MouseButtonRelease, far, target->mapToGlobal(far), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Without the flag the filter would take this release as the drag's end and reset the state to
    // Idle mid-drag.
    m_sending = true;
    QCoreApplication::sendEvent(target, &release);
    m_sending = false;
}
