#pragma once

// The floor the first frame's text sets: a phone-sized window whose first
// frame draws the app's first-frame Chinese text (tab titles, the bar's
// title) in the app's font at the app's sizes, and nothing else. Built the
// same in the app's binary and in the Qt-only one.

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

class TextWindow : public QWidget
{
public:
    // The app's font as its launch sets it: the CJK face, drawn unshaped.
    static void useAppFont()
    {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setStyleStrategy(QFont::PreferNoShaping);
        QApplication::setFont(font);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font = QApplication::font();
        font.setPixelSize(10);
        painter.setFont(font);
        painter.drawText(QRect(0, 600, width(), 20), Qt::AlignCenter, QStringLiteral("医疗服务 消息 我的健康 我"));
        font.setPixelSize(20);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, width(), 44), Qt::AlignCenter, QStringLiteral("掌上医院"));
    }
};
