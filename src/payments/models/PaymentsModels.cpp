#include "payments/models/PaymentsModels.h"

#include "payments/models/ExpensesModel.h"
#include "payments/models/RemindersModel.h"
#include "platform/json/ModelRegistry.h"

void PaymentsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add<ExpensesModel>(QStringLiteral("ExpensesModel"));
    registry.add<Result>(QStringLiteral("Result"));
    registry.add<Costlist>(QStringLiteral("Costlist"));
    registry.add<Subcostlist>(QStringLiteral("Subcostlist"));
    registry.add<Pager>(QStringLiteral("Pager"));
    registry.add<RemindersModel>(QStringLiteral("RemindersModel"));
}
