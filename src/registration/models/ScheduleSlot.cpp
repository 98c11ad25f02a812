/*
 * Builds a ScheduleSlot from one JSON entry and formats its time for the grid and the list. The
 * optional fields record whether each key was sent, and the grid text uses that to choose between
 * the range and the description.
 */
#include "registration/models/ScheduleSlot.h"

#include "platform/json/ServiceValue.h"

namespace {

// A key that is there reads as its text (empty for null or a kind that is no text).
std::optional<QString> sentText(const QJsonObject &entry, QStringView key)
{
    // A missing key gives nullopt, while a present key whose value reads as null becomes an empty
    // text.
    if (!entry.contains(key))
        return std::nullopt;
    const QString text = ServiceValue::text(entry.value(key));
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

ScheduleSlot ScheduleSlot::from(const QJsonObject &entry)
{
    ScheduleSlot slot;
    // numId and disNo are plain texts, so they can be null when the entry lacks them.
    slot.numId = ServiceValue::text(entry.value(u"numId"));
    slot.startTime = sentText(entry, u"startTime");
    slot.endTime = sentText(entry, u"endTime");
    slot.timeDesc = sentText(entry, u"timeDesc");
    slot.timePoint = sentText(entry, u"timePoint");
    slot.disNo = ServiceValue::text(entry.value(u"disNo"));
    return slot;
}

QString ScheduleSlot::gridTimeText() const
{
    if (hasTimeRange())
        return listTimeText();
    // Without both ends of a range, an absent timeDesc gives a null text.
    return timeDesc.value_or(QString());
}

QString ScheduleSlot::listTimeText() const
{
    // Absent ends show as empty, e.g. only startTime "08:00" gives "08:00~".
    return QStringLiteral("%1~%2").arg(startTime.value_or(QString()), endTime.value_or(QString()));
}
