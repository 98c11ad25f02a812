#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class BannerCarouselDataSource;
class BannerCarouselDelegate;
class PageControl;
class PagingScrollView;
class RemoteImageView;

// Banners side by side, one at a time, with a page indicator; turns to the
// next banner on its own every few seconds and, when continuous, comes back
// to the first after the last. A tap on a banner tells the delegate.
class BannerCarousel : public QWidget
{
    Q_OBJECT
public:
    explicit BannerCarousel(QWidget *parent = nullptr);
    ~BannerCarousel() override;

    // Neither is owned.
    void setDataSource(BannerCarouselDataSource *dataSource) { m_dataSource = dataSource; }
    void setDelegate(BannerCarouselDelegate *delegate) { m_delegate = delegate; }

    bool isContinuous() const { return m_continuous; }
    void setContinuous(bool continuous) { m_continuous = continuous; }
    // 0 stops the automatic turning.
    int autoPlayIntervalMs() const { return m_intervalMs; }
    void setAutoPlayInterval(int msecs);

    // Asks the data source again and shows the first banner.
    void reloadData();

    int itemCount() const { return int(m_images.size()); }
    int currentIndex() const;
    // The banner pictures, in order; empty when there is none.
    RemoteImageView *imageViewAtIndex(int index) const { return m_images.value(index); }
    // The picture shown when there is no banner.
    RemoteImageView *emptyImageView() const { return m_empty; }
    PageControl *pageControl() const { return m_pageControl; }
    PagingScrollView *scrollView() const { return m_scroll; }

    // Turns to the next banner, as the timer does.
    void showNext();
    void scrollToIndex(int index, bool animated = true);
    // Acts as a tap on banner index.
    void selectItemAtIndex(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutChildren();
    void restartTimer();

    BannerCarouselDataSource *m_dataSource = nullptr;
    BannerCarouselDelegate *m_delegate = nullptr;
    bool m_continuous = true;
    int m_intervalMs = 5000;
    QTimer m_timer;
    PagingScrollView *m_scroll = nullptr;
    PageControl *m_pageControl = nullptr;
    RemoteImageView *m_empty = nullptr;
    QList<RemoteImageView *> m_images;
    int m_lastReported = -1;
    QPoint m_pressPos;
};
