/*
 * Registers fifteen answer model types with the shared ModelRegistry, the row types SingleSch,
 * SingleRegistration, SingleLineNumber and SingleRegist next to the list models that hold them.
 */
#include "registration/models/RegistrationModels.h"

#include "platform/json/ModelRegistry.h"
#include "registration/models/ConsulationRegistModel.h"
#include "registration/models/DocInfoModel.h"
#include "registration/models/DoctorModel.h"
#include "registration/models/LineNumberModel.h"
#include "registration/models/RegistrationModel.h"
#include "registration/models/SchJsonModel.h"
#include "registration/models/SearchResult.h"

void RegistrationModels::registerAll()
{
    // Every type goes into the one registry returned by instance().
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add<SearchResult>();
    registry.add<DoctorWithHospital>();
    registry.add<Search>();
    registry.add<Attribute>();
    registry.add<Order>();
    registry.add<SchJsonModel>();
    registry.add<SingleSch>();
    registry.add<RegistrationModel>();
    registry.add<SingleRegistration>();
    registry.add<LineNumberModel>();
    registry.add<SingleLineNumber>();
    registry.add<DocInfoModel>();
    registry.add<DoctorModel>();
    registry.add<ConsulationRegistModel>();
    registry.add<SingleRegist>();
}
