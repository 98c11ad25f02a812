#include "payments/models/PaymentsModels.h"

#include "payments/models/ExpensesModel.h"
#include "payments/models/RemindersModel.h"
#include "platform/json/ModelRegistry.h"

void PaymentsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    registry.add(ExpensesModel::staticMetaObject);
    registry.add(Result::staticMetaObject);
    registry.add(Costlist::staticMetaObject);
    registry.add(Subcostlist::staticMetaObject);
    registry.add(Pager::staticMetaObject);
    registry.add(RemindersModel::staticMetaObject);
}
