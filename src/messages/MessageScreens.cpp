#include "messages/MessageScreens.h"

#include "messages/MedicationReminderListViewController.h"
#include "messages/MedicationReminderNoticeViewController.h"
#include "platform/ui/ScreenRegistry.h"

void MessageScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<MedicationReminderListViewController>();
    registry.registerClass<MedicationReminderNoticeViewController>();
}
