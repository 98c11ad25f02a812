#pragma once

#include "messages/models/DrugReminder.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The reminders the hospital prescribed for the person (102301), in answer order.
struct DrugReminderList
{
    QList<DrugReminder> drugReminderList;

    // No data is no reminders (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<DrugReminderList> from(const QJsonValue &answer);

    bool operator==(const DrugReminderList &) const = default;
};
