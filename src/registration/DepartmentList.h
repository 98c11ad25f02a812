#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The departments of a hospital as the department choice shows them: groups
// with their departments (the answer of 100505), and the search by name.
class DepartmentList
{
public:
    // The groups of the answer's `dataList`, in answer order; none when it
    // is missing or not a list.
    static QList<QJsonObject> groups(const QJsonObject &answer);
    // A group's `deptlist`, in order.
    static QList<QJsonObject> departments(const QJsonObject &group);
    // Every department of every group, groups in order, departments within each in order.
    static QList<QJsonObject> allDepartments(const QList<QJsonObject> &groups);
    // The departments whose `deptName` contains text, ignoring case, in order.
    static QList<QJsonObject> search(const QList<QJsonObject> &all, const QString &text);
    static QString name(const QJsonObject &entry);
    static QString id(const QJsonObject &entry);
};
