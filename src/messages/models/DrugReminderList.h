#pragma once

#include "messages/models/DrugReminder.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The reminders the hospital prescribed for the person (102301), in answer order.
struct DrugReminderList
{
    QList<DrugReminder> drugReminderList;

    // No data is no reminders; an answer that is no object is refused.
    static std::optional<DrugReminderList> from(const QJsonValue &answer);

    bool operator==(const DrugReminderList &) const = default;
};
