/*
 * Adds the five health model types to the shared ModelRegistry in a fixed order, with
 * MyHealthEntity last.
 */
#include "health/models/HealthModels.h"

#include "health/models/MyHealthEntity.h"
#include "platform/json/ModelRegistry.h"

void HealthModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    // Elements first, so the overview knows them.
    registry.add<AllergicEntity>();
    registry.add<SlowEntity>();
    registry.add<PastEntity>();
    registry.add<DrugEntity>();
    registry.add<MyHealthEntity>();
}
