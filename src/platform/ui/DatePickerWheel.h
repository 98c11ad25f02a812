#pragma once

#include "platform/ui/DatePickerColumns.h"
#include "platform/ui/DatePickerModel.h"

#include <QList>
#include <QWidget>

class WheelPicker;

// The date or time picker: a wheel per unit (year, month, day; or hour,
// minute) showing the value of a DatePickerModel in the model's zone and
// offering nothing outside its limits. Put it in a PickerInputView to use it
// as a field's input view.
class DatePickerWheel : public QWidget
{
    Q_OBJECT
public:
    explicit DatePickerWheel(const DatePickerModel &model = DatePickerModel(), QWidget *parent = nullptr);

    void setModel(const DatePickerModel &model);
    const DatePickerModel &model() const { return m_model; }
    QDateTime date() const { return m_model.date(); }
    void setDate(const QDateTime &value);

    WheelPicker *wheels() const { return m_wheels; }
    // The wheel of a unit, or -1 when the mode has none.
    int columnOf(DatePickerColumns::Unit unit) const;

signals:
    void dateChanged(const QDateTime &value);

private:
    void showModel();
    void choose(int column, int row);

    DatePickerModel m_model;
    WheelPicker *m_wheels = nullptr;
    QList<DatePickerColumns::Column> m_columns;
};
