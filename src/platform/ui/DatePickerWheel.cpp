/*
 * Shows a DatePickerModel on a WheelPicker. showModel() asks DatePickerColumns for the ranges,
 * fills each wheel with their texts and selects the value's row. A picked row comes back through
 * choose(), which updates the model, redraws every wheel because the ranges may have narrowed, and
 * emits dateChanged.
 */
#include "platform/ui/DatePickerWheel.h"

#include "platform/ui/WheelPicker.h"

#include <QStringList>
#include <QVBoxLayout>

DatePickerWheel::DatePickerWheel(const DatePickerModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("datePicker"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    showModel();
}

void DatePickerWheel::setModel(const DatePickerModel &model)
{
    m_model = model;
    showModel();
}

void DatePickerWheel::setDate(const QDateTime &value)
{
    m_model.setDate(value);
    showModel();
}

int DatePickerWheel::columnOf(DatePickerColumns::Unit unit) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).unit == unit)
            return i;
    }
    return -1;
}

void DatePickerWheel::showModel()
{
    const QList<DatePickerColumns::Column> columns = DatePickerColumns::columns(m_model);
    // A mode of another number of units gets new wheels.
    if (!m_wheels || m_wheels->columnCount() != columns.size()) {
        delete m_wheels;
        m_wheels = new WheelPicker(int(columns.size()), this);
        m_wheels->setObjectName(QStringLiteral("datePickerWheels"));
        layout()->addWidget(m_wheels);
        connect(m_wheels, &WheelPicker::rowSelected, this, &DatePickerWheel::choose);
    }
    // m_columns must match the wheels so that choose() can turn a row back into a value.
    m_columns = columns;
    for (int i = 0; i < columns.size(); ++i) {
        const DatePickerColumns::Column &column = columns.at(i);
        QStringList rows;
        for (int value = column.first; value <= column.last; ++value)
            rows << DatePickerColumns::text(column.unit, value);
        m_wheels->setRows(i, rows);
        // Rows are offset from first, so day 15 in a range starting at 10 is row 5.
        m_wheels->selectRow(i, column.selected - column.first);
    }
}

void DatePickerWheel::choose(int column, int row)
{
    if (column < 0 || column >= m_columns.size())
        return;
    const DatePickerColumns::Column chosen = m_columns.at(column);
    // The row becomes a value through the column's first, so row 3 of a month wheel starting at 1
    // is month 4.
    m_model.setDate(DatePickerColumns::choose(m_model, chosen.unit, chosen.first + row));
    // The wheels are redrawn before the signal, so listeners see wheels that already agree with
    // the new date.
    showModel();
    emit dateChanged(m_model.date());
}
