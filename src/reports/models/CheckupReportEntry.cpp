/*
 * Reads one entry of the report list into a CheckupReportEntry, its three keys as text through
 * ServiceValue::text, filled by position in field order.
 */
#include "reports/models/CheckupReportEntry.h"

#include "platform/json/ServiceValue.h"

CheckupReportEntry CheckupReportEntry::from(const QJsonObject &entry)
{
    return CheckupReportEntry{ServiceValue::text(entry.value(u"reportId")),
                              ServiceValue::text(entry.value(u"checkupDate")),
                              ServiceValue::text(entry.value(u"packageName"))};
}
