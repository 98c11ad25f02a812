#include "reports/models/ReportsModels.h"

#include "platform/json/ModelRegistry.h"
#include "reports/models/CheckReportModel.h"
#include "reports/models/TestReportModel.h"

void ReportsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add<CheckReportModel>(QStringLiteral("CheckReportModel"));
    registry.add<TestReportModel>(QStringLiteral("TestReportModel"));
    registry.add<Report>(QStringLiteral("Report"));
    registry.add<ReportIndex>(QStringLiteral("ReportIndex"));
}
