#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The value of a date or time picker: kept between an earliest and a latest
// moment (either may be absent), shown and written in the picker's time zone
// (the service's, Asia/Shanghai, unless told otherwise). In time mode the
// limits are times of day ("HH:mm") on the value's own day.
class DatePickerModel
{
public:
    enum class Mode { Date, Time, DateAndTime };

    explicit DatePickerModel(Mode mode = Mode::Date);
    DatePickerModel(Mode mode, const QTimeZone &zone);

    Mode mode() const { return m_mode; }
    QTimeZone timeZone() const { return m_zone; }

    void setMinimum(const QDateTime &minimum); // invalid: no earliest moment
    void setMaximum(const QDateTime &maximum); // invalid: no latest moment
    QDateTime minimum() const { return m_minimum; }
    QDateTime maximum() const { return m_maximum; }

    // Time mode: "HH:mm" in the picker's zone; a text that cannot be read
    // sets nothing and answers false.
    bool setCurrentTime(const QString &hhmm);
    bool setMinTime(const QString &hhmm);
    bool setMaxTime(const QString &hhmm);

    // Moves the value, kept within the limits.
    void setDate(const QDateTime &value);
    QDateTime date() const { return m_value; }
    QString text(const QString &pattern) const;

private:
    QDateTime onValueDay(const QString &hhmm) const;
    QDateTime clamped(const QDateTime &value) const;

    Mode m_mode;
    QTimeZone m_zone;
    QDateTime m_minimum;
    QDateTime m_maximum;
    QDateTime m_value;
};
