/*
 * Shows a fixed-height, horizontally scrollable row of tab buttons with a theme-coloured mark
 * under the chosen one. setTabs rebuilds the buttons, each either a fixed width or as wide as its
 * title. setSelectedIndex moves the mark, animated or at once, and recolours the titles.
 * scrollToTab takes its offset from TabStripScroll. The event filter watches the viewport and
 * every button. It lets a press moved past a threshold scroll the strip and swallows that drag's
 * release, so the drag is not also a click.
 */
#include "hospitals/TypeTabStrip.h"

#include "hospitals/TabStripScroll.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr int kTypeTabMargin = 5;
constexpr int kTypeTabPadding = 10;
// The mark's top at 32 plus its height of 3 ends exactly at the strip's 35-pixel height.
constexpr int kTypeTabMarkY = 32;
constexpr int kTypeTabMarkHeight = 3;
constexpr int kTypeTabAnimationMs = 200;
// The least room beside a title when tabs share a strip they overfill by a little.
constexpr int kTypeTabMinPadding = 4;
// A press that moves further than this drags the strip instead of tapping a tab.
constexpr int kTypeTabDragThreshold = 8;

// The stylesheet of one tab: the given text colour on the strip's background, with no border.
QString typeTabStyle(const QColor &text)
{
    return QStringLiteral("QPushButton { color: %1; background: %2; border: none; }")
        .arg(Theme::css(text), Theme::css(Theme::tabStripColor()));
}
} // namespace

TypeTabStrip::TypeTabStrip(Sizing sizing, QWidget *parent) : QScrollArea(parent), m_sizing(sizing)
{
    setFixedHeight(kHeight);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the width setTabs gives it, so it can be wider than the viewport and
    // scroll.
    setWidgetResizable(false);
    Theme::fill(this, Theme::tabStripColor());
    Theme::fill(viewport(), Theme::tabStripColor());
    m_content = new QWidget;
    Theme::fill(m_content, Theme::tabStripColor());
    m_content->resize(0, kHeight);
    m_mark = new QWidget(m_content);
    Theme::fill(m_mark, Theme::themeColor());
    m_mark->hide();
    setWidget(m_content);
    viewport()->installEventFilter(this);
}

bool TypeTabStrip::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            // Global x is used because the strip scrolls under the pointer during a drag, which
            // would shift any local coordinate.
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
        if (m_dragging || qAbs(dx) > kTypeTabDragThreshold) {
            m_dragging = true;
            // A drag to the right lowers the scroll value so the content follows the pointer;
            // pressed at value 100 and moved 30 right, the value becomes 70.
            horizontalScrollBar()->setValue(m_pressValue - dx);
            // Drops the button's pressed look so the dragged tab does not appear tapped.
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

void TypeTabStrip::setTabs(const QStringList &titles)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    // No tab is selected until buttons exist again.
    m_selected = -1;
    const QFont font = Theme::systemFont(15);
    const QFontMetrics metrics(font);
    int padding = kTypeTabPadding;
    if (m_sizing == Sizing::FitTitle && !titles.isEmpty()) {
        int text = 0;
        for (const QString &title : titles)
            text += metrics.horizontalAdvance(title);
        const int strip = viewport()->width();
        // Example: three titles totalling 200 pixels in a 220-pixel strip give natural 240 and
        // room 10; 10 is below 3 × 4, so padding stays 10 and the strip scrolls. With room 15 each
        // tab would get 5.
        const int natural = text + int(titles.size()) * kTypeTabPadding + 2 * kTypeTabMargin;
        const int room = strip - 2 * kTypeTabMargin - text;
        // Tabs a little too wide for the strip share what room there is, so none is cut at its edge.
        if (natural > strip && room >= int(titles.size()) * kTypeTabMinPadding)
            padding = room / int(titles.size());
    }
    // Fixed tabs start at the left edge, while title-sized tabs get the margin at both ends.
    int x = m_sizing == Sizing::Fixed ? 0 : kTypeTabMargin;
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new QPushButton(titles.at(i), m_content);
        button->setObjectName(QStringLiteral("typeTab%1").arg(i));
        button->setFont(font);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        const int width =
            m_sizing == Sizing::Fixed ? kFixedTabWidth : metrics.horizontalAdvance(titles.at(i)) + padding;
        button->setGeometry(x, 0, width, kHeight);
        x += width;
        // Each button reports the index it had when it was created.
        connect(button, &QPushButton::clicked, this, [this, i] { emit tabTapped(i); });
        button->installEventFilter(this);
        m_buttons.append(button);
        colourTitle(i, false);
        button->show();
    }
    m_contentWidth = m_sizing == Sizing::Fixed || m_buttons.isEmpty() ? x : x + kTypeTabMargin;
    m_content->resize(m_contentWidth, kHeight);
    if (m_buttons.isEmpty()) {
        m_mark->hide();
        return;
    }
    const QRect first = m_buttons.first()->geometry();
    // The selection becomes 0 here, but the first title keeps the plain colour until
    // setSelectedIndex is called.
    m_markTarget = QRect(first.x(), kTypeTabMarkY, first.width(), kTypeTabMarkHeight);
    m_mark->setGeometry(m_markTarget);
    m_mark->raise();
    m_mark->show();
    m_selected = 0;
}

int TypeTabStrip::contentWidth() const
{
    return m_contentWidth;
}

void TypeTabStrip::setSelectedIndex(int index, bool animated)
{
    // QList::value gives null for an index out of range, so such an index is ignored.
    QPushButton *button = m_buttons.value(index);
    if (!button)
        return;
    const QRect tab = button->geometry();
    m_markTarget = QRect(tab.x(), kTypeTabMarkY, tab.width(), kTypeTabMarkHeight);
    // A running animation is stopped so two never move the mark at once; the QPointer is null once
    // a finished animation has deleted itself.
    if (m_animation)
        m_animation->stop();
    if (animated) {
        auto *animation = new QPropertyAnimation(m_mark, "geometry", this);
        animation->setDuration(kTypeTabAnimationMs);
        animation->setEndValue(m_markTarget);
        m_animation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        m_mark->setGeometry(m_markTarget);
    }
    // Reselecting the current tab only recolours it as chosen.
    if (m_selected >= 0 && m_selected != index)
        colourTitle(m_selected, false);
    colourTitle(index, true);
    m_selected = index;
}

void TypeTabStrip::scrollToTab(int index)
{
    QPushButton *button = m_buttons.value(index);
    if (!button)
        return;
    QScrollBar *bar = horizontalScrollBar();
    // The tab's centre is what TabStripScroll brings toward the middle.
    bar->setValue(TabStripScroll::offsetFor(button->x() + button->width() / 2, m_contentWidth, viewport()->width(),
                                            bar->value()));
}

void TypeTabStrip::colourTitle(int index, bool chosen)
{
    if (QPushButton *button = m_buttons.value(index))
        button->setStyleSheet(typeTabStyle(chosen ? Theme::themeColor() : Theme::textColor()));
}
