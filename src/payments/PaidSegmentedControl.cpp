#include "payments/PaidSegmentedControl.h"

PaidSegmentedControl::PaidSegmentedControl(QWidget *parent)
    : SegmentedControl({QStringLiteral("未付费"), QStringLiteral("已付费")}, parent)
{
    setMetrics(29, QMargins(15, 0, 15, 0));
    // The list's bar gives it its room; the segments keep their height inside it.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
}
