#pragma once

#include <QString>

// Told the day a report date picker confirmed, as "yyyy年MM月dd日", with the picker's index.
class TimePickerDelegate
{
public:
    virtual ~TimePickerDelegate() = default;
    virtual void closeViewWithSelectedDayStr(const QString &dayText, int index) = 0;
};
