#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QStringList>

class QPropertyAnimation;
class SelectableButton;

// A row of tabs over a screen's panes: one button per title, the current tab
// marked by a theme-coloured bar at the strip's foot and its title in the
// chosen colour (the button's selected state). A strip wider than its window
// scrolls, by a drag too; the end of a drag taps nothing. Tabs as wide as
// their titles leave a tab cut by the window's edge, so the strip is seen to
// go on (TabStripFit).
class TabStrip : public QScrollArea
{
    Q_OBJECT
public:
    // Tabs of one width, each as wide as its title, or an equal share of the strip.
    enum class Sizing { Fixed, FitTitle, ShareWidth };

    struct Look
    {
        Sizing sizing = Sizing::Fixed;
        int tabWidth = 80;
        int height = 35;
        QColor background;
        QColor title;
        QColor chosenTitle;
        // Style the buttons add to their own (a background picture).
        QString tabStyle;
        // Where the tabs stand in the strip's height; tabHeight 0 fills it.
        int tabTop = 0;
        int tabHeight = 0;
        // The mark under the current tab; 0 shows none.
        int markHeight = 3;
        // A line at the left of every tab but the first, from ruleTop to ruleBottom above the foot.
        QColor rule;
        int ruleTop = 0;
        int ruleBottom = 0;
    };

    static constexpr int kTypeTabHeight = 35;
    static constexpr int kFixedTabWidth = 80;
    // The information types over the news and information pages.
    static Look typeTabs(Sizing sizing);

    explicit TabStrip(const Look &look, QWidget *parent = nullptr);

    // Takes effect with the next setTabs.
    void setLook(const Look &look);
    // Replaces the tabs; the current index is 0 and the mark goes under the
    // first, no title in the chosen colour until setCurrentIndex.
    void setTabs(const QStringList &titles);
    int count() const { return int(m_buttons.size()); }
    SelectableButton *button(int index) const { return m_buttons.value(index); }
    QList<SelectableButton *> buttons() const { return m_buttons; }
    int currentIndex() const { return m_current; }
    // Chooses the tab (-1: none); the mark moves under it, sliding when animated.
    void setCurrentIndex(int index, bool animated);
    // Scrolls so the tab stands near the strip's middle (see TabStripScroll).
    void scrollToTab(int index);
    int contentWidth() const { return m_contentWidth; }
    QWidget *mark() const { return m_mark; }
    // Where the mark is (or is moving to).
    QRect markRect() const { return m_markTarget; }

signals:
    void tabTapped(int index);

protected:
    // A drag across tabs that can scroll moves the strip and taps nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTabs();
    void placeMark(bool animated);
    QString tabStyleSheet() const;

    Look m_look;
    QWidget *m_content = nullptr;
    QWidget *m_mark = nullptr;
    QList<SelectableButton *> m_buttons;
    QList<QWidget *> m_rules;
    QPointer<QPropertyAnimation> m_animation;
    QRect m_markTarget;
    int m_current = -1;
    int m_contentWidth = 0;
    int m_padding = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_pressX = 0;
    int m_pressValue = 0;
};
