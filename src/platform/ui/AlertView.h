#pragma once

#include "platform/ui/ButtonOverlay.h"
#include "platform/foundation/WeakDelegate.h"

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
class AlertView : public ButtonOverlay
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

    // Not owned. A delegate that is also a QObject is forgotten when it is deleted.
    void setDelegate(AlertViewDelegate *delegate);
    AlertViewDelegate *delegate() const;

    // Over the key app window (else the active window).
    void show();

    // Alerts on screen, oldest first.
    static QList<AlertView *> visibleAlerts();

protected:
    void notifyDelegate(int index) override;
    void forget() override;

private:
    void rebuildButtons();

    QString m_title;
    QString m_message;
    WeakDelegate<AlertViewDelegate> m_delegate;

    QWidget *m_box;
    QLabel *m_titleLabel;
    QLabel *m_messageLabel;
    QWidget *m_buttonRow;
};
