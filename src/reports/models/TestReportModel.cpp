#include "reports/models/TestReportModel.h"

#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

std::optional<TestReportModel> TestReportModel::from(const QJsonValue &answer, const AskedRecord &)
{
    // The screen shows the first report's results: without one there is no report to show.
    std::optional<TestReportModel> report = JsonModelMapper::fromJson<TestReportModel>(answer);
    if (!report || report->list.isEmpty())
        return std::nullopt;
    return report;
}
