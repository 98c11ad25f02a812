#pragma once

#include <memory>

class QWidget;

// The cover over the whole window, its bar, back button and tab bar
// included, while a write a person pressed is on its way: nothing in the
// window takes a tap, a key or the wheel until the write has ended. Each
// write holds it as long as the app holds the write, whatever becomes of the
// screen that sent it; it goes with the last hold.
class WindowCover
{
public:
    using Hold = std::shared_ptr<void>;
    static Hold hold(QWidget *window);
    // Whether a write's cover is over the window.
    static bool covers(const QWidget *window);
};
