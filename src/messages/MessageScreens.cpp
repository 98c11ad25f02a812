/*
 * Registers each message and reminder screen class with the shared ScreenRegistry, which
 * MessageScreenOpener uses to create screens by class name. It has to run before any such opening,
 * because a class the registry lacks makes the opener show its no-data notice instead. Every
 * screenClass listed in MessageCentreRules is among the classes registered here, so each message
 * centre category can open its screen.
 */
#include "messages/MessageScreens.h"

#include "messages/EvaluateViewController.h"
#include "messages/FeedBackDetailViewController.h"
#include "messages/FeedBackViewController.h"
#include "messages/FollowCenterDetailViewController.h"
#include "messages/FollowCenterViewController.h"
#include "messages/LeaveWordViewController.h"
#include "messages/LocalFeedBackViewController.h"
#include "messages/LocalLineNumberViewController.h"
#include "messages/LocalMedicationRemindViewController.h"
#include "messages/LocalRegistrationRemindViewController.h"
#include "messages/LocalVisitDocViewController.h"
#include "messages/MedicationReminderListViewController.h"
#include "messages/MedicationReminderNoticeViewController.h"
#include "platform/ui/ScreenRegistry.h"

void MessageScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<MedicationReminderListViewController>();
    registry.registerClass<MedicationReminderNoticeViewController>();
    registry.registerClass<FeedBackViewController>();
    registry.registerClass<LeaveWordViewController>();
    registry.registerClass<EvaluateViewController>();
    registry.registerClass<FollowCenterViewController>();
    registry.registerClass<FollowCenterDetailViewController>();
    registry.registerClass<LocalLineNumberViewController>();
    registry.registerClass<LocalRegistrationRemindViewController>();
    registry.registerClass<LocalVisitDocViewController>();
    registry.registerClass<LocalFeedBackViewController>();
    registry.registerClass<LocalMedicationRemindViewController>();
    registry.registerClass<FeedBackDetailViewController>();
}
