#include "payments/PaidSegmentedControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>

PaidSegmentedControl::PaidSegmentedControl(QWidget *parent)
    : SegmentedControl({QStringLiteral("未付费"), QStringLiteral("已付费")}, parent)
{
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    layout()->setContentsMargins(15, 0, 15, 0);
    for (QAbstractButton *button : buttonGroup()->buttons())
        button->setFixedHeight(29);
}
