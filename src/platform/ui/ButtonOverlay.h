#pragma once

#include "platform/ui/OverlayView.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QPushButton;

// An overlay that offers buttons and closes on the first one pressed: the
// shared part of alerts and action sheets. The press is reported to the
// subclass's delegate, then the callback, then clickedButtonAtIndex(), and the
// overlay deletes itself.
class ButtonOverlay : public OverlayView
{
    Q_OBJECT
public:
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttonTitles.value(index); }
    int cancelButtonIndex() const { return m_cancelIndex; }
    QPushButton *button(int index) const { return m_buttons.value(index); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Run with the button index; with a context it runs only while the context lives.
    void setCallback(std::function<void(int)> callback, QObject *context = nullptr);

    // Closes as if button index had been pressed, buttons or not.
    void dismissWithClickedButtonIndex(int index);
    // Closes without a press, telling nobody: what it asked about went.
    void withdraw();
    // Presses button index; false when there is no such button or it is closed.
    bool clickButton(int index);

    bool isDismissed() const { return m_dismissed; }

signals:
    void clickedButtonAtIndex(int index);

protected:
    explicit ButtonOverlay(QWidget *parent = nullptr) : OverlayView(parent) { }

    // The press goes to the subclass's own delegate interface.
    virtual void notifyDelegate(int index) = 0;
    // Leaves the subclass's list of overlays on screen.
    virtual void forget() = 0;
    // Makes the button for index answer a press.
    void adoptButton(QPushButton *button, int index);
    void clearButtons();

    QStringList m_buttonTitles;
    int m_cancelIndex = -1;

private:
    // Closes and goes; false when it had gone already.
    bool leave();

    QList<QPushButton *> m_buttons;
    int m_tag = 0;
    std::function<void(int)> m_callback;
    QPointer<QObject> m_callbackContext;
    bool m_callbackHasContext = false;
    bool m_dismissed = false;
};
