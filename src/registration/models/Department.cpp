/*
 * Builds a department from an entry's deptId and deptName, each read by ServiceValue::text.
 */
#include "registration/models/Department.h"

#include "platform/json/ServiceValue.h"

Department Department::from(const QJsonObject &entry)
{
    return Department{ServiceValue::text(entry.value(u"deptId")), ServiceValue::text(entry.value(u"deptName"))};
}
