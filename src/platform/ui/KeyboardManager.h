#pragma once

#include <QObject>

class QWidget;

// Ends text editing when the user touches anything outside the field being
// edited (a press elsewhere still reaches its target). There is no on-screen
// keyboard here, so keeping the field above one needs nothing.
class KeyboardManager : public QObject
{
    Q_OBJECT
public:
    static KeyboardManager &sharedManager();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool shouldResignOnTouchOutside() const { return m_resignOnTouchOutside; }
    void setShouldResignOnTouchOutside(bool resign);

    // Takes the focus from a text field inside view (or view itself).
    static void endEditing(QWidget *view);
    static bool isTextInput(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardManager() = default;
    void update();

    bool m_enabled = false;
    bool m_resignOnTouchOutside = false;
    bool m_installed = false;
};
