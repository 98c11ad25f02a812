#pragma once

#include "platform/foundation/WeakDelegate.h"
#include <QPointer>
#include <QWidget>

class RkDropDownListViewDelegate;
#include "common/SelectableButton.h"

// The two-button bar above a filtered list. It keeps the buttons mutually
// exclusive and reports each tap; the holding screen decides which of the
// panels the bar drops down to show. btn1 has tag 0, btn2 tag 1. Its users
// place it at (0, 0), full width, 42 points high.
class RkDropDownListView : public QWidget
{
    Q_OBJECT
public:
    explicit RkDropDownListView(QWidget *parent = nullptr);

    static int barHeight() { return 42; }

    SelectableButton *btn1() const { return m_btn1; }
    SelectableButton *btn2() const { return m_btn2; }

    // Not owned; a delegate that is also a QObject is forgotten when deleted.
    RkDropDownListViewDelegate *delegate() const;
    void setDelegate(RkDropDownListViewDelegate *delegate);

    // The action of both buttons: flips the tapped one, unselects the other,
    // then tells the delegate.
    void Click(SelectableButton *button);

    // The panels under btn1 and btn2: widgets of the screen, laid out under
    // the bar at the screen's width, each as high as its heightForWidth as
    // far as the screen's foot, again whenever the screen is resized.
    void setPanels(QWidget *first, QWidget *second);
    void layoutPanels();
    // Shows the chosen panel (at most one) over the list, which is dimmed
    // while a panel is open; a tap on the dimmed list closes the panel as
    // its button would.
    void showPanels(bool first, bool second);
    // Both buttons unselected and both panels hidden.
    void closePanels();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void paintEvent(QPaintEvent *event) override;

private:
    SelectableButton *makeButton(const QString &name, int tag);
    void layoutDim();

    QPointer<SelectableButton> m_btn1;
    QPointer<SelectableButton> m_btn2;
    QPointer<QWidget> m_panels[2];
    QPointer<QWidget> m_dim; // over the list, under the open panel
    WeakDelegate<RkDropDownListViewDelegate> m_delegate;
};
