#pragma once

#include "registration/models/DocInfoModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// A hospital's experts of the week (100723): the days, each with its
// department groups, each with the experts on duty.
struct ExpertWeek
{
    // One expert on duty: the doctor information the doctor information
    // screen receives, and the half-day.
    struct Entry
    {
        DocInfoModel doctor;
        QString ampm;

        bool operator==(const Entry &) const = default;
    };
    struct Group
    {
        QString deptName;
        QList<Entry> list;

        bool operator==(const Group &) const = default;
    };
    struct Day
    {
        QString weekNum;
        // None when the day's list is empty or begins with an empty record.
        QList<Group> list;

        bool operator==(const Day &) const = default;
    };

    QList<Day> list;

    // No data is an empty week (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<ExpertWeek> from(const QJsonValue &answer);

    bool operator==(const ExpertWeek &) const = default;
};
