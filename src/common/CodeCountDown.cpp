#include "common/CodeCountDown.h"

#include <QPushButton>

CodeCountDown *CodeCountDown::running(QPushButton *button)
{
    if (!button)
        return nullptr;
    for (CodeCountDown *countDown : button->findChildren<CodeCountDown *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (countDown->isRunning())
            return countDown;
    }
    return nullptr;
}

CodeCountDown *CodeCountDown::start(QPushButton *button, const CodeCountDownRule::Style &style)
{
    if (!button)
        return nullptr;
    if (CodeCountDown *existing = running(button))
        return existing;
    auto *countDown = new CodeCountDown(button, style);
    countDown->apply(countDown->m_rule.start());
    countDown->m_ticker.start(1000, style.fireAtOnce);
    return countDown;
}

CodeCountDown::CodeCountDown(QPushButton *button, const CodeCountDownRule::Style &style)
    : QObject(button), m_button(button), m_rule(style), m_baseStyleSheet(button->styleSheet())
{
    connect(&m_ticker, &ClockTicker::tick, this, [this] {
        const CodeCountDownRule::State state = m_rule.tick();
        apply(state);
        if (!state.running) {
            m_ticker.stop();
            emit finished();
            deleteLater();
        }
    });
}

void CodeCountDown::apply(const CodeCountDownRule::State &state)
{
    if (!m_button)
        return;
    if (!state.title.isEmpty())
        m_button->setText(state.title);
    // Only touches are switched off: the button keeps its enabled look.
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents, !state.acceptsTouches);
    if (state.background.isValid()) {
        m_button->setStyleSheet(m_baseStyleSheet
                                + QStringLiteral("\nQPushButton { background-color: %1; }").arg(state.background.name()));
    }
}
