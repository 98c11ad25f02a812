#pragma once

#include "platform/ui/YearMonthDayPickerModel.h"
#include "platform/ui/WheelPicker.h"

// The three-wheel year / month / day picker: each choice reloads the wheels
// from the model, so the month and day wheels follow the latest day and the
// month's length.
class YearMonthDayWheel : public WheelPicker
{
    Q_OBJECT
public:
    explicit YearMonthDayWheel(const YearMonthDayPickerModel &model, QWidget *parent = nullptr);

    const YearMonthDayPickerModel &model() const { return m_model; }
    void setTimeString(const QString &text);

private:
    void reload();

    YearMonthDayPickerModel m_model;
};
