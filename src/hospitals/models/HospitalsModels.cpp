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
    registry.add(SingleHospitalFunc::staticMetaObject);
    registry.add(HospitalFunction::staticMetaObject);
    registry.add(SingleHospital::staticMetaObject);
    registry.add(HospitalList::staticMetaObject);
    registry.add(SingleAttachment::staticMetaObject);
    registry.add(SysInfo::staticMetaObject);
    registry.add(SingleArea::staticMetaObject);
    registry.add(ListArea::staticMetaObject);
    registry.add(AreaDivide::staticMetaObject);
    registry.add(Bulletin::staticMetaObject);
    registry.add(TypeList::staticMetaObject);
    registry.add(HospitalNews::staticMetaObject);
    registry.add(HospitalTitle::staticMetaObject);
}
