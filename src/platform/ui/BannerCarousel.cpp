/*
 * Shows a data source's banners as pages of a PagingScrollView, with a PageControl over the bottom
 * edge and a separate picture for when there is no banner. reloadData() rebuilds the scroll view
 * and its pages, then restarts the auto-play timer, which calls showNext(). Scroll offsets move
 * the dots and report settled pages to the delegate. An event filter on the scroll view turns a
 * short press and release into a selection.
 */
#include "platform/ui/BannerCarousel.h"

#include "platform/foundation/LaunchGate.h"
#include "platform/ui/BannerCarouselDataSource.h"
#include "platform/ui/BannerCarouselDelegate.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/RemoteImageView.h"

#include <QMouseEvent>
#include <QPointer>

namespace {
// A press that moves less than this is a tap, not a drag.
constexpr int kTapSlop = 8;
constexpr int kPageControlHeight = 20;
}

BannerCarousel::BannerCarousel(QWidget *parent) : QWidget(parent)
{
    m_empty = new RemoteImageView(this);
    m_empty->setObjectName(QStringLiteral("emptyBanner"));
    m_pageControl = new PageControl(this);
    m_pageControl->setObjectName(QStringLiteral("bannerPageControl"));
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &BannerCarousel::showNext);
    // There is no data source yet, so the carousel starts with an empty strip and the empty
    // picture.
    reloadData();
}

BannerCarousel::~BannerCarousel() = default;

void BannerCarousel::setAutoPlayInterval(int msecs)
{
    // A negative interval is clamped to 0, which stops the automatic turning.
    m_intervalMs = std::max(0, msecs);
    restartTimer();
}

int BannerCarousel::currentIndex() const
{
    // Returns 0 before any strip exists.
    return m_scroll ? m_scroll->currentPage() : 0;
}

void BannerCarousel::reloadData()
{
    // A fresh strip each time: the old pictures go with the old strip.
    if (m_scroll)
        m_scroll->deleteLater();
    m_scroll = new PagingScrollView(this);
    m_scroll->setObjectName(QStringLiteral("bannerScrollView"));
    // The filter lets eventFilter spot taps on the strip.
    m_scroll->installEventFilter(this);
    m_images.clear();
    // -1 makes the first settled page get reported, even page 0.
    m_lastReported = -1;

    // The data source is only called for pages when addresses is non-empty, which requires a data
    // source.
    const QStringList addresses = m_dataSource ? m_dataSource->imageURLsForCarousel(this) : QStringList();
    for (int i = 0; i < addresses.size(); ++i) {
        auto *image = new RemoteImageView;
        image->setObjectName(QStringLiteral("banner%1").arg(i));
        image->setContentMode(m_dataSource->contentModeForImageAtIndex(this, i));
        image->setImageWithURL(addresses.at(i), m_dataSource->placeholderImageAtIndex(this, i));
        m_scroll->addPage(image);
        m_images.append(image);
    }
    // The stand-in picture is drawn after a launch's first frame.
    LaunchGate::shared().whenOpen([self = QPointer<BannerCarousel>(this)] {
        if (self)
            self->m_empty->setImage(self->m_dataSource ? self->m_dataSource->placeholderImageForEmptyCarousel(self)
                                                       : QPixmap());
    });
    m_empty->setVisible(m_images.isEmpty());
    m_scroll->setVisible(!m_images.isEmpty());
    m_pageControl->setNumberOfPages(int(m_images.size()));
    m_pageControl->setCurrentPage(0);
    m_pageControl->setVisible(m_images.size() > 1);
    connect(m_scroll, &PagingScrollView::didScroll, this, [this](int offset) {
        // The width is at least 1, so there is no division by zero before the strip is laid out.
        const int w = std::max(1, m_scroll->width());
        // Rounds to the nearest page. With width 375, offset 200 gives (200+187)/375 = 1 and
        // offset 150 gives 0. The delegate only hears of a new page when the offset is an exact
        // multiple of the width.
        const int index = (offset + w / 2) / w;
        m_pageControl->setCurrentPage(index);
        if (index != m_lastReported && offset % w == 0) {
            m_lastReported = index;
            if (m_delegate)
                m_delegate->carouselDidScrollToIndex(this, index);
        }
    });
    layoutChildren();
    m_scroll->show();
    // The strip was created after the dots, so the dots are raised to stay drawn over it.
    m_pageControl->raise();
    restartTimer();
}

void BannerCarousel::showNext()
{
    // With fewer than two banners there is nothing to turn to.
    if (m_images.size() < 2)
        return;
    int next = currentIndex() + 1;
    // After the last banner, a non-continuous carousel stays put, and the timer keeps firing to no
    // effect. A continuous one goes back to 0.
    if (next >= m_images.size()) {
        if (!m_continuous)
            return;
        next = 0;
    }
    scrollToIndex(next, true);
}

void BannerCarousel::scrollToIndex(int index, bool animated)
{
    if (m_images.isEmpty())
        return;
    m_scroll->scrollToPage(index, animated);
    // The dots move at once rather than waiting for the scroll offset.
    m_pageControl->setCurrentPage(index);
}

void BannerCarousel::selectItemAtIndex(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    if (m_delegate)
        m_delegate->carouselDidSelectItemAtIndex(this, index);
}

void BannerCarousel::restartTimer()
{
    m_timer.stop();
    // The timer runs only with a positive interval and at least two banners.
    if (m_intervalMs > 0 && m_images.size() > 1) {
        m_timer.setInterval(m_intervalMs);
        m_timer.start();
    }
}

void BannerCarousel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void BannerCarousel::layoutChildren()
{
    m_empty->setGeometry(rect());
    if (m_scroll)
        m_scroll->setGeometry(rect());
    const int dotsWidth = std::max(m_pageControl->sizeHint().width(), 1);
    // The dots are centred horizontally in a 20-pixel strip at the bottom.
    m_pageControl->setGeometry((width() - dotsWidth) / 2, height() - kPageControlHeight, dotsWidth, kPageControlHeight);
}

bool BannerCarousel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll && !m_images.isEmpty()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressPos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            // A move of 3 right and 4 down (7) is a tap; 5 and 5 (10) is a drag. The timer
            // restarts so the page doesn't turn right after a tap.
            if ((at - m_pressPos).manhattanLength() < kTapSlop) {
                restartTimer();
                selectItemAtIndex(currentIndex());
            }
        }
    }
    // The events are not consumed, so the strip still scrolls.
    return QWidget::eventFilter(watched, event);
}
