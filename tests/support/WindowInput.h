#pragma once

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// Wheel turns and drags sent to a widget's window as a user's arrive: the
// window finds the widget under the pointer, and every widget and filter on
// the way sees them, so what covers or keeps the input shows in a test.
namespace WindowInput {

// One notch of a wheel is 120; a negative turn scrolls toward the end.
inline void wheel(QWidget *widget, int angleY, QPoint at = QPoint(-1, -1))
{
    QWidget *top = widget->window();
    const QPoint inWidget = at == QPoint(-1, -1) ? widget->rect().center() : at;
    const QPoint inWindow = widget->mapTo(top, inWidget);
    QWheelEvent event(inWindow, top->mapToGlobal(inWindow), QPoint(), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As the platform's: the event goes on to the parents of a widget that leaves it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(top->windowHandle(), &event);
}

// A press at from, moves through the points between in small steps, and a
// release at to, all in the widget's own coordinates.
inline void drag(QWidget *widget, QPoint from, QPoint to)
{
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QPoint start = widget->mapTo(top, from);
    const QPoint end = widget->mapTo(top, to);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, start + (end - start) * i / steps);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

} // namespace WindowInput
