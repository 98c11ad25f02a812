/*
 * Draws one dot per page in a row centred in the widget, with the current page's dot in its own
 * colour. The setters keep the count and the current index in range and repaint.
 */
#include "platform/ui/PageControl.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr int kDot = 7;
constexpr int kGap = 9;
}

PageControl::PageControl(QWidget *parent) : QWidget(parent)
{
    // Mouse events pass to the widget below, so the dots never take a tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
    // Keeps the index valid when the count shrinks: current 4 with the count set to 3 becomes 2,
    // and zero pages gives 0.
    m_current = std::clamp(m_current, 0, std::max(0, m_pages - 1));
    updateGeometry();
    update();
}

void PageControl::setCurrentPage(int page)
{
    page = std::clamp(page, 0, std::max(0, m_pages - 1));
    if (page == m_current)
        return;
    m_current = page;
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_dot = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentDot = color;
    update();
}

QSize PageControl::sizeHint() const
{
    // Width of the dot row: 3 pages give 3*7 + 2*9 = 39, and zero pages would give -9, which is
    // raised to 0.
    return QSize(std::max(0, m_pages * kDot + (m_pages - 1) * kGap), 37);
}

void PageControl::paintEvent(QPaintEvent *)
{
    if (m_pages <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int total = m_pages * kDot + (m_pages - 1) * kGap;
    // A widget narrower than the row gives a negative start, so the dots at both ends are cut off.
    int x = (width() - total) / 2;
    const int y = (height() - kDot) / 2;
    for (int i = 0; i < m_pages; ++i, x += kDot + kGap) {
        painter.setBrush(i == m_current ? m_currentDot : m_dot);
        painter.drawEllipse(QRect(x, y, kDot, kDot));
    }
}
