#pragma once

#include "platform/ui/DatePickerModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What the wheels of a date or time picker offer: one wheel per unit of the
// model's mode, each running only over the values the limits allow with the
// units above it as chosen, so nothing outside the limits is ever offered.
class DatePickerColumns
{
public:
    enum class Unit { Year, Month, Day, Hour, Minute };
    struct Column
    {
        Unit unit;
        int first; // the values first..last, one row each
        int last;
        int selected;
    };

    static QList<Unit> units(DatePickerModel::Mode mode);
    static QList<Column> columns(const DatePickerModel &model);
    // "2026年", "03月", "01日"; hours and minutes as two digits.
    static QString text(Unit unit, int value);
    // The model's value with one unit changed (the day kept within its
    // month), held within the limits.
    static QDateTime choose(const DatePickerModel &model, Unit unit, int value);
};
