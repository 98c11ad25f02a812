#include "registration/models/DepartmentList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<DepartmentList> DepartmentList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"dataList"});
    if (!rows)
        return std::nullopt;
    return DepartmentList{ServiceRows::read(*rows, [](const QJsonObject &group) {
        return Group{ServiceValue::text(group.value(u"deptName")),
                     ServiceRows::read<Department>(group.value(u"deptlist"))};
    })};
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
