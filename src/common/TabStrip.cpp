/*
 * Lays out a row of SelectableButtons inside a content widget held by the scroll area, with
 * optional rules between tabs and a mark widget under the current tab. setTabs rebuilds the
 * buttons and rules. placeTabs sizes and places them by the Look's sizing and sets the content
 * width. placeMark then moves the mark, with or without a slide. An event filter on the viewport
 * and on each button turns a press that moves past a threshold into a drag of the horizontal
 * scroll bar. ShareWidth strips re-place their tabs on each resize.
 */
#include "common/TabStrip.h"

#include "common/SelectableButton.h"
#include "common/TabStripFit.h"
#include "common/TabStripScroll.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace {
constexpr int kFitTitleMargin = TabStripFit::kMargin;
constexpr int kMarkAnimationMs = 200;
// A press that moves further than this drags the strip instead of tapping a tab.
constexpr int kDragThreshold = 8;
} // namespace

// Fixed-width tabs on the tab strip colour, with the chosen title in the theme colour; the
// caller's sizing replaces Fixed.
TabStrip::Look TabStrip::typeTabs(Sizing sizing)
{
    Look look;
    look.sizing = sizing;
    look.tabWidth = kFixedTabWidth;
    look.height = kTypeTabHeight;
    look.background = Theme::tabStripColor();
    look.title = Theme::textColor();
    look.chosenTitle = Theme::themeColor();
    return look;
}

TabStrip::TabStrip(const Look &look, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is sized by hand in placeTabs and setLook, so it can be wider than the viewport
    // and scroll.
    setWidgetResizable(false);
    m_content = new QWidget;
    m_mark = new QWidget(m_content);
    Theme::fill(m_mark, Theme::themeColor());
    m_mark->hide();
    setWidget(m_content);
    // Catches presses on empty parts of the strip; presses on a button are accepted by the button,
    // so setTabs installs this filter on each button too.
    viewport()->installEventFilter(this);
    setLook(look);
}

void TabStrip::setLook(const Look &look)
{
    m_look = look;
    setFixedHeight(look.height);
    Theme::fill(this, look.background);
    Theme::fill(viewport(), look.background);
    Theme::fill(m_content, look.background);
    // m_contentWidth still holds the last layout's width, so here only the height follows the new
    // look.
    m_content->resize(m_contentWidth, look.height);
}

QString TabStrip::tabStyleSheet() const
{
    // The chosen colour applies to :checked, which is the buttons' selected state.
    return QStringLiteral("QPushButton { color: %1; background: %2; border: none; %3 }"
                          "QPushButton:checked { color: %4; }")
        .arg(Theme::css(m_look.title), Theme::css(m_look.background), m_look.tabStyle, Theme::css(m_look.chosenTitle));
}

bool TabStrip::eventFilter(QObject *watched, QEvent *event)
{
    // Tabs sharing the strip never scroll: every press is a tap.
    if (m_look.sizing == Sizing::ShareWidth)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            // Global coordinates are used because watched may be a button or the viewport, and the
            // content moves under the pointer while dragging.
            m_pressX = mouse->globalPosition().toPoint().x();
            m_pressValue = horizontalScrollBar()->value();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed)
            break;
        const int dx = mouse->globalPosition().toPoint().x() - m_pressX;
        // Once past 8 points, the press stays a drag until release. Pressing at scroll value 40
        // and moving 30 right sets the value to 10, so the content follows the pointer.
        if (m_dragging || qAbs(dx) > kDragThreshold) {
            m_dragging = true;
            horizontalScrollBar()->setValue(m_pressValue - dx);
            // The button is drawn as not pressed, and returning true keeps the move away from it.
            if (auto *button = qobject_cast<QPushButton *>(watched))
                button->setDown(false);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        if (m_dragging) {
            m_dragging = false;
            if (auto *button = qobject_cast<QPushButton *>(watched))
                button->setDown(false);
            return true; // the end of a drag is no tap
        }
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Fixed and FitTitle widths don't depend on the viewport, so only ShareWidth needs re-placing
    // here.
    if (m_look.sizing != Sizing::ShareWidth || m_buttons.isEmpty())
        return;
    placeTabs();
    placeMark(false);
}

void TabStrip::setTabs(const QStringList &titles)
{
    // The old buttons and rules are deleted outright, and their connections go with them.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    qDeleteAll(m_rules);
    m_rules.clear();
    m_current = -1;
    const QFont font = Theme::font(TextStyle::Body);
    m_padding = TabStripFit::kPadding;
    if (m_look.sizing == Sizing::FitTitle) {
        const QFontMetrics metrics(font);
        QList<int> widths;
        for (const QString &title : titles)
            widths << metrics.horizontalAdvance(title);
        // FitTitle padding depends on the viewport's width at this moment; a later resize doesn't
        // recompute it.
        m_padding = TabStripFit::padding(widths, viewport()->width());
    }
    const QString style = tabStyleSheet();
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new SelectableButton(titles.at(i), m_content);
        button->setObjectName(QStringLiteral("tab%1").arg(i));
        button->setFont(font);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(style);
        // The captured index is the tab's position when it was created.
        connect(button, &QPushButton::clicked, this, [this, i] { emit tabTapped(i); });
        button->installEventFilter(this);
        m_buttons.append(button);
        button->show();
        // A rule comes before every tab but the first, so m_rules[i-1] belongs to tab i; an
        // invalid colour adds no rules.
        if (i > 0 && m_look.rule.isValid()) {
            auto *rule = new QWidget(m_content);
            rule->setObjectName(QStringLiteral("tabRule%1").arg(i));
            Theme::fill(rule, m_look.rule);
            m_rules.append(rule);
            rule->show();
        }
    }
    placeTabs();
    if (m_buttons.isEmpty()) {
        m_mark->hide();
        return;
    }
    // Index 0 only places the mark; no button is selected until setCurrentIndex.
    m_current = 0;
    placeMark(false);
}

void TabStrip::placeTabs()
{
    const int count = int(m_buttons.size());
    // A tabHeight of 0 makes each tab as high as the strip.
    const int tabHeight = m_look.tabHeight > 0 ? m_look.tabHeight : m_look.height;
    const QFontMetrics metrics(Theme::font(TextStyle::Body));
    // FitTitle leaves kMargin at both ends. Titles 40 and 60 wide with padding 10 run from 5 to
    // 125, and the content is 130 wide.
    int x = m_look.sizing == Sizing::FitTitle ? kFitTitleMargin : 0;
    for (int i = 0; i < count; ++i) {
        SelectableButton *button = m_buttons.at(i);
        // ShareWidth uses integer division, so 3 tabs in 100 points are 33 each, leaving 1 point
        // at the right.
        int width = m_look.tabWidth;
        if (m_look.sizing == Sizing::FitTitle)
            width = metrics.horizontalAdvance(button->text()) + m_padding;
        else if (m_look.sizing == Sizing::ShareWidth)
            width = viewport()->width() / count;
        button->setGeometry(x, m_look.tabTop, width, tabHeight);
        if (i > 0 && i - 1 < m_rules.size())
            m_rules.at(i - 1)->setGeometry(x, m_look.ruleTop, 1,
                                           std::max(0, m_look.height - m_look.ruleTop - m_look.ruleBottom));
        x += width;
    }
    m_contentWidth = m_look.sizing == Sizing::FitTitle && count > 0 ? x + kFitTitleMargin : x;
    m_content->resize(m_contentWidth, m_look.height);
    // Rules are raised so the buttons don't cover them.
    for (QWidget *rule : std::as_const(m_rules))
        rule->raise();
}

void TabStrip::placeMark(bool animated)
{
    // value() gives null for -1 or any index out of range, and the mark is then hidden.
    SelectableButton *button = m_buttons.value(m_current);
    if (!button || m_look.markHeight <= 0) {
        m_mark->hide();
        return;
    }
    const QRect tab = button->geometry();
    // The target is stored at once, so markRect gives the end point even while the mark is still
    // sliding.
    m_markTarget = QRect(tab.x(), m_look.height - m_look.markHeight, tab.width(), m_look.markHeight);
    // A running slide is stopped so two animations don't fight. DeleteWhenStopped then frees it,
    // and the QPointer turns null.
    if (m_animation)
        m_animation->stop();
    if (animated) {
        auto *animation = new QPropertyAnimation(m_mark, "geometry", this);
        animation->setDuration(kMarkAnimationMs);
        animation->setEndValue(m_markTarget);
        m_animation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        m_mark->setGeometry(m_markTarget);
    }
    m_mark->raise();
    m_mark->show();
}

void TabStrip::setCurrentIndex(int index, bool animated)
{
    // -1 passes the check, clears every selection and hides the mark; any other index out of range
    // does nothing.
    if (index < -1 || index >= count())
        return;
    for (int i = 0; i < count(); ++i)
        m_buttons.at(i)->setSelected(i == index);
    m_current = index;
    placeMark(animated);
}

void TabStrip::scrollToTab(int index)
{
    SelectableButton *button = m_buttons.value(index);
    if (!button)
        return;
    QScrollBar *bar = horizontalScrollBar();
    // The tab's centre, in content coordinates, is what offsetFor places near the anchor.
    bar->setValue(TabStripScroll::offsetFor(button->x() + button->width() / 2, m_contentWidth, viewport()->width(),
                                            bar->value()));
}
