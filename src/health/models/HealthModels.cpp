#include "health/models/HealthModels.h"

#include "health/models/MyHealthEntity.h"
#include "platform/json/ModelRegistry.h"

void HealthModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    // Elements first, so the overview knows them.
    registry.add(AllergicEntity::staticMetaObject);
    registry.add(SlowEntity::staticMetaObject);
    registry.add(PastEntity::staticMetaObject);
    registry.add(DrugEntity::staticMetaObject);
    registry.add(MyHealthEntity::staticMetaObject);
}
