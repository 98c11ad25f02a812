#pragma once

#include "platform/foundation/WeakDelegate.h"
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QScrollArea;
class SelectableButton;
class TopButtonsViewClickDelegate;

// A scrollable row of equal-width title buttons used as tabs. A tap while
// any button is selected clears the selection; a tap while none is selected
// selects the tapped one. The delegate hears of every tap.
class TopButtonsView : public QWidget
{
    Q_OBJECT
public:
    explicit TopButtonsView(const QRect &frame, QWidget *parent = nullptr);

    void configWithItemTitles(const QStringList &titles, float itemWidth);
    void click(SelectableButton *button);
    void clearAllButtonsSelectedState();
    // Every button whose title is oldTitle gets newTitle.
    void changeWithNewTitle(const QString &newTitle, const QString &oldTitle);

    QList<SelectableButton *> buttons() const;
    QScrollArea *scrollView() const { return m_scrollView; }

    // Not owned; a delegate that is also a QObject is forgotten when deleted.
    TopButtonsViewClickDelegate *delegate() const;
    void setDelegate(TopButtonsViewClickDelegate *delegate);

private:
    QList<QPointer<SelectableButton>> m_buttons;
    QScrollArea *m_scrollView = nullptr;
    WeakDelegate<TopButtonsViewClickDelegate> m_delegate;
};
