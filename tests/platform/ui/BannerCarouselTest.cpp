/*
 * Checks the banner carousel against a test double that is both its data source and its delegate.
 * Reloading picks between the empty picture and one placeholder per banner, and the page dots show
 * only for more than one banner. Auto-play steps one page at a time and wraps, and a tap reports
 * the tapped index.
 */
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/BannerCarouselDataSource.h"
#include "platform/ui/BannerCarouselDelegate.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/RemoteImageView.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Serves the list in addresses as image URLs and records every selected index in taps, in order.
class Banners : public BannerCarouselDataSource, public BannerCarouselDelegate
{
public:
    QStringList addresses;
    QList<int> taps;

    QStringList imageURLsForCarousel(BannerCarousel *) override { return addresses; }
    QPixmap placeholderImageAtIndex(BannerCarousel *, int) override { return pixmap(Qt::gray); }
    QPixmap placeholderImageForEmptyCarousel(BannerCarousel *) override { return pixmap(Qt::darkGray); }
    void carouselDidSelectItemAtIndex(BannerCarousel *, int index) override { taps << index; }

    // A solid 3×3 fill, so reading pixel (0, 0) tells the gray banner placeholders from the dark
    // gray empty picture.
    static QPixmap pixmap(Qt::GlobalColor color)
    {
        QPixmap out(3, 3);
        out.fill(color);
        return out;
    }
};

} // namespace

TEST(BannerCarouselTest, ShowsBannersOrTheEmptyPicture)
{
    TestEnvironment env;
    Banners banners;
    BannerCarousel carousel;
    carousel.resize(375, 142);
    carousel.setDataSource(&banners);
    carousel.setDelegate(&banners);
    carousel.show();

    carousel.reloadData();
    // With no addresses yet there are zero items and only the empty picture is visible.
    EXPECT_EQ(carousel.itemCount(), 0);
    EXPECT_TRUE(carousel.emptyImageView()->isVisibleTo(&carousel));
    EXPECT_EQ(carousel.emptyImageView()->image().toImage().pixelColor(0, 0), QColor(Qt::darkGray));

    banners.addresses = {"", "", ""}; // no picture: each banner shows its placeholder
    carousel.reloadData();
    EXPECT_EQ(carousel.itemCount(), 3);
    EXPECT_FALSE(carousel.emptyImageView()->isVisibleTo(&carousel));
    EXPECT_EQ(carousel.imageViewAtIndex(2)->image().toImage().pixelColor(0, 0), QColor(Qt::gray));
    EXPECT_EQ(carousel.pageControl()->numberOfPages(), 3);
    EXPECT_TRUE(carousel.pageControl()->isVisibleTo(&carousel));

    banners.addresses = {""};
    carousel.reloadData();
    EXPECT_FALSE(carousel.pageControl()->isVisibleTo(&carousel)); // one banner: no dots
}

TEST(BannerCarouselTest, TurnsOnItsOwnAndComesBackToTheFirst)
{
    TestEnvironment env;
    Banners banners;
    banners.addresses = {"", "", ""};
    BannerCarousel carousel;
    carousel.resize(300, 100);
    carousel.setDataSource(&banners);
    carousel.setAutoPlayInterval(350);
    carousel.reloadData();
    carousel.show();

    PagingScrollView *strip = carousel.scrollView();
    // Each page is the carousel's 300-pixel width, so index 1 sits at offset 300 and index 2 at
    // 600; with a 350 ms interval each step should come well inside the 3 s wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->contentOffset() == 300; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->contentOffset() == 600; }, 3000));
    // After the last banner comes the first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->contentOffset() == 0; }, 3000));

    carousel.setContinuous(false);
    carousel.setAutoPlayInterval(0);
    // Jumps straight to the last index without animation before asking for the next one.
    carousel.scrollToIndex(2, false);
    carousel.showNext();
    EXPECT_EQ(carousel.currentIndex(), 2); // not continuous: stays on the last
}

TEST(BannerCarouselTest, TapTellsTheDelegateWhichBanner)
{
    TestEnvironment env;
    Banners banners;
    banners.addresses = {"", ""};
    BannerCarousel carousel;
    carousel.resize(300, 100);
    carousel.setDataSource(&banners);
    carousel.setDelegate(&banners);
    carousel.setAutoPlayInterval(0);
    carousel.reloadData();
    carousel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&carousel));

    // (50, 50) lies inside a 300×100 banner; the second banner is scrolled into place without
    // animation before it is clicked.
    QTest::mouseClick(carousel.imageViewAtIndex(0), Qt::LeftButton, {}, QPoint(50, 50));
    carousel.scrollToIndex(1, false);
    QTest::mouseClick(carousel.imageViewAtIndex(1), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(banners.taps, (QList<int>{0, 1}));
}
