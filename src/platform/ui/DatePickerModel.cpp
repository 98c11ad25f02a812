/*
 * Holds the picker value and its optional limits, and clamps the value on every change of value or
 * limit. The time-of-day setters read "HH:mm" and place it on the value's current day in the
 * picker zone.
 */
#include "platform/ui/DatePickerModel.h"

#include "platform/foundation/Clock.h"

DatePickerModel::DatePickerModel(Mode mode) : DatePickerModel(mode, Clock::serviceTimeZone())
{ }

// An invalid zone falls back to the service zone, and the value starts at the clock's current
// time.
DatePickerModel::DatePickerModel(Mode mode, const QTimeZone &zone)
    : m_mode(mode), m_zone(zone.isValid() ? zone : Clock::serviceTimeZone()),
      m_value(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs(), m_zone))
{ }

void DatePickerModel::setMinimum(const QDateTime &minimum)
{
    m_minimum = minimum;
    // Re-clamps so that the stored value follows a newly set limit at once.
    m_value = clamped(m_value);
}

void DatePickerModel::setMaximum(const QDateTime &maximum)
{
    m_maximum = maximum;
    m_value = clamped(m_value);
}

QDateTime DatePickerModel::onValueDay(const QString &hhmm) const
{
    const QTime time = QTime::fromString(hhmm, QStringLiteral("HH:mm"));
    // A text that cannot be read, such as "25:00", yields an invalid moment, and the three time
    // setters then answer false.
    if (!time.isValid())
        return {};
    return QDateTime(m_value.toTimeZone(m_zone).date(), time, m_zone);
}

bool DatePickerModel::setCurrentTime(const QString &hhmm)
{
    const QDateTime value = onValueDay(hhmm);
    if (!value.isValid())
        return false;
    setDate(value);
    return true;
}

bool DatePickerModel::setMinTime(const QString &hhmm)
{
    const QDateTime limit = onValueDay(hhmm);
    if (!limit.isValid())
        return false;
    setMinimum(limit);
    return true;
}

bool DatePickerModel::setMaxTime(const QString &hhmm)
{
    const QDateTime limit = onValueDay(hhmm);
    if (!limit.isValid())
        return false;
    setMaximum(limit);
    return true;
}

void DatePickerModel::setDate(const QDateTime &value)
{
    // An invalid value is ignored and the old value is kept.
    if (value.isValid())
        m_value = clamped(value.toTimeZone(m_zone));
}

QDateTime DatePickerModel::clamped(const QDateTime &value) const
{
    QDateTime result = value;
    // The minimum is checked first, so when the limits cross, the maximum wins.
    if (m_minimum.isValid() && result < m_minimum)
        result = m_minimum.toTimeZone(m_zone);
    if (m_maximum.isValid() && result > m_maximum)
        result = m_maximum.toTimeZone(m_zone);
    return result;
}

QString DatePickerModel::text(const QString &pattern) const
{
    return m_value.toTimeZone(m_zone).toString(pattern);
}
