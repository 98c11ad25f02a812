#include "common/CodeCountDown.h"

#include <QEvent>
#include <QKeyEvent>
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
    button->installEventFilter(this);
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

bool CodeCountDown::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as the parent object: while the button is being destroyed it
    // is no longer a QPushButton, and m_button would cast it as one.
    if (watched != parent() || !m_rule.isRunning())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Shortcut:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The keys that press a button; Tab still moves on.
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void CodeCountDown::apply(const CodeCountDownRule::State &state)
{
    if (!m_button)
        return;
    if (!state.title.isEmpty())
        m_button->setText(state.title);
    // Touches and the keys that press it are refused while it counts; the
    // variants that disable the button take the disabled look as well.
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents, !state.acceptsTouches);
    if (m_rule.style().disablesButton)
        m_button->setEnabled(state.acceptsTouches);
    if (state.background.isValid()) {
        m_button->setStyleSheet(m_baseStyleSheet
                                + QStringLiteral("\nQPushButton, QPushButton:disabled { background-color: %1; }")
                                      .arg(state.background.name()));
    }
}
