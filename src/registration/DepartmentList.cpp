/*
 * Reads department groups and their departments out of a service answer as raw JSON objects, and
 * filters departments by name. groups feeds allDepartments, whose flat list is what search
 * filters.
 */
#include "registration/DepartmentList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

namespace {

QList<QJsonObject> departmentListObjects(const QJsonValue &value)
{
    // A value that is not an array gives an empty list. Non-object entries are skipped, so
    // positions can differ from the answer's.
    QList<QJsonObject> objects;
    for (const QJsonValue &entry : value.toArray())
        if (entry.isObject())
            objects.append(entry.toObject());
    return objects;
}

} // namespace

QList<QJsonObject> DepartmentList::groups(const QJsonObject &answer)
{
    return departmentListObjects(answer.value(QStringLiteral("dataList")));
}

QList<QJsonObject> DepartmentList::departments(const QJsonObject &group)
{
    return departmentListObjects(group.value(QStringLiteral("deptlist")));
}

QList<QJsonObject> DepartmentList::allDepartments(const QList<QJsonObject> &groups)
{
    QList<QJsonObject> all;
    for (const QJsonObject &group : groups)
        all.append(departments(group));
    return all;
}

QList<QJsonObject> DepartmentList::search(const QList<QJsonObject> &all, const QString &text)
{
    QList<QJsonObject> found;
    for (const QJsonObject &department : all)
        if (name(department).contains(text, Qt::CaseInsensitive))
            found.append(department);
    return found;
}

QString DepartmentList::name(const QJsonObject &entry)
{
    return ServiceValue::text(entry.value(QStringLiteral("deptName")));
}

QString DepartmentList::id(const QJsonObject &entry)
{
    return ServiceValue::text(entry.value(QStringLiteral("deptId")));
}
