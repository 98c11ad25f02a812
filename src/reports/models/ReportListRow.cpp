#include "reports/models/ReportListRow.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>

namespace {

std::optional<QString> sentText(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return ServiceValue::text(value);
}

} // namespace

ReportListRow ReportListRow::from(const QJsonObject &row)
{
    ReportListRow out;
    out.repId = ServiceValue::text(row.value(u"repId"));
    out.repName = ServiceValue::text(row.value(u"repName"));
    const QJsonArray list = row.value(u"list").toArray();
    if (!list.isEmpty())
        out.labName = ServiceValue::text(list.first().toObject().value(u"repName"));
    out.actNumber = ServiceValue::text(row.value(u"actNumber"));
    out.examDate = ServiceValue::text(row.value(u"examDate"));
    out.labTestDate = ServiceValue::text(row.value(u"labTestDate"));
    out.specimen = ServiceValue::text(row.value(u"specimen"));
    out.regTime = sentText(row.value(u"regTime"));
    const QJsonValue repTime = row.value(u"repTime");
    out.repTime = sentText(repTime);
    out.repTimeIsText = repTime.isString();
    out.report = JsonModelMapper::fromJson<CheckReportModel>(row).value_or(CheckReportModel());
    return out;
}
