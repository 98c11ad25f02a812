/*
 * Drives a navigation-bar title button that opens a list in a PopoverController. viewDidLoad
 * builds the hidden list and the button, and puts the button on the navigation bar when there is
 * one. setTitleName and setTypeList load the view first, so they can be called before it is shown.
 * A press lends the list to a new pop-over, and either way of closing it clears m_popover and
 * resets m_arrowTransform, which keeps the arrow's flip across icon redraws.
 */
#include "common/PopOverViewController.h"

#include "common/PopOverContentViewController.h"
#include "common/PopoverController.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPushButton>

namespace {
const QSize popOverArrowSize(12, 8);

// Returns the arrow as loaded when it is null or the transform is the identity, otherwise
// transformed.
QPixmap popOverArrowPixmap(const QTransform &transform)
{
    const QPixmap arrow = SvgImage::pixmap(QStringLiteral(":/images/arrow.svg"), popOverArrowSize);
    return transform.isIdentity() || arrow.isNull() ? arrow : arrow.transformed(transform);
}
}

PopOverViewController::PopOverViewController(QWidget *parent) : ViewController(parent)
{ }

PopOverViewController::~PopOverViewController()
{
    // The list goes back to this screen before the pop-over goes, and the
    // title button leaves the bar, which outlives this screen.
    delete m_popover.data();
    delete m_titleButton.data();
}

void PopOverViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_canPressTitle = true;

    // The list stays hidden as this screen's child until a pop-over borrows it.
    m_contentViewController = new PopOverContentViewController(this);
    m_contentViewController->setObjectName(QStringLiteral("contentViewController"));
    m_contentViewController->resize(PopOverContentViewController::preferredContentSize());
    m_contentViewController->setDelegate(this);
    m_contentViewController->hide();

    m_titleButton = new QPushButton;
    m_titleButton->setObjectName(QStringLiteral("TitleButton"));
    m_titleButton->setFlat(true);
    m_titleButton->setFocusPolicy(Qt::NoFocus);
    m_titleButton->setFont(Theme::titleFont());
    Theme::setButtonStyle(m_titleButton, ButtonStyle::Plain, Theme::barTextColor());
    // The arrow sits right of the title.
    m_titleButton->setLayoutDirection(Qt::RightToLeft);
    m_titleButton->setIconSize(popOverArrowSize);
    connect(m_titleButton, &QPushButton::clicked, this, &PopOverViewController::TitleButtonPress);
    if (NavigationController *nav = navigationController()) {
        NavigationBar *bar = nav->navigationBar();
        m_titleButton->setParent(bar);
        // Centres a 160-wide button in the bar: a 400-wide bar gives x = 120.
        m_titleButton->setGeometry((bar->width() - 160) / 2, 0, 160, NavigationBar::barHeight());
        m_titleButton->show();
        m_titleButton->raise();
    } else {
        m_titleButton->setParent(this);
    }
}

void PopOverViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // The bar lays its own title out above other children.
    if (m_titleButton)
        m_titleButton->raise();
}

void PopOverViewController::setTitleName(const QString &title)
{
    loadViewIfNeeded();
    m_myTitle = title;
    m_titleButton->setText(title);
    // Clearing the icon for an empty title also stops setArrowTransform from redrawing the arrow.
    if (!title.isEmpty()) {
        m_titleButton->setIcon(QIcon(popOverArrowPixmap(m_arrowTransform)));
        m_titleButton->setEnabled(true);
    } else {
        m_titleButton->setIcon(QIcon());
        m_titleButton->setEnabled(false);
    }
}

void PopOverViewController::setTypeList(const QStringList &types)
{
    loadViewIfNeeded();
    m_contentViewController->setTypeList(types);
}

void PopOverViewController::TitleButtonPress()
{
    loadViewIfNeeded();
    // A press while a pop-over is open opens no second one, yet the arrow below is flipped even
    // when pressing is off.
    if (m_canPressTitle && !m_popover) {
        m_popover = new PopoverController(m_contentViewController);
        m_popover->setPopoverContentSize(PopOverContentViewController::preferredContentSize());
        connect(m_popover, &PopoverController::didDismiss, this,
                &PopOverViewController::popoverControllerDidDismissPopover);
        m_popover->presentPopoverFromRect(m_titleButton->rect(), m_titleButton, true);
    }
    setArrowTransform(QTransform().scale(1, -1));
}

void PopOverViewController::dismissPopoverAnimated(bool animated)
{
    if (m_popover)
        m_popover->dismissPopoverAnimated(animated);
    // The pop-over closes without emitting didDismiss and only schedules its deletion, so the
    // pointer and arrow are reset here.
    m_popover = nullptr;
    setArrowTransform(QTransform());
}

void PopOverViewController::popoverControllerDidDismissPopover()
{
    // Reached through didDismiss after a touch outside the panel; the list has already been given
    // back.
    m_popover = nullptr;
    setArrowTransform(QTransform());
}

void PopOverViewController::setArrowTransform(const QTransform &transform)
{
    m_arrowTransform = transform;
    // Only a shown arrow is redrawn; a hidden one keeps no picture.
    if (m_titleButton && !m_titleButton->icon().isNull())
        m_titleButton->setIcon(QIcon(popOverArrowPixmap(transform)));
}
