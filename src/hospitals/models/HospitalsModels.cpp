/*
 * Registers each hospital and home model type with the shared ModelRegistry. Element types such as
 * SingleHospital come before the lists that hold them, for example HospitalList.
 */
#include "hospitals/models/HospitalsModels.h"

#include "hospitals/models/AreaDivide.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/models/HospitalList.h"
#include "hospitals/models/HospitalNews.h"
#include "hospitals/models/HospitalTitle.h"
#include "hospitals/models/SysInfo.h"
#include "platform/json/ModelRegistry.h"

void HospitalsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    // Elements first, so the lists know them.
    registry.add<SingleHospitalFunc>();
    registry.add<HospitalFunction>();
    registry.add<SingleHospital>();
    registry.add<HospitalList>();
    registry.add<SingleAttachment>();
    registry.add<SysInfo>();
    // SingleArea comes before ListArea, whose list property holds it, and both come before
    // AreaDivide.
    registry.add<SingleArea>();
    registry.add<ListArea>();
    registry.add<AreaDivide>();
    registry.add<Bulletin>();
    registry.add<TypeList>();
    registry.add<HospitalNews>();
    registry.add<HospitalTitle>();
}
