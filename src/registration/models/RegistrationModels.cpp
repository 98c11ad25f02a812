#include "registration/models/RegistrationModels.h"

#include "platform/json/ModelRegistry.h"
#include "registration/models/ConsulationRegistModel.h"
#include "registration/models/DocInfoModel.h"
#include "registration/models/LineNumberModel.h"
#include "registration/models/RegistrationModel.h"
#include "registration/models/SchJsonModel.h"
#include "registration/models/SearchResult.h"

void RegistrationModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add<SearchResult>(QStringLiteral("SearchResult"));
    registry.add<DoctorWithHospital>(QStringLiteral("DoctorWithHospital"));
    registry.add<Search>(QStringLiteral("Search"));
    registry.add<Attribute>(QStringLiteral("Attribute"));
    registry.add<Order>(QStringLiteral("Order"));
    registry.add<SchJsonModel>(QStringLiteral("SchJsonModel"));
    registry.add<SingleSch>(QStringLiteral("SingleSch"));
    registry.add<RegistrationModel>(QStringLiteral("RegistrationModel"));
    registry.add<SingleRegistration>(QStringLiteral("SingleRegistration"));
    registry.add<LineNumberModel>(QStringLiteral("LineNumberModel"));
    registry.add<SingleLineNumber>(QStringLiteral("SingleLineNumber"));
    registry.add<DocInfoModel>(QStringLiteral("DocInfoModel"));
    registry.add<ConsulationRegistModel>(QStringLiteral("ConsulationRegistModel"));
    registry.add<SingleRegist>(QStringLiteral("SingleRegist"));
}
