#include "reports/models/TestReportModel.h"

#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

std::optional<TestReportModel> TestReportModel::from(const QJsonValue &answer, const AskedRecord &asked)
{
    // The screen shows the first report's results: without one there is no
    // report to show, and one of another name or specimen than the row's is
    // another report.
    std::optional<TestReportModel> report = JsonModelMapper::fromJson<TestReportModel>(answer);
    if (!report || report->list.isEmpty() || !asked.hasHandedOver(u"specimen", report->specimen)
        || !asked.hasHandedOver(u"repName", report->list.first().repName))
        return std::nullopt;
    return report;
}
