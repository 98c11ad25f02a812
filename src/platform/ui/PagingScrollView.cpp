/*
 * Lays pages side by side on one content widget as wide as all of them, and scrolls by moving that
 * widget left by the offset. Drags move the offset directly; on release the view snaps, animated,
 * to the starting page or a neighbour, and a resize keeps the same page in view. Drags, snaps and
 * the animation all go through setContentOffset, which clamps the offset and emits didScroll.
 */
#include "platform/ui/PagingScrollView.h"

#include <QMouseEvent>
#include <algorithm>

namespace {
// A drag past this share of a page turns the page.
constexpr double kTurnShare = 0.2;
}

PagingScrollView::PagingScrollView(QWidget *parent) : QWidget(parent), m_content(new QWidget(this))
{
    m_animation.setDuration(250);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // The animation only feeds values to setContentOffset, so clamping and didScroll apply to
    // animated scrolls too.
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setContentOffset(value.toInt()); });
}

void PagingScrollView::addPage(QWidget *page)
{
    if (!page)
        return;
    page->setParent(m_content);
    m_pages.append(page);
    layoutPages();
    page->show();
}

void PagingScrollView::layoutPages()
{
    // Pages are held by QPointer; deleted pages are dropped here, which shifts later pages left.
    m_pages.removeAll(nullptr);
    const QSize pageSize = size();
    // At least one page wide, so the content keeps the view's size even with no pages.
    m_content->setGeometry(-m_offset, 0, pageSize.width() * std::max(1, pageCount()), pageSize.height());
    for (int i = 0; i < pageCount(); ++i)
        m_pages.at(i)->setGeometry(i * pageSize.width(), 0, pageSize.width(), pageSize.height());
}

void PagingScrollView::setContentOffset(int x)
{
    // The largest offset is the last page's start: 3 pages of width 300 give 600, and no pages
    // give 0.
    const int limit = std::max(0, contentWidth() - width());
    const int clamped = std::clamp(x, 0, limit);
    if (clamped == m_offset)
        return;
    m_offset = clamped;
    m_content->move(-m_offset, 0);
    emit didScroll(m_offset);
}

int PagingScrollView::currentPage() const
{
    // Mid-drag the page is truncated: offset 450 at width 300 is page 1.
    return width() > 0 ? m_offset / width() : 0;
}

void PagingScrollView::scrollToPage(int index, bool animated)
{
    m_animation.stop();
    // The index is clamped to existing pages: index 5 of 3 pages at width 300 targets 600.
    const int target = std::clamp(index, 0, std::max(0, pageCount() - 1)) * width();
    if (!animated || target == m_offset) {
        setContentOffset(target);
        return;
    }
    m_animation.setStartValue(m_offset);
    m_animation.setEndValue(target);
    m_animation.start();
}

void PagingScrollView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Stay on the page that was shown.
    const int page = event->oldSize().width() > 0 ? m_offset / event->oldSize().width() : 0;
    // Set directly, without clamping or didScroll; layoutPages moves the content to it.
    m_offset = page * width();
    layoutPages();
}

void PagingScrollView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || width() <= 0)
        return;
    m_animation.stop();
    m_dragging = true;
    m_pressX = int(event->position().x());
    m_pressOffset = m_offset;
}

void PagingScrollView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        setContentOffset(m_pressOffset - (int(event->position().x()) - m_pressX));
}

void PagingScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    const int dragged = m_pressX - int(event->position().x());
    // The target comes from the page where the drag began, so one drag turns at most one page.
    const int startPage = m_pressOffset / width();
    int target = startPage;
    // At width 300, a drag of more than 60 pixels left goes to the next page and more than 60
    // right to the previous one; a shorter drag returns. scrollToPage clamps a target such as -1.
    if (dragged > width() * kTurnShare)
        target = startPage + 1;
    else if (dragged < -width() * kTurnShare)
        target = startPage - 1;
    scrollToPage(target, true);
}
