/*
 * Runs the closing of alerts and sheets. Every close goes through leave(), which sets m_dismissed
 * once and then has the subclass forget the overlay, hide it and delete it later.
 * dismissWithClickedButtonIndex then reports the press to the delegate, the callback and the
 * signal, in that order. withdraw() closes with no report.
 */
#include "platform/ui/ButtonOverlay.h"

#include <QPushButton>

void ButtonOverlay::setCallback(std::function<void(int)> callback, QObject *context)
{
    m_callback = std::move(callback);
    m_callbackContext = context;
    // The flag remembers that a context was given. The QPointer alone can't tell a deleted context
    // from no context.
    m_callbackHasContext = context != nullptr;
}

bool ButtonOverlay::leave()
{
    if (m_dismissed)
        return false;
    m_dismissed = true;
    forget();
    hide();
    // The deletion is deferred, so the object survives the reports below and the button click
    // still in progress.
    deleteLater();
    return true;
}

void ButtonOverlay::dismissWithClickedButtonIndex(int index)
{
    if (!leave())
        return;
    notifyDelegate(index);
    // The callback is skipped once its context has been deleted.
    if (m_callback && (!m_callbackHasContext || m_callbackContext))
        m_callback(index);
    emit clickedButtonAtIndex(index);
}

void ButtonOverlay::withdraw()
{
    leave();
}

bool ButtonOverlay::clickButton(int index)
{
    QPushButton *target = button(index);
    // A closed overlay refuses the click.
    if (!target || m_dismissed)
        return false;
    target->click();
    return true;
}

void ButtonOverlay::adoptButton(QPushButton *button, int index)
{
    connect(button, &QPushButton::clicked, this, [this, index] { dismissWithClickedButtonIndex(index); });
    m_buttons.append(button);
}

void ButtonOverlay::clearButtons()
{
    // Deleting the buttons also drops their click connections.
    qDeleteAll(m_buttons);
    m_buttons.clear();
}
