#pragma once

#include <functional>

class QWidget;

// Esc and Alt+Left as the back step of a page screen: on a desktop the
// page itself may offer no visible way back.
class WebBackKeys
{
public:
    static void install(QWidget *screen, std::function<void()> back);
};
