#pragma once

#include <QList>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

// Pages side by side, each as large as the view, scrolled horizontally and
// coming to rest on a whole page. It does not bounce past either end.
class PagingScrollView : public QWidget
{
    Q_OBJECT
public:
    explicit PagingScrollView(QWidget *parent = nullptr);

    // The view owns its pages.
    void addPage(QWidget *page);
    int pageCount() const { return int(m_pages.size()); }
    QWidget *page(int index) const { return m_pages.value(index); }

    int contentWidth() const { return width() * pageCount(); }
    int contentOffset() const { return m_offset; }
    // Clamped to the content.
    void setContentOffset(int x);
    // The offset divided by the page width, truncated.
    int currentPage() const;
    void scrollToPage(int index, bool animated = false);

signals:
    void didScroll(int offset);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutPages();

    QWidget *m_content;
    QList<QPointer<QWidget>> m_pages;
    int m_offset = 0;
    bool m_dragging = false;
    int m_pressX = 0;
    int m_pressOffset = 0;
    QVariantAnimation m_animation;
};
