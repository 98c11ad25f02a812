#pragma once

#include <QColor>
#include <QFont>

class QApplication;

// The app's look: bar colour, screen background, bar text and title font.
class Theme
{
public:
    static QColor themeColor() { return QColor(0, 156, 207); }
    static QColor backgroundColor() { return QColor(231, 230, 226); }
    static QColor barTextColor() { return Qt::white; }
    static QColor systemTintColor() { return QColor(0, 122, 255); }
    static QColor unselectedTabColor() { return QColor(146, 146, 146); }

    // Sizes are in points; one point is one pixel of the phone-sized window.
    static QFont systemFont(int points, bool bold = false);
    static QFont titleFont() { return systemFont(20); }
    static QFont barButtonFont() { return systemFont(16); }

    // Text fields take the theme colour as their tint (caret and selection).
    static void applyAppearance(QApplication &app);
};
