#pragma once

#include <QJsonObject>
#include <QString>

// One department of a department list (100505, 100510): what is stored as the
// chosen department when it is tapped.
struct Department
{
    QString deptId;
    QString deptName;

    static Department from(const QJsonObject &entry);

    bool operator==(const Department &) const = default;
};
