#include "common/SegmentedControl.h"

#include "platform/ui/Theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(27);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    const QString style = QStringLiteral("QPushButton { border: 2px solid %1; background: %2; color: %1; font-size: 14px; }"
                                         "QPushButton:checked { background: %1; color: %2; }")
                              .arg(Theme::css(Theme::themeColor()), Theme::css(Theme::cellColor()));
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new QPushButton(titles.at(i), this);
        button->setObjectName(QStringLiteral("segment%1").arg(i));
        button->setCheckable(true);
        button->setFixedHeight(27);
        button->setStyleSheet(style);
        m_group->addButton(button, i);
        row->addWidget(button);
    }
}
