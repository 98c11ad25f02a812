/*
 * Holds one lab result row as five texts. Q_GADGET and the MEMBER properties expose each field by
 * name to meta-object readers, and the defaulted == compares all five.
 */
#include "reports/models/ReportListRow.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

namespace {

// This keeps a missing or null value apart from a sent one, so only those two become nullopt. Any
// other kind is converted by ServiceValue::text.
std::optional<QString> sentText(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return ServiceValue::text(value);
}

} // namespace

std::optional<ReportListRow> ReportListRow::from(const QJsonObject &row)
{
    std::optional<CheckReportModel> report = JsonModelMapper::fromObject<CheckReportModel>(row);
    if (!report)
        return std::nullopt;
    ReportListRow out;
    out.repId = ServiceValue::text(row.value(u"repId"));
    out.repName = ServiceValue::text(row.value(u"repName"));
    const QList<QJsonObject> list = ServiceRows::objects(row.value(u"list"));
    // labName comes from the nested list's first object only, so an empty or missing list leaves
    // it empty.
    if (!list.isEmpty())
        out.labName = ServiceValue::text(list.first().value(u"repName"));
    out.actNumber = ServiceValue::text(row.value(u"actNumber"));
    out.examDate = ServiceValue::text(row.value(u"examDate"));
    out.labTestDate = ServiceValue::text(row.value(u"labTestDate"));
    out.specimen = ServiceValue::text(row.value(u"specimen"));
    out.regTime = sentText(row.value(u"regTime"));
    const QJsonValue repTime = row.value(u"repTime");
    out.repTime = sentText(repTime);
    // This is recorded apart from the value, because sentText also converts numbers. Only a string
    // repTime may date the row.
    out.repTimeIsText = repTime.isString();
    out.report = std::move(*report);
    return out;
}
