#pragma once

#include "common/SegmentedControl.h"

// The outpatient lists' "未付费" / "已付费" bar, a little taller and wider
// inset than the common one.
class PaidSegmentedControl : public SegmentedControl
{
    Q_OBJECT
public:
    explicit PaidSegmentedControl(QWidget *parent = nullptr);
};
