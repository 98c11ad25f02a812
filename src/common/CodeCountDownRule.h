#pragma once

#include "platform/ui/Theme.h"

#include <QColor>
#include <QString>

// The count-down on a get-code button after the service has sent an SMS
// code: what the button shows at each second. Screens differ in where the
// count starts, whether the first title shows at once, and the texts; each
// screen takes its variant below.
class CodeCountDownRule
{
public:
    struct Style
    {
        int from = 59;             // the counter's first value
        bool fireAtOnce = true;    // the first tick comes at the start, not a second later
        bool titleAtStart = false; // the first title shows at the start, before any tick
        bool zeroPadded = true;    // "%.2d" rather than "%d"
        QString format;            // %1: the counter
        QString endTitle;
        QColor endBackground;
        bool disablesButton = false; // the button is also disabled while it counts
    };

    // Sign-up: 59 at once down to 01, "点击获取验证码" at 59 seconds.
    static Style signUp();
    // Forgotten password: as sign-up, ending on its own blue.
    static Style forgottenPassword();
    // Phone binding: "重新获取(60秒)" at once and again a second later, then
    // 59 to 1; "重新获取验证码" at 61 seconds.
    static Style phoneBinding();
    // Add card and the older code forms: nothing at the start, 60 to 1 from
    // the first second, "重新获取验证码" at 61 seconds.
    static Style addCard();

    static QColor waitingBackground() { return Theme::waitingColor(); }

    struct State
    {
        QString title; // empty: the title stays as it was
        bool acceptsTouches = false;
        QColor background;
        bool running = true;
    };

    explicit CodeCountDownRule(Style style);

    const Style &style() const { return m_style; }
    // The button at the start, before any tick.
    State start();
    // One tick, a second after the previous one.
    State tick();
    bool isRunning() const { return m_running; }

private:
    QString title(int value) const;

    Style m_style;
    int m_counter = 0;
    bool m_running = false;
};
