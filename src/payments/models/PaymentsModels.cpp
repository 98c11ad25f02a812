/*
 * Registers each payment and expense answer model with the shared model registry so the JSON
 * mapper can build them by type.
 */
#include "payments/models/PaymentsModels.h"

#include "payments/models/ExpensesModel.h"
#include "payments/models/RemindersModel.h"
#include "platform/json/ModelRegistry.h"

void PaymentsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add<ExpensesModel>();
    registry.add<Result>();
    registry.add<Costlist>();
    registry.add<Subcostlist>();
    registry.add<Pager>();
    registry.add<RemindersModel>();
}
