#pragma once

#include "platform/ui/OverlayView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class ActionSheetDelegate;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A list of choices rising from the bottom of the window. showInView()
// returns at once; the pressed button is reported to the delegate, the
// callback and clickedButtonAtIndex(), and the sheet closes and deletes itself.
// Button indexes: the destructive button (when given) is 0, then the other
// buttons in order, then the cancel button (when given).
class ActionSheet : public OverlayView
{
    Q_OBJECT
public:
    ActionSheet(const QString &title, ActionSheetDelegate *delegate = nullptr,
                const QString &cancelButtonTitle = QString(), const QString &destructiveButtonTitle = QString(),
                const QStringList &otherButtonTitles = {});
    ~ActionSheet() override;

    QString title() const { return m_title; }
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttonTitles.value(index); }
    int cancelButtonIndex() const { return m_cancelIndex; }
    int destructiveButtonIndex() const { return m_destructiveIndex; }
    QPushButton *button(int index) const { return m_buttons.value(index); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Not owned. A delegate that is also a QObject is forgotten when it is deleted.
    void setDelegate(ActionSheetDelegate *delegate);
    ActionSheetDelegate *delegate() const;
    void setCallback(std::function<void(int)> callback, QObject *context = nullptr);

    // Over the window that holds view (the key app window when view is nullptr).
    void showInView(QWidget *view);
    void dismissWithClickedButtonIndex(int index);
    bool clickButton(int index);

    static QList<ActionSheet *> visibleSheets();

signals:
    void clickedButtonAtIndex(int index);

private:
    QString m_title;
    QStringList m_buttonTitles;
    int m_cancelIndex = -1;
    int m_destructiveIndex = -1;
    int m_tag = 0;
    ActionSheetDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateIsObject = false;
    std::function<void(int)> m_callback;
    QPointer<QObject> m_callbackContext;
    bool m_callbackHasContext = false;
    bool m_dismissed = false;
    QList<QPushButton *> m_buttons;
};
