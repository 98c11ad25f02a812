/*
 * Reads and writes a widget's geometry one edge or one size at a time, as floats. The readers
 * convert the integer geometry; each setter reads the whole geometry, changes one part with the
 * value rounded to a whole pixel, and sets it back.
 */
#include "common/LeftTopRightBottom.h"

#include <QWidget>

float LeftTopRightBottom::Left(const QWidget *view)
{
    return float(view->geometry().x());
}

float LeftTopRightBottom::Top(const QWidget *view)
{
    return float(view->geometry().y());
}

// x + width is one past the last pixel column, unlike QRect::right(), which gives x + width - 1;
// for example, x 10 and width 20 give 30.
float LeftTopRightBottom::Right(const QWidget *view)
{
    const QRect frame = view->geometry();
    return float(frame.x() + frame.width());
}

float LeftTopRightBottom::Bottom(const QWidget *view)
{
    const QRect frame = view->geometry();
    return float(frame.y() + frame.height());
}

float LeftTopRightBottom::Width(const QWidget *view)
{
    return float(view->geometry().width());
}

float LeftTopRightBottom::Height(const QWidget *view)
{
    return float(view->geometry().height());
}

// Widget frames are whole pixels; one point is one pixel here.
void LeftTopRightBottom::setLeft(QWidget *view, float left)
{
    QRect frame = view->geometry();
    // moveLeft keeps the width, so the right edge moves too; for example, 10.6 rounds to 11.
    frame.moveLeft(qRound(left));
    view->setGeometry(frame);
}

void LeftTopRightBottom::setTop(QWidget *view, float top)
{
    QRect frame = view->geometry();
    frame.moveTop(qRound(top));
    view->setGeometry(frame);
}

void LeftTopRightBottom::setWidth(QWidget *view, float width)
{
    QRect frame = view->geometry();
    // setWidth keeps the left edge fixed and moves only the right edge.
    frame.setWidth(qRound(width));
    view->setGeometry(frame);
}

void LeftTopRightBottom::setHeight(QWidget *view, float height)
{
    QRect frame = view->geometry();
    frame.setHeight(qRound(height));
    view->setGeometry(frame);
}
