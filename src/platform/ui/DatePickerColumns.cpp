/*
 * Turns a DatePickerModel into wheel ranges and back. columns() splits the value and each limit
 * into year, month, day, hour and minute in the model's zone, and gives each unit of the mode its
 * natural range. It narrows a unit to a limit only while every unit above it equals that limit's.
 * choose() replaces one part, shortens the day to fit its month, rebuilds the moment in the zone
 * and passes it through a copy of the model so that the limits clamp it.
 */
#include "platform/ui/DatePickerColumns.h"

#include <array>

namespace {

using Parts = std::array<int, 5>; // year, month, day, hour, minute

// The wall-clock parts in zone, indexed as Unit: 0 is the year and 4 is the minute.
Parts partsOf(const QDateTime &moment, const QTimeZone &zone)
{
    const QDateTime wall = moment.toTimeZone(zone);
    return {wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(), wall.time().minute()};
}

// A year wheel without a limit on that side reaches this far from the value.
constexpr int kOpenYears = 100;

int lowest(int unit, const Parts &value)
{
    // Years reach kOpenYears to either side of the value, months and days start at 1, and hours
    // and minutes start at 0.
    return unit == 0 ? value[0] - kOpenYears : (unit == 1 || unit == 2 ? 1 : 0);
}

int highest(int unit, const Parts &value)
{
    switch (unit) {
    case 0:
        return value[0] + kOpenYears;
    case 1:
        return 12;
    case 2:
        // The day count of the value's own month, so a value in February 2024 gives 29.
        return QDate(value[0], value[1], 1).daysInMonth();
    case 3:
        return 23;
    default:
        return 59;
    }
}

// The limit bounds a unit only while every unit above it stands at the limit's own.
bool onLimit(int unit, const Parts &value, const Parts &limit)
{
    // The year (unit 0) has nothing above it, so a limit that is present always bounds it.
    for (int above = 0; above < unit; ++above) {
        if (value[above] != limit[above])
            return false;
    }
    return true;
}

} // namespace

QList<DatePickerColumns::Unit> DatePickerColumns::units(DatePickerModel::Mode mode)
{
    switch (mode) {
    case DatePickerModel::Mode::Date:
        return {Unit::Year, Unit::Month, Unit::Day};
    case DatePickerModel::Mode::Time:
        return {Unit::Hour, Unit::Minute};
    case DatePickerModel::Mode::DateAndTime:
        break;
    }
    return {Unit::Year, Unit::Month, Unit::Day, Unit::Hour, Unit::Minute};
}

QList<DatePickerColumns::Column> DatePickerColumns::columns(const DatePickerModel &model)
{
    const QTimeZone zone = model.timeZone();
    const Parts value = partsOf(model.date(), zone);
    const bool hasMinimum = model.minimum().isValid();
    const bool hasMaximum = model.maximum().isValid();
    const Parts minimum = hasMinimum ? partsOf(model.minimum(), zone) : Parts{};
    const Parts maximum = hasMaximum ? partsOf(model.maximum(), zone) : Parts{};
    QList<Column> columns;
    for (const Unit unit : units(model.mode())) {
        const int u = int(unit);
        int first = lowest(u, value);
        int last = highest(u, value);
        // With a minimum of 2024-03-15 and a value of 2024-03-20, years start at 2024, months at 3
        // and days at 15. With a value of 2024-04-20 the month already differs, so days run 1..30.
        if (hasMinimum && onLimit(u, value, minimum))
            first = qMax(first, minimum[u]);
        if (hasMaximum && onLimit(u, value, maximum))
            last = qMin(last, maximum[u]);
        // Guards against an empty range, so last never falls below first.
        last = qMax(first, last);
        // selected is held inside first..last, and it is the row the wheel marks.
        columns.append({unit, first, last, qBound(first, value[u], last)});
    }
    return columns;
}

QString DatePickerColumns::text(Unit unit, int value)
{
    switch (unit) {
    case Unit::Year:
        return QStringLiteral("%1年").arg(value);
    case Unit::Month:
        return QStringLiteral("%1月").arg(value, 2, 10, QLatin1Char('0'));
    case Unit::Day:
        return QStringLiteral("%1日").arg(value, 2, 10, QLatin1Char('0'));
    case Unit::Hour:
    case Unit::Minute:
        break;
    }
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QDateTime DatePickerColumns::choose(const DatePickerModel &model, Unit unit, int value)
{
    const QTimeZone zone = model.timeZone();
    // wall supplies the seconds and milliseconds, which no wheel sets.
    const QDateTime wall = model.date().toTimeZone(zone);
    Parts parts = partsOf(model.date(), zone);
    parts[int(unit)] = value;
    // Moving 31 January to February gives day 29 in 2024 instead of an invalid date.
    parts[2] = qMin(parts[2], QDate(parts[0], parts[1], 1).daysInMonth());
    const QTime time(parts[3], parts[4], wall.time().second(), wall.time().msec());
    // Setting the date through a copy applies the model's clamping to the limits without changing
    // the caller's model.
    DatePickerModel chosen = model;
    chosen.setDate(QDateTime(QDate(parts[0], parts[1], parts[2]), time, zone));
    return chosen.date();
}
