#pragma once

#include "registration/models/DoctorListRow.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The doctors of a department for one registration type (100701, 100703,
// 100705, 100716), grouped by registration category, and which function
// code asks for them.
struct DoctorList
{
    using ButtonLook = DoctorListRow::ButtonLook;

    struct Group
    {
        QString categorName;
        QList<DoctorListRow> schemeList; // in answer order

        bool operator==(const Group &) const = default;
    };

    QList<Group> dataList; // in answer order

    // "100701", "100703", "100705", "100716" for types 1 to 4; empty otherwise.
    static QString funcode(int ghRegType);
    // Same-day rows show no dates.
    static bool showsDates(int ghRegType) { return ghRegType != 2; }

    // No data is an empty list (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<DoctorList> from(const QJsonValue &answer);

    bool operator==(const DoctorList &) const = default;
};
