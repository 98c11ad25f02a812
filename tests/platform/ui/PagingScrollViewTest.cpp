/*
 * Checks a horizontal pager whose pages each take the view's full width, and its dot indicator.
 * The current page follows the content offset, which is clamped to the pages. A drag turns a page
 * only past a threshold and then settles on a page boundary. The dots keep their current page
 * within their page count.
 */
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Pages
{
    explicit Pages(int count)
    {
        for (int i = 0; i < count; ++i)
            view.addPage(new QWidget);
        // The 375 width is the page width the tests divide by, so page n starts at offset n*375.
        view.resize(375, 667);
        view.show();
    }
    PagingScrollView view;
};

TEST(PagingScrollView, CurrentPageIsTheOffsetOverTheWidthTruncated)
{
    Pages pages(3);
    struct Case
    {
        int offset;
        int expectedOffset;
        int page;
    };
    // Offsets clamp to 0..750, where 750 is the start of the last of three pages. For example,
    // 2000 clamps to 750, which is page 2, and that page's left edge then sits at 2*375-750 = 0.
    const Case cases[] = {{0, 0, 0},     {187, 187, 0}, {374, 374, 0},  {375, 375, 1},
                          {749, 749, 1}, {750, 750, 2}, {2000, 750, 2}, {-40, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        pages.view.setContentOffset(c.offset);
        EXPECT_EQ(pages.view.contentOffset(), c.expectedOffset);
        EXPECT_EQ(pages.view.currentPage(), c.page);
        EXPECT_EQ(pages.view.page(c.page)->mapTo(&pages.view, QPoint(0, 0)).x(), c.page * 375 - c.expectedOffset);
    }
}

TEST(PagingScrollView, DragTurnsAPageOnlyPastAFifthOfItsWidth)
{
    Pages pages(3);
    QSignalSpy scrolled(&pages.view, &PagingScrollView::didScroll);
    auto drag = [&](int dx) {
        const QPoint start(200, 300);
        QTest::mousePress(&pages.view, Qt::LeftButton, {}, start);
        QTest::mouseMove(&pages.view, start + QPoint(dx, 0));
        QTest::mouseRelease(&pages.view, Qt::LeftButton, {}, start + QPoint(dx, 0));
        // Each drag returns only once the view has settled on a multiple of 375.
        QTRY_VERIFY_WITH_TIMEOUT(pages.view.contentOffset() % 375 == 0, 2000);
    };
    // 50 px is under a fifth of 375 (75), so the view snaps back to page 0. 120 px is past it and
    // turns to page 1.
    drag(-50);
    EXPECT_EQ(pages.view.currentPage(), 0);
    drag(-120);
    EXPECT_EQ(pages.view.currentPage(), 1);
    EXPECT_GT(scrolled.count(), 0);
    drag(-120);
    drag(-120);
    EXPECT_EQ(pages.view.currentPage(), 2) << "no page past the last";
    drag(120);
    EXPECT_EQ(pages.view.currentPage(), 1);
}

TEST(PageControl, CurrentPageStaysWithinThePages)
{
    PageControl dots;
    dots.setNumberOfPages(3);
    dots.setCurrentPage(2);
    EXPECT_EQ(dots.currentPage(), 2);
    // 5 lies past the last page and leaves page 2. -1 clamps to 0. Shrinking to two pages pulls
    // page 2 down to 1.
    dots.setCurrentPage(5);
    EXPECT_EQ(dots.currentPage(), 2);
    dots.setCurrentPage(-1);
    EXPECT_EQ(dots.currentPage(), 0);
    dots.setCurrentPage(2);
    dots.setNumberOfPages(2);
    EXPECT_EQ(dots.currentPage(), 1);
}

} // namespace
