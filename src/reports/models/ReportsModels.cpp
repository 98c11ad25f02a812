#include "reports/models/ReportsModels.h"

#include "platform/json/ModelRegistry.h"
#include "reports/models/CheckReportModel.h"
#include "reports/models/TestReportModel.h"

void ReportsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add(CheckReportModel::staticMetaObject);
    registry.add(TestReportModel::staticMetaObject);
    registry.add(Report::staticMetaObject);
    registry.add(ReportIndex::staticMetaObject);
}
