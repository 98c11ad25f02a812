#include "registration/models/DepartmentList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<DepartmentList> DepartmentList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    DepartmentList list;
    for (const QJsonValue &entry : object->value(u"dataList").toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject group = entry.toObject();
        Group read{ServiceValue::text(group.value(u"deptName")), {}};
        for (const QJsonValue &department : group.value(u"deptlist").toArray())
            if (department.isObject())
                read.deptlist.append(Department::from(department.toObject()));
        list.dataList.append(read);
    }
    return list;
}

QList<Department> DepartmentList::allDepartments() const
{
    QList<Department> all;
    for (const Group &group : dataList)
        all.append(group.deptlist);
    return all;
}

QList<Department> DepartmentList::search(const QList<Department> &all, const QString &text)
{
    QList<Department> found;
    for (const Department &department : all)
        if (department.deptName.contains(text, Qt::CaseInsensitive))
            found.append(department);
    return found;
}
