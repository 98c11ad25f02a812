#pragma once

#include "platform/ui/ButtonOverlay.h"
#include "platform/foundation/WeakDelegate.h"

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
class ActionSheet : public ButtonOverlay
{
    Q_OBJECT
public:
    ActionSheet(const QString &title, ActionSheetDelegate *delegate = nullptr,
                const QString &cancelButtonTitle = QString(), const QString &destructiveButtonTitle = QString(),
                const QStringList &otherButtonTitles = {});
    ~ActionSheet() override;

    QString title() const { return m_title; }
    int destructiveButtonIndex() const { return m_destructiveIndex; }

    // Not owned. A delegate that is also a QObject is forgotten when it is deleted.
    void setDelegate(ActionSheetDelegate *delegate);
    ActionSheetDelegate *delegate() const;

    // Over the window that holds view (the key app window when view is nullptr).
    void showInView(QWidget *view);

    static QList<ActionSheet *> visibleSheets();

protected:
    void notifyDelegate(int index) override;
    void forget() override;

private:
    QString m_title;
    int m_destructiveIndex = -1;
    WeakDelegate<ActionSheetDelegate> m_delegate;
};
