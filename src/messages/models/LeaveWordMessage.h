#pragma once

#include <QJsonObject>
#include <QString>

// One answer left for the doctor (an entry of 101702's list).
struct LeaveWordMessage
{
    QString messageContent;

    // An absent answer, or an entry that is no object, is an empty one.
    static LeaveWordMessage from(const QJsonObject &entry);

    bool operator==(const LeaveWordMessage &) const = default;
};
