/*
 * Makes a list widget act as a picker wheel: pixel scrolling with padding above and below, a band
 * drawn across the middle, and input turned into scroll moves that end on a whole row. Presses,
 * drags and releases are handled in viewportEvent, while mouse-wheel notches move whole rows and
 * restart a short timer; a finished drag and that timer both lead to comeToRest, which makes the
 * row in the band current. A new current row is scrolled into the band by the currentRowChanged
 * connection.
 */
#include "platform/ui/WheelColumn.h"

#include "platform/ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// A press that moves further than this turns the wheel instead of choosing a row.
constexpr int kDragThreshold = 6;
// Quiet time after the last wheel notch before the wheel settles.
constexpr int kRestDelayMs = 120;
}

WheelColumn::WheelColumn(QWidget *parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus); // a wheel turns; it never takes the keyboard from its field
    setMinimumHeight(kRowHeight * kVisibleRows);
    setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; }"
                                 " QListWidget::item { color: %2; border: none; }"
                                 " QListWidget::item:selected { color: %3; background: transparent; }")
                      .arg(Theme::css(Theme::cellColor()), Theme::css(Theme::placeholderTextColor()),
                           Theme::css(Theme::textColor())));
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestDelayMs);
    connect(&m_rest, &QTimer::timeout, this, &WheelColumn::comeToRest);
    // A tapped or chosen row turns into the band.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            centreRow(row);
    });
}

int WheelColumn::padding() const
{
    // Half the viewport less half a row: a 180-pixel viewport gives (180 - 36) / 2 = 72, the
    // band's top edge.
    return qMax(0, (viewport()->height() - kRowHeight) / 2);
}

void WheelColumn::updateGeometries()
{
    QListWidget::updateGeometries();
    // Room above the first row and below the last so that either reaches the band.
    QScrollBar *bar = verticalScrollBar();
    const int rows = count();
    // From -padding, where row 0 sits in the band, to the last row's offset less padding: with 10
    // rows and padding 72, -72 to 252.
    bar->setRange(-padding(), qMax(0, rows - 1) * kRowHeight - padding());
    bar->setSingleStep(kRowHeight);
    // Re-centres the current row after a relayout, except while the user is turning the wheel.
    if (currentRow() >= 0 && !m_dragging && !m_rest.isActive())
        bar->setValue(currentRow() * kRowHeight - padding());
}

void WheelColumn::centreRow(int row)
{
    if (row < 0 || row >= count())
        return;
    verticalScrollBar()->setValue(row * kRowHeight - padding());
}

int WheelColumn::rowInBand() const
{
    if (count() == 0)
        return -1;
    // Rounds to the nearest row: value 50 with padding 72 gives 122 / 36, about 3.4, so row 3.
    const int row = qRound(double(verticalScrollBar()->value() + padding()) / kRowHeight);
    return qBound(0, row, count() - 1);
}

void WheelColumn::comeToRest()
{
    const int row = rowInBand();
    if (row < 0)
        return;
    centreRow(row);
    // Centring comes first, so a wheel stopped between rows snaps even when that row is already
    // current.
    if (row != currentRow())
        setCurrentRow(row);
}

void WheelColumn::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // The band's two rules.
    QPainter painter(viewport());
    painter.setPen(Theme::separatorColor());
    const int top = padding();
    painter.drawLine(0, top, viewport()->width(), top);
    painter.drawLine(0, top + kRowHeight, viewport()->width(), top + kRowHeight);
}

void WheelColumn::wheelEvent(QWheelEvent *event)
{
    // One row a notch, then rest on a whole row.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() - notches * kRowHeight);
        m_rest.start();
    }
    // Accepted even with no notches, so the wheel does not reach a parent scroll area.
    event->accept();
}

bool WheelColumn::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            m_pressY = mouse->position().toPoint().y();
            // Drags move relative to the scroll value at the press.
            m_pressValue = verticalScrollBar()->value();
            // The choice waits for the release: a drag must not choose the row it started on.
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressed) {
            const int dy = mouse->position().toPoint().y() - m_pressY;
            // Once past the threshold, dragging stays on for the rest of the press, so the wheel
            // follows the pointer even back within 6 pixels.
            if (m_dragging || qAbs(dy) > kDragThreshold) {
                m_dragging = true;
                verticalScrollBar()->setValue(m_pressValue - dy);
            }
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressed && mouse->button() == Qt::LeftButton) {
            m_pressed = false;
            if (m_dragging) {
                m_dragging = false;
                // A drag ends on a whole row at once, without waiting for the timer.
                comeToRest();
            } else {
                // A tap chooses the row under the pointer; a tap on empty padding chooses nothing.
                const QModelIndex index = indexAt(mouse->position().toPoint());
                if (index.isValid())
                    setCurrentRow(index.row());
            }
            return true;
        }
        break;
    }
    // Double clicks are swallowed and never reach the list's own handling.
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}
