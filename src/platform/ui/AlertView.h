#pragma once

#include "platform/ui/OverlayView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class AlertViewDelegate;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A message box over the app window. show() returns at once; the button the
// user presses is reported to the delegate, the callback and
// clickedButtonAtIndex(), and the alert closes and deletes itself.
// Button indexes: the cancel button (when given) is 0, the others follow.
class AlertView : public OverlayView
{
    Q_OBJECT
public:
    AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate = nullptr,
              const QString &cancelButtonTitle = QString(), const QStringList &otherButtonTitles = {});
    ~AlertView() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    int addButtonWithTitle(const QString &title);
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttonTitles.value(index); }
    int cancelButtonIndex() const { return m_cancelIndex; }
    QPushButton *button(int index) const { return m_buttons.value(index); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Not owned. A delegate that is also a QObject is forgotten when it is deleted.
    void setDelegate(AlertViewDelegate *delegate);
    AlertViewDelegate *delegate() const;
    // Run with the button index; with a context it runs only while the context lives.
    void setCallback(std::function<void(int)> callback, QObject *context = nullptr);

    // Over the key app window (else the active window).
    void show();
    // Closes the alert as if button index had been pressed, buttons or not.
    void dismissWithClickedButtonIndex(int index);
    // Presses button index; false when there is no such button.
    bool clickButton(int index);

    // Alerts on screen, oldest first.
    static QList<AlertView *> visibleAlerts();

signals:
    void clickedButtonAtIndex(int index);

private:
    void rebuildButtons();

    QString m_title;
    QString m_message;
    QStringList m_buttonTitles;
    int m_cancelIndex = -1;
    int m_tag = 0;
    AlertViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateIsObject = false;
    std::function<void(int)> m_callback;
    QPointer<QObject> m_callbackContext;
    bool m_callbackHasContext = false;
    bool m_dismissed = false;

    QWidget *m_box;
    QLabel *m_titleLabel;
    QLabel *m_messageLabel;
    QWidget *m_buttonRow;
    QList<QPushButton *> m_buttons;
};
