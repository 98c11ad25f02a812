#include "hospitals/models/HospitalsModels.h"

#include "hospitals/models/AreaDivide.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/models/HospitalList.h"
#include "hospitals/models/SysInfo.h"
#include "platform/json/ModelRegistry.h"

void HospitalsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    // Elements first, so the lists know them.
    registry.add<SingleHospitalFunc>(QStringLiteral("SingleHospitalFunc"));
    registry.add<HospitalFunction>(QStringLiteral("HospitalFunction"));
    registry.add<SingleHospital>(QStringLiteral("SingleHospital"));
    registry.add<HospitalList>(QStringLiteral("HospitalList"));
    registry.add<SingleAttachment>(QStringLiteral("SingleAttachment"));
    registry.add<SysInfo>(QStringLiteral("SysInfo"));
    registry.add<SingleArea>(QStringLiteral("SingleArea"));
    registry.add<ListArea>(QStringLiteral("ListArea"));
    registry.add<AreaDivide>(QStringLiteral("AreaDivide"));
}
