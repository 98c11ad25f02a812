#include "platform/ui/Theme.h"

#include <QApplication>
#include <QPalette>

QFont Theme::systemFont(int points, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

void Theme::applyAppearance(QApplication &app)
{
    QPalette palette = app.palette();
    palette.setColor(QPalette::Highlight, themeColor());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(palette);
}
