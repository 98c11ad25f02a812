/*
 * Adds the four report models to the shared ModelRegistry, so decoders can build them by class
 * name.
 */
#include "reports/models/ReportsModels.h"

#include "platform/json/ModelRegistry.h"
#include "reports/models/CheckReportModel.h"
#include "reports/models/TestReportModel.h"

void ReportsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add<CheckReportModel>();
    registry.add<TestReportModel>();
    registry.add<Report>();
    registry.add<ReportIndex>();
}
