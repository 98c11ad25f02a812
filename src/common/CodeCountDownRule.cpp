/*
 * Builds each screen's count-down variant from a shared Style and steps a counter through it.
 * start() sets the waiting look. Each tick() gives the next title until the counter has passed
 * zero. One last state then brings back the end title and background and lets the button take
 * touches again.
 */
#include "common/CodeCountDownRule.h"

#include "platform/ui/Theme.h"

CodeCountDownRule::Style CodeCountDownRule::signUp()
{
    Style style;
    style.from = 59;
    style.fireAtOnce = true;
    style.titleAtStart = false;
    style.zeroPadded = true;
    style.format = QStringLiteral("%1秒后重新获取");
    style.endTitle = QStringLiteral("点击获取验证码");
    style.endBackground = Theme::themeColor();
    return style;
}

CodeCountDownRule::Style CodeCountDownRule::forgottenPassword()
{
    Style style = signUp();
    style.endBackground = Theme::signInTintColor();
    return style;
}

CodeCountDownRule::Style CodeCountDownRule::phoneBinding()
{
    Style style;
    style.from = 60;
    style.fireAtOnce = false;
    style.titleAtStart = true;
    style.zeroPadded = false;
    style.format = QStringLiteral("重新获取(%1秒)");
    style.endTitle = QStringLiteral("重新获取验证码");
    style.endBackground = Theme::themeColor();
    style.disablesButton = true;
    return style;
}

CodeCountDownRule::Style CodeCountDownRule::addCard()
{
    Style style = phoneBinding();
    style.titleAtStart = false;
    return style;
}

CodeCountDownRule::CodeCountDownRule(Style style) : m_style(std::move(style))
{ }

QString CodeCountDownRule::title(int value) const
{
    // With zero padding the counter is taken modulo 60 and shown two digits wide, so 59 shows "59"
    // and 5 shows "05". Without padding, 60 shows "60".
    const int shown = m_style.zeroPadded ? value % 60 : value;
    return m_style.format.arg(shown, m_style.zeroPadded ? 2 : 0, 10, QLatin1Char('0'));
}

CodeCountDownRule::State CodeCountDownRule::start()
{
    m_counter = m_style.from;
    m_running = true;
    State state;
    state.background = waitingBackground();
    state.acceptsTouches = false;
    if (m_style.titleAtStart)
        state.title = title(m_counter);
    return state;
}

CodeCountDownRule::State CodeCountDownRule::tick()
{
    State state;
    if (!m_running) {
        state.running = false;
        state.acceptsTouches = true;
        return state;
    }
    // A tick shows the value and then lowers it, so from 59 the ticks show 59 down to 01, and the
    // tick after 01 gives this end state. Once it has ended, a tick gives a stopped state with
    // touches allowed and no title.
    if (m_counter <= 0) {
        m_running = false;
        state.running = false;
        state.title = m_style.endTitle;
        state.acceptsTouches = true;
        state.background = m_style.endBackground;
        return state;
    }
    state.title = title(m_counter);
    state.background = waitingBackground();
    --m_counter;
    return state;
}
