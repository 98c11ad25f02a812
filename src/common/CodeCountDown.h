#pragma once

#include "common/CodeCountDownRule.h"
#include "platform/foundation/ClockTicker.h"

#include <QObject>
#include <QPointer>

#include <QPushButton>

// Runs a code count-down on its button, a second a tick on the app clock. It
// belongs to the button: it outlives the screen's other state as the button
// does, and goes with it. While it runs the button takes no input at all
// (mouse, keys, shortcuts), so a second count-down cannot start on it.
class CodeCountDown : public QObject
{
    Q_OBJECT
public:
    // The count-down already running on the button when there is one.
    static CodeCountDown *start(QPushButton *button, const CodeCountDownRule::Style &style);
    static CodeCountDown *running(QPushButton *button);

    bool isRunning() const { return m_rule.isRunning(); }

signals:
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CodeCountDown(QPushButton *button, const CodeCountDownRule::Style &style);
    void apply(const CodeCountDownRule::State &state);

    QPointer<QPushButton> m_button;
    CodeCountDownRule m_rule;
    ClockTicker m_ticker;
    QString m_baseStyleSheet;
};
