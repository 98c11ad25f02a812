/*
 * Builds the top tab row on TabStrip and adds TopButtonsView's selection rule and delegate call.
 * The constructor gives the strip a fixed-width look with the stretched background picture and
 * sends each tabTapped to click. configWithItemTitles sets the real item width and creates the
 * buttons. It also tags them from 10, may disable the first one and lays a 1-pixel line along the
 * bottom. Selection lives in the strip's current index, where -1 means none.
 */
#include "common/TopButtonsView.h"

#include "common/SelectableButton.h"
#include "common/TopButtonsViewClickDelegate.h"
#include "core/UserDefaultsUtils.h"
#include "platform/ui/Theme.h"

namespace {
const QColor topButtonsLineColor(211, 211, 211);
// The picture's right 20 points keep their size; the rest stretches.
const QString topButtonsPicture = QStringLiteral("border-image: url(:/images/btnBck.svg) 0 20 0 0 stretch stretch;");

// "showAreaFlag" other than 0 turns the first button off; absent counts as 0.
bool topButtonsFirstEnabled()
{
    const QJsonValue flag = UserDefaultsUtils::valueWithKey(QStringLiteral("showAreaFlag"));
    if (flag.isUndefined() || flag.isNull())
        return true;
    // A value that does not convert to a number reads as 0, so it also leaves the button on.
    return flag.toVariant().toInt() == 0;
}

TabStrip::Look topButtonsLook(int height, int itemWidth, bool withPicture)
{
    TabStrip::Look look;
    // Fixed sizing gives every tab tabWidth; the constructor passes 0 until configWithItemTitles
    // knows the real width.
    look.sizing = TabStrip::Sizing::Fixed;
    look.tabWidth = itemWidth;
    look.height = height;
    look.background = Qt::white;
    look.title = Qt::black;
    look.chosenTitle = Theme::themeColor();
    look.tabStyle = withPicture ? topButtonsPicture : QString();
    // With no mark, the chosen tab shows only through its title color.
    look.markHeight = 0;
    look.rule = topButtonsLineColor;
    look.ruleTop = 10;
    look.ruleBottom = 10;
    return look;
}
} // namespace

TopButtonsView::TopButtonsView(const QRect &frame, QWidget *parent)
    : TabStrip(topButtonsLook(frame.height(), 0, true), parent)
{
    setObjectName(QStringLiteral("TopButtonsView"));
    setGeometry(frame);
    // Taps go through click so that the toggle rule and the delegate both apply; click ignores a
    // null button.
    connect(this, &TabStrip::tabTapped, this, [this](int index) { click(button(index)); });
}

void TopButtonsView::configWithItemTitles(const QStringList &titles, float itemWidth)
{
    // A second configuration replaces the first.
    setLook(topButtonsLook(height(), qRound(itemWidth), true));
    setTabs(titles);
    setCurrentIndex(-1, false);
    const QList<SelectableButton *> all = buttons();
    for (int i = 0; i < all.size(); ++i)
        all.at(i)->setTag(10 + i);
    // With showAreaFlag set, the first button keeps its black and theme-colored titles but takes
    // no taps.
    if (!all.isEmpty() && !topButtonsFirstEnabled()) {
        SelectableButton *first = all.first();
        first->setStyleSheet(
            QStringLiteral("QPushButton { color: black; border: none; } QPushButton:checked { color: %1; }")
                .arg(Theme::css(Theme::themeColor())));
        first->setEnabled(false);
    }
    // The line is created once and reused by later configurations; only its geometry follows the
    // current size.
    if (!m_bottomLine) {
        m_bottomLine = new QWidget(this);
        m_bottomLine->setObjectName(QStringLiteral("bottomLine"));
        Theme::fill(m_bottomLine, topButtonsLineColor);
    }
    m_bottomLine->setGeometry(0, height() - 1, width(), 1);
    // Raised so that the buttons laid out after it do not cover it.
    m_bottomLine->raise();
    m_bottomLine->show();
}

TopButtonsViewClickDelegate *TopButtonsView::delegate() const
{
    return m_delegate.get();
}

void TopButtonsView::setDelegate(TopButtonsViewClickDelegate *delegate)
{
    m_delegate.set(delegate);
}

void TopButtonsView::click(SelectableButton *button)
{
    if (!button)
        return;
    bool anySelected = false;
    for (SelectableButton *each : buttons())
        anySelected = anySelected || each->isSelected();
    // With button 2 selected, a tap on button 0 clears the selection rather than moving it. With
    // none selected, the same tap selects button 0.
    setCurrentIndex(anySelected ? -1 : int(buttons().indexOf(button)), false);
    // The delegate hears of the tap after the selection has changed, and nothing is called when no
    // delegate is set.
    if (TopButtonsViewClickDelegate *target = delegate())
        target->buttonsClick(button);
}

void TopButtonsView::clearAllButtonsSelectedState()
{
    setCurrentIndex(-1, false);
}

void TopButtonsView::changeWithNewTitle(const QString &newTitle, const QString &oldTitle)
{
    for (SelectableButton *each : buttons())
        if (each->text() == oldTitle)
            each->setText(newTitle);
}
