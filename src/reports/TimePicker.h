#pragma once

#include "platform/foundation/WeakDelegate.h"
#include "reports/TimePickerDelegate.h"

#include <QDate>
#include <QWidget>

class QPushButton;
class YearMonthDayWheel;

// The report date picker: year, month and day wheels that offer no day after
// a latest day, and a confirm button that hands the chosen day to the
// delegate. The delegate removes the picker.
class TimePicker : public QWidget, public DelegateHolder<TimePickerDelegate>
{
    Q_OBJECT
public:
    explicit TimePicker(QWidget *parent = nullptr);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Latest day for the hospital's HOS_CARD_DAYS_NUM (0 without one): before
    // today for a start picker, today for an end picker.
    void loadDate(bool startPicker, int daysNumber);
    // The same with the latest day given.
    void setLatestDay(const QDate &latest);
    QDate latestDay() const;

    // Selects the day of a "yyyy年MM月dd日" text.
    void setTimeString(const QString &text);
    QString selectedDayText() const;

    YearMonthDayWheel *timePicker() const { return m_wheel; }
    QPushButton *confirmButton() const { return m_confirm; }

    // The confirm button's action.
    void closeButton();

    // The size it opens at, however a sheet stretched it last time.
    QSize sizeHint() const override { return {280, 300}; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Brings the chosen rows to the wheels' middle once the wheels have their size.
    void recentre();

    YearMonthDayWheel *m_wheel = nullptr;
    QPushButton *m_confirm = nullptr;
    int m_index = 0;
};
