#include "platform/ui/Theme.h"

#include "platform/ui/PhoneStyle.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QFont Theme::systemFont(int points, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

QString Theme::css(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QString Theme::filledButtonStyle(const QColor &fill, int radius)
{
    return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: %2px; }"
                          " QPushButton:pressed { background: %3; }"
                          " QPushButton:disabled { background: %4; }")
        .arg(css(fill))
        .arg(radius)
        .arg(css(fill.darker(115)))
        .arg(css(QColor(fill.red(), fill.green(), fill.blue(), 110)));
}

QString Theme::borderedButtonStyle(const QColor &tint, int radius, const QColor &fill)
{
    return QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %1; border-radius: %3px; }")
        .arg(css(tint), css(fill))
        .arg(radius);
}

QString Theme::borderedBarButtonStyle()
{
    return QStringLiteral("QToolButton { color: %1; background: transparent; border: 1px solid %1; border-radius: 5px;"
                          " padding: 2px 8px; }"
                          "QToolButton:disabled { color: %2; border-color: %2; }")
        .arg(css(barTextColor()), css(QColor(255, 255, 255, 110)));
}

QString Theme::plainButtonStyle(const QColor &text)
{
    return QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }").arg(css(text));
}

void Theme::fill(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

void Theme::applyAppearance(QApplication &app)
{
    // Before the palette: a new style brings its own.
    if (!qobject_cast<PhoneStyle *>(app.style()))
        QApplication::setStyle(new PhoneStyle);
    QPalette palette = app.palette();
    palette.setColor(QPalette::Highlight, themeColor());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(palette);
    // Chinese text needs no shaping: drawn straight from the font's tables it
    // looks the same, without the font's layout tables loaded and kept
    // (only kerning between Latin letters is left out).
    QFont font = app.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}
