#pragma once

#include "common/TabStrip.h"
#include "platform/foundation/WeakDelegate.h"

#include <QList>
#include <QStringList>

class SelectableButton;
class TopButtonsViewClickDelegate;

// A scrollable row of equal-width title buttons used as tabs, on the tab
// strip without its mark. A tap while any button is selected clears the
// selection; a tap while none is selected selects the tapped one. The
// delegate hears of every tap.
class TopButtonsView : public TabStrip
{
    Q_OBJECT
public:
    explicit TopButtonsView(const QRect &frame, QWidget *parent = nullptr);

    void configWithItemTitles(const QStringList &titles, float itemWidth);
    void click(SelectableButton *button);
    void clearAllButtonsSelectedState();
    // Every button whose title is oldTitle gets newTitle.
    void changeWithNewTitle(const QString &newTitle, const QString &oldTitle);

    QScrollArea *scrollView() { return this; }

    // Not owned; a delegate that is also a QObject is forgotten when deleted.
    TopButtonsViewClickDelegate *delegate() const;
    void setDelegate(TopButtonsViewClickDelegate *delegate);

private:
    QWidget *m_bottomLine = nullptr;
    WeakDelegate<TopButtonsViewClickDelegate> m_delegate;
};
