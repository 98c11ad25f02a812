/*
 * Adds the hospital screen classes, seventeen of them, to the shared ScreenRegistry so that other
 * screens can open them by class name. The function keeps no state of its own. Calling it again
 * repeats each registration, and the effect of that depends on the registry. Grouping comments
 * mark where each set of screens is reached from.
 */
#include "hospitals/HospitalScreens.h"

#include "hospitals/AboutUsViewController.h"
#include "hospitals/BulletinDetailViewController.h"
#include "hospitals/ChooseHospitalViewController.h"
#include "hospitals/ContentImageViewController.h"
#include "hospitals/GarageManageViewController.h"
#include "hospitals/HomeWebViewController.h"
#include "hospitals/HospitalGuideViewController.h"
#include "hospitals/HospitalNewsViewController.h"
#include "hospitals/InHospitalizationInfoViewController.h"
#include "hospitals/MainImageViewController.h"
#include "hospitals/MedicalServiceViewController.h"
#include "hospitals/MoreServiceViewController.h"
#include "hospitals/MoreViewController.h"
#include "hospitals/PharmacyServiceViewController.h"
#include "hospitals/NewsCenterViewController.h"
#include "hospitals/ShareViewController.h"
#include "hospitals/VolunteerClinicViewController.h"
#include "platform/ui/ScreenRegistry.h"

void HospitalScreens::registerAll()
{
    // One registry is shared by the whole app, so registrations made here are visible to every
    // screen that opens by name.
    ScreenRegistry &registry = ScreenRegistry::shared();
    // The hospital choice, guide and garage screens come first, followed by the floor plan and its
    // zone picture.
    registry.registerClass<ChooseHospitalViewController>();
    registry.registerClass<HospitalGuideViewController>();
    registry.registerClass<GarageManageViewController>();
    // MainImageViewController builds ContentImageViewController directly, but both are also listed
    // here so they can be opened by name.
    registry.registerClass<MainImageViewController>();
    registry.registerClass<ContentImageViewController>();
    // News, information pages and in-app web pages.
    registry.registerClass<HospitalNewsViewController>();
    registry.registerClass<BulletinDetailViewController>();
    registry.registerClass<MedicalServiceViewController>();
    registry.registerClass<InHospitalizationInfoViewController>();
    registry.registerClass<HomeWebViewController>();
    registry.registerClass<VolunteerClinicViewController>();
    registry.registerClass<NewsCenterViewController>();
    // The me tab's more and about screens.
    registry.registerClass<MoreViewController>();
    registry.registerClass<AboutUsViewController>();
    registry.registerClass<ShareViewController>();
    // The single-hospital home's more services and pharmacy.
    registry.registerClass<MoreServiceViewController>();
    registry.registerClass<PharmacyServiceViewController>();
}
