/*
 * Builds a full-window paged guide of three pictures, fades it in over the key window, and slides
 * it off to the left when either button is pressed. A single shared instance, held by a QPointer,
 * is made and loaded on first use; show() rewinds it to the first page before fading it in.
 * Pressing skip or enter marks the guide as left for the current short version in user defaults,
 * and wasLeft() reads that mark back. The m_animating flag makes showGuide and hideGuide ignore
 * calls while a fade or slide is running.
 */
#include "app/GvGuideViewController.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
QPointer<GvGuideViewController> &sharedInstance()
{
    static QPointer<GvGuideViewController> instance;
    return instance;
}
}

GvGuideViewController::GvGuideViewController() : BaseViewController(PersonData::None)
{
    setObjectName(QStringLiteral("GvGuideViewController"));
}

GvGuideViewController *GvGuideViewController::sharedGuide()
{
    // Main thread only, like every screen; the pointer clears when its window deletes it.
    QPointer<GvGuideViewController> &instance = sharedInstance();
    if (!instance) {
        instance = new GvGuideViewController;
        // Loading the view now creates m_pageScroll and m_pageControl, which show() uses straight
        // after this call.
        instance->loadViewIfNeeded();
    }
    return instance;
}

QWidget *GvGuideViewController::mainWindow()
{
    // The app delegate makes its window the key one before it shows the guide.
    return AppWindow::keyWindow();
}

void GvGuideViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    const QWidget *window = mainWindow();
    const QSize screen = window ? window->size() : AppWindow::phoneSize();
    resize(screen);
    // Only a height of exactly 480 picks the -480 pictures; any other height, such as 600, takes
    // the -568 set.
    const bool shortScreen = screen.height() == 480;
    const QString suffix = shortScreen ? QStringLiteral("-480") : QStringLiteral("-568");
    // On a 480-high screen these are loading1-480 to loading3-480, read as
    // :/images/loading1-480.svg and so on.
    m_pictures = {QStringLiteral("loading1") + suffix, QStringLiteral("loading2") + suffix,
                  QStringLiteral("loading3") + suffix};

    m_pageScroll = new PagingScrollView(this);
    m_pageScroll->setObjectName(QStringLiteral("pageScroll"));
    m_pageScroll->setGeometry(0, 0, screen.width(), screen.height());
    connect(m_pageScroll, &PagingScrollView::didScroll, this, &GvGuideViewController::scrollViewDidScroll);

    for (int i = 0; i < m_pictures.size(); ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->resize(screen);
        QLabel *image = new PlainLabel(page);
        image->setObjectName(QStringLiteral("image%1").arg(i));
        image->setGeometry(0, 0, screen.width(), screen.height());
        image->setScaledContents(true);
        image->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/%1.svg").arg(m_pictures.at(i)), screen));
        // Every page but the last gets a skip button and the last gets the enter button; both end
        // the guide through pressEnterButton.
        if (i + 1 < m_pictures.size())
            makeSkipButton(page);
        else
            makeEnterButton(page, shortScreen);
        m_pageScroll->addPage(page);
    }

    m_pageControl = new PageControl(this);
    m_pageControl->setObjectName(QStringLiteral("pageControl"));
    m_pageControl->setNumberOfPages(int(m_pictures.size()));
    const int dotsHeight = m_pageControl->sizeHint().height();
    // The dots are 150 wide and centred, with their middle 30 above the bottom; on a 320x568
    // window with dots 20 high, x is 85 and y is 568-30-10 = 528.
    m_pageControl->setGeometry((screen.width() - 150) / 2, screen.height() - 30 - dotsHeight / 2, 150, dotsHeight);
}

QPushButton *GvGuideViewController::makeSkipButton(QWidget *page)
{
    auto *skip = new QPushButton(QStringLiteral("跳过"), page);
    skip->setObjectName(QStringLiteral("skipButton"));
    skip->setFlat(true);
    skip->setCursor(Qt::PointingHandCursor);
    Theme::setButtonStyle(skip, ButtonStyle::Plain, Qt::white);
    const QSize text = QFontMetrics(skip->font()).size(Qt::TextSingleLine, skip->text());
    // Placed 50 from the right edge and 45 from the bottom, and sized to the text plus 4; on a
    // 320-wide page it starts at x 270.
    skip->setGeometry(page->width() - 50, page->height() - 45, text.width() + 4, text.height() + 4);
    connect(skip, &QPushButton::clicked, this, &GvGuideViewController::pressEnterButton);
    return skip;
}

QPushButton *GvGuideViewController::makeEnterButton(QWidget *page, bool shortScreen)
{
    auto *enter = new QPushButton(QStringLiteral("立即体验"), page);
    enter->setObjectName(QStringLiteral("enterButton"));
    enter->setCursor(Qt::PointingHandCursor);
    // Short screens get a 25-high button with body text; all others get 40 with the screen-title
    // style.
    const int height = shortScreen ? 25 : 40;
    Theme::setButtonStyle(enter, ButtonStyle::Outline, shortScreen ? TextStyle::Body : TextStyle::ScreenTitle,
                          Theme::alertAccentColor());
    // Its centre lies 30 points plus its own height above the bottom.
    const int centreY = page->height() - (height + 30);
    // On a 568-high page the 40-high button centres at 568-70 = 498, so its top is at 478.
    enter->setGeometry((page->width() - 150) / 2, centreY - height / 2, 150, height);
    connect(enter, &QPushButton::clicked, this, &GvGuideViewController::pressEnterButton);
    return enter;
}

bool GvGuideViewController::isOnScreen() const
{
    // Attached to a parent and visible; hideGuide drops the parent, so a guide that has slid away
    // counts as off screen.
    return parentWidget() && isVisible();
}

void GvGuideViewController::show()
{
    GvGuideViewController *guide = sharedGuide();
    // Rewinds to the first picture without animation, so a repeat showing starts from the
    // beginning.
    guide->m_pageScroll->scrollToPage(0, false);
    guide->showGuide();
}

void GvGuideViewController::hide()
{
    sharedGuide()->hideGuide();
}

void GvGuideViewController::showGuide()
{
    // A running animation or a guide already on screen turns the call into a no-op; nothing is
    // queued for later.
    if (m_animating || isOnScreen())
        return;
    QWidget *window = mainWindow();
    if (!window)
        return;
    // Reparenting makes the guide a child of the window that covers its whole rect and is raised
    // above the root view.
    setParent(window);
    setGeometry(window->rect());
    QWidget::show();
    raise();

    m_animating = true;
    auto *fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(animationMs());
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, fade,
            [fade](const QVariant &v) { fade->setOpacity(v.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // Removing the effect also deletes it, so painting after the fade no longer passes through
        // an opacity effect.
        setGraphicsEffect(nullptr);
        m_animating = false;
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void GvGuideViewController::hideGuide()
{
    if (m_animating || !isOnScreen())
        return;
    m_animating = true;
    // Slides from the current x to minus the parent's width, so the guide ends just past the left
    // edge; a 320-wide window goes from 0 to -320.
    const int width = parentWidget()->width();
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(animationMs());
    animation->setStartValue(x());
    animation->setEndValue(-width);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { move(v.toInt(), 0); });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        QWidget::hide();
        // Detaching makes isOnScreen false, so a later showGuide can attach it again; the widget
        // is not deleted here.
        setParent(nullptr);
        m_animating = false;
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool GvGuideViewController::wasLeft()
{
    // The flag is keyed by the short version string, so each new version reads false until its
    // guide is left.
    return UserDefaultsUtils::boolValueWithKey(BundleInfo::shortVersion());
}

void GvGuideViewController::pressEnterButton()
{
    hideGuide();
    // Saved even when hideGuide returns early because an animation is running, and saved before
    // the slide ends.
    UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
}

void GvGuideViewController::scrollViewDidScroll()
{
    const int width = m_pageScroll->width();
    // Integer division gives the page whose left edge has been passed: offset 479 with width 320
    // gives page 1; the width check avoids dividing by zero.
    if (width > 0)
        m_pageControl->setCurrentPage(m_pageScroll->contentOffset() / width);
}
