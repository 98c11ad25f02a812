/*
 * Builds a row of checkable push buttons held in one exclusive button group, styled as a single
 * bar. Each button's group id is its index, so the group's clicked id is passed straight on as
 * segmentTapped. setMetrics restyles every segment from its position and the count, and sets the
 * control's fixed height.
 */
#include "common/SegmentedControl.h"

#include "platform/ui/Theme.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
// Every segment has a 2px theme-coloured border, and only the outer ends are rounded. Inner sides
// drop to 1px, so two neighbours add up to 2px like the outer edge. With three segments, the
// middle one gets 1px on both sides and no rounding.
QString segmentStyle(int index, int count, int fontPixels)
{
    QString ends;
    if (index == 0)
        ends += QStringLiteral("border-top-left-radius: 4px; border-bottom-left-radius: 4px;");
    if (index == count - 1)
        ends += QStringLiteral("border-top-right-radius: 4px; border-bottom-right-radius: 4px;");
    // Neighbours share one line between them.
    if (index > 0)
        ends += QStringLiteral("border-left-width: 1px;");
    if (index < count - 1)
        ends += QStringLiteral("border-right-width: 1px;");
    // %1 is the theme colour and %2 the cell colour; the checked rule swaps them, filling the
    // chosen segment.
    return QStringLiteral("QPushButton { border: 2px solid %1; background: %2; color: %1; font-size: %3px; %4 }"
                          "QPushButton:checked { background: %1; color: %2; }")
        .arg(Theme::css(Theme::themeColor()), Theme::css(Theme::cellColor()), QString::number(fontPixels), ends);
}
} // namespace

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new QPushButton(titles.at(i), this);
        button->setObjectName(QStringLiteral("segment%1").arg(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        // This id is the index used by button(), selectedIndex() and segmentTapped.
        m_group->addButton(button, i);
        row->addWidget(button);
    }
    // Must run after every button is added, because it styles each one by its index and the count.
    setMetrics(kDefaultHeight, QMargins(10, 0, 10, 0));
    setSelectedIndex(0);
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedControl::segmentTapped);
}

void SegmentedControl::setMetrics(int segmentHeight, const QMargins &insets, int fontPixels)
{
    layout()->setContentsMargins(insets);
    const int n = count();
    for (int i = 0; i < n; ++i) {
        QPushButton *segment = button(i);
        segment->setFixedHeight(segmentHeight);
        segment->setStyleSheet(segmentStyle(i, n, fontPixels));
    }
    // With the default 27-point segments and no top or bottom inset, the control is 27 high.
    setFixedHeight(segmentHeight + insets.top() + insets.bottom());
}

QPushButton *SegmentedControl::button(int index) const
{
    return qobject_cast<QPushButton *>(m_group->button(index));
}

int SegmentedControl::count() const
{
    return int(m_group->buttons().size());
}

int SegmentedControl::selectedIndex() const
{
    // -1 when no segment is checked.
    return m_group->checkedId();
}

void SegmentedControl::setSelectedIndex(int index)
{
    // An index with no segment is ignored. Checking one unchecks the rest through the exclusive
    // group, and no idClicked follows, since that signal comes only from a click.
    if (QAbstractButton *segment = m_group->button(index))
        segment->setChecked(true);
}
