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
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add(SearchResult::staticMetaObject);
    registry.add(DoctorWithHospital::staticMetaObject);
    registry.add(Search::staticMetaObject);
    registry.add(Attribute::staticMetaObject);
    registry.add(Order::staticMetaObject);
    registry.add(SchJsonModel::staticMetaObject);
    registry.add(SingleSch::staticMetaObject);
    registry.add(RegistrationModel::staticMetaObject);
    registry.add(SingleRegistration::staticMetaObject);
    registry.add(LineNumberModel::staticMetaObject);
    registry.add(SingleLineNumber::staticMetaObject);
    registry.add(DocInfoModel::staticMetaObject);
    registry.add(DoctorModel::staticMetaObject);
    registry.add(ConsulationRegistModel::staticMetaObject);
    registry.add(SingleRegist::staticMetaObject);
}
