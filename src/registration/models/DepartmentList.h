#pragma once

#include "registration/models/Department.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The departments of a hospital (100505) or of the region (100510) as the
// department choice shows them: groups with their departments, and the
// search by name.
struct DepartmentList
{
    struct Group
    {
        QString deptName;
        QList<Department> deptlist; // in answer order

        bool operator==(const Group &) const = default;
    };

    QList<Group> dataList; // in answer order

    // Every department of every group, groups in order, departments within each in order.
    QList<Department> allDepartments() const;
    // The departments whose deptName contains text, ignoring case, in order.
    static QList<Department> search(const QList<Department> &all, const QString &text);

    // No data is an empty list (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<DepartmentList> from(const QJsonValue &answer);

    bool operator==(const DepartmentList &) const = default;
};
