#pragma once

#include "platform/ui/RemoteImageView.h"

#include <QPixmap>
#include <QStringList>

class BannerCarousel;

// What a banner carousel shows: one picture address per banner.
class BannerCarouselDataSource
{
public:
    virtual ~BannerCarouselDataSource() = default;
    virtual QStringList imageURLsForCarousel(BannerCarousel *carousel) = 0;
    virtual RemoteImageView::ContentMode contentModeForImageAtIndex(BannerCarousel *carousel, int index)
    {
        Q_UNUSED(carousel);
        Q_UNUSED(index);
        return RemoteImageView::ContentMode::ScaleToFill;
    }
    // Shown until the banner's picture has loaded.
    virtual QPixmap placeholderImageAtIndex(BannerCarousel *carousel, int index)
    {
        Q_UNUSED(carousel);
        Q_UNUSED(index);
        return QPixmap();
    }
    // Shown when there is no banner at all.
    virtual QPixmap placeholderImageForEmptyCarousel(BannerCarousel *carousel)
    {
        Q_UNUSED(carousel);
        return QPixmap();
    }
};
