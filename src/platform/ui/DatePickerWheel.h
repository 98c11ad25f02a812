#pragma once

#include "platform/ui/DatePickerModel.h"

#include <QWidget>

class QDateTimeEdit;

// The date or time picker: shows and edits the value of a DatePickerModel in
// the model's zone, never outside its limits. Put it in a PickerInputView to
// use it as a field's input view.
class DatePickerWheel : public QWidget
{
    Q_OBJECT
public:
    explicit DatePickerWheel(const DatePickerModel &model = DatePickerModel(), QWidget *parent = nullptr);

    void setModel(const DatePickerModel &model);
    const DatePickerModel &model() const { return m_model; }
    QDateTime date() const { return m_model.date(); }
    void setDate(const QDateTime &value);

    QDateTimeEdit *editor() const { return m_editor; }

signals:
    void dateChanged(const QDateTime &value);

private:
    void showModel();

    DatePickerModel m_model;
    QDateTimeEdit *m_editor;
    bool m_updating = false;
};
