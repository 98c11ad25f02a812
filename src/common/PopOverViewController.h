#pragma once

#include "common/PopOverDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QTransform>

#include "common/PopOverContentViewController.h"
#include "common/PopoverController.h"
#include <QPushButton>

// A screen whose navigation-bar title is a button with a small arrow that
// drops down a short list in a pop-over. The arrow points up while the list
// is open. A user of the class sets the title button's frame and the list's
// delegate (contentViewController()->setDelegate) to hear the choice.
class PopOverViewController : public ViewController, public PopOverDelegate
{
    Q_OBJECT
public:
    explicit PopOverViewController(QWidget *parent = nullptr);
    ~PopOverViewController() override;

    PopOverContentViewController *contentViewController() const { return m_contentViewController; }
    QPushButton *TitleButton() const { return m_titleButton; }
    QString myTitle() const { return m_myTitle; }
    QSizeF arrowSize() const { return m_arrowSize; }
    void setArrowSize(const QSizeF &size) { m_arrowSize = size; }
    bool CanPressTitle() const { return m_canPressTitle; }
    void setCanPressTitle(bool can) { m_canPressTitle = can; }
    // The pop-over while it is shown.
    PopoverController *popoverController() const { return m_popover; }

    // With a text the button shows it and the arrow and can be pressed;
    // without, it is disabled and shows no arrow.
    void setTitleName(const QString &title);
    void setTypeList(const QStringList &types);
    void TitleButtonPress();
    void dismissPopoverAnimated(bool animated);

    // Identity while closed; flipped vertically while the list is open
    // (or the title was pressed while pressing is off).
    QTransform titleImageTransform() const { return m_arrowTransform; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void popoverControllerDidDismissPopover();
    void setArrowTransform(const QTransform &transform);

    QPointer<PopOverContentViewController> m_contentViewController;
    QPointer<QPushButton> m_titleButton;
    QPointer<PopoverController> m_popover;
    QString m_myTitle;
    QSizeF m_arrowSize;
    bool m_canPressTitle = false;
    QTransform m_arrowTransform;
};
