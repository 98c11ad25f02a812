/*
 * Declares a dot-row page indicator whose setters keep the count and current index in range. The
 * current dot and the other dots have separate colours, and the other dots default to a
 * translucent white.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A row of dots, one per page, the current one lit.
class PageControl : public QWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    // Clamped to the pages.
    void setCurrentPage(int page);

    QColor pageIndicatorTintColor() const { return m_dot; }
    void setPageIndicatorTintColor(const QColor &color);
    QColor currentPageIndicatorTintColor() const { return m_currentDot; }
    void setCurrentPageIndicatorTintColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Never negative; setNumberOfPages raises a negative count to 0.
    int m_pages = 0;
    int m_current = 0;
    QColor m_dot = QColor(255, 255, 255, 90);
    QColor m_currentDot = Qt::white;
};
