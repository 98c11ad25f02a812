#pragma once

#include <QtGlobal>

class BannerCarousel;

// Told what the user does with a banner carousel.
class BannerCarouselDelegate
{
public:
    virtual ~BannerCarouselDelegate() = default;
    virtual void carouselDidSelectItemAtIndex(BannerCarousel *carousel, int index) = 0;
    virtual void carouselDidScrollToIndex(BannerCarousel *carousel, int index)
    {
        Q_UNUSED(carousel);
        Q_UNUSED(index);
    }
};
