#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAbstractScrollArea;
class QEvent;
class QScrollBar;
class QWidget;

// Makes a vertical scroll area move as a phone's page does: a wheel turned or
// a drag made anywhere over it scrolls it, over a web page or a text inside
// it too, which would otherwise keep the wheel or turn the drag into a text
// selection. A text or list inside that can still scroll that way itself
// scrolls first. Controls (buttons, fields, sliders) keep their own input, a
// press that does not move on is a tap, and a sideways drag is left to what
// lies under it.
class PageScroller : public QObject
{
    Q_OBJECT
public:
    // How far a press moves before it is a drag, in pixels.
    static constexpr int kDragDistance = 8;

    // The area owns its scroller; attaching twice gives the first one.
    static PageScroller *attach(QAbstractScrollArea *area);
    ~PageScroller() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Pressed, Dragging, Passing };

    explicit PageScroller(QAbstractScrollArea *area);
    bool covers(const QWidget *widget) const;
    bool isControl(const QWidget *widget) const;
    // The scroll bar a wheel or drag over widget moves: the innermost area
    // that can still move that way, else this page's; dy > 0 moves toward the top.
    QScrollBar *barFor(QWidget *widget, int dy, int *pixelsPerStep) const;
    bool wheel(QWidget *widget, QEvent *event);
    bool move(QEvent *event);
    void startDrag(int dy);
    // The press was the target's; it ends where nothing is hit, so no click follows.
    void cancelPress();

    QPointer<QAbstractScrollArea> m_area;
    State m_state = State::Idle;
    QPointer<QWidget> m_target;
    QPointF m_pressGlobal;
    quint64 m_pressTimestamp = 0;
    QPointer<QScrollBar> m_bar;
    int m_startValue = 0;
    int m_pixelsPerStep = 1;
    bool m_sending = false;
};
