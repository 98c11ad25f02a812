#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QStringList>

#include <QPropertyAnimation>
class QPushButton;

// The horizontal strip of information types over the news and information
// pages: one button per type and a theme-coloured mark under the chosen one.
class TypeTabStrip : public QScrollArea
{
    Q_OBJECT
public:
    // Tabs of one width (the news), or each as wide as its title (the information pages).
    enum class Sizing { Fixed, FitTitle };
    static constexpr int kHeight = 35;
    static constexpr int kFixedTabWidth = 80;

    explicit TypeTabStrip(Sizing sizing, QWidget *parent = nullptr);

    // Replaces the tabs; the mark goes under the first one, no title coloured.
    void setTabs(const QStringList &titles);
    int count() const { return int(m_buttons.size()); }
    QPushButton *button(int index) const { return m_buttons.value(index); }
    int selectedIndex() const { return m_selected; }
    // The chosen tab's title takes the theme colour, the previous one's turns black.
    void setSelectedIndex(int index, bool animated);
    // Scrolls so the tab stands near the strip's middle (see TabStripScroll).
    void scrollToTab(int index);
    int contentWidth() const;
    // Where the mark is (or is moving to).
    QRect markRect() const { return m_markTarget; }

signals:
    void tabTapped(int index);

protected:
    // A drag across the tabs scrolls the strip and taps nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void colourTitle(int index, bool chosen);

    Sizing m_sizing;
    QWidget *m_content = nullptr;
    QWidget *m_mark = nullptr;
    QList<QPushButton *> m_buttons;
    QPointer<QPropertyAnimation> m_animation;
    QRect m_markTarget;
    int m_selected = -1;
    int m_contentWidth = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_pressX = 0;
    int m_pressValue = 0;
};
