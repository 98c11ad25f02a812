#pragma once

class QWidget;

// Frame accessors in points. The setters replace one component of the
// frame and keep the others.
namespace LeftTopRightBottom {
float Left(const QWidget *view);
float Top(const QWidget *view);
float Right(const QWidget *view);
float Bottom(const QWidget *view);
float Width(const QWidget *view);
float Height(const QWidget *view);

void setLeft(QWidget *view, float left);
void setTop(QWidget *view, float top);
void setWidth(QWidget *view, float width);
void setHeight(QWidget *view, float height);
}
