/*
 * Makes eighteen registration screens creatable by class name through the shared ScreenRegistry.
 * ScreenPush::push later builds a screen from such a name with ScreenRegistry::create, so a name
 * left out here produces a "暂无数据" toast instead of a pushed screen.
 */
#include "registration/RegistrationScreens.h"

#include "platform/ui/ScreenRegistry.h"
#include "registration/AreaChooseDepartmentViewController.h"
#include "registration/AreaChooseDoctorViewController.h"
#include "registration/ChooseDepartmentViewController.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/ConsultationRegistViewController.h"
#include "registration/MyRegistrationViewController.h"
#include "registration/PrefessionalDepartmentViewController.h"
#include "registration/ProfessionalDoctorsViewController.h"
#include "registration/ProfessionalScheduleByDateViewController.h"
#include "registration/ProfessionalViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/MyDoctorViewController.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/SearchDocViewController.h"
#include "registration/SingleHosMyLineNumberViewController.h"
#include "registration/SingleHosMyRegistrationViewController.h"
#include "registration/TriageViewController.h"

// Run this before anything opens one of these screens by name. A name that is not yet registered
// cannot be created.
void RegistrationScreens::registerAll()
{
    // This is the one shared registry. ScreenPush::push calls create on the same instance, so
    // registering on any other registry would not make these names reachable.
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<ChooseDepartmentViewController>();
    registry.registerClass<RegistrationNoteViewController>();
    registry.registerClass<ChooseDoctorViewController>();
    registry.registerClass<AreaChooseDepartmentViewController>();
    registry.registerClass<AreaChooseDoctorViewController>();
    registry.registerClass<SearchDocViewController>();
    registry.registerClass<ProfessionalViewController>();
    registry.registerClass<ProfessionalScheduleByDateViewController>();
    registry.registerClass<PrefessionalDepartmentViewController>();
    registry.registerClass<ProfessionalDoctorsViewController>();
    registry.registerClass<MyRegistrationViewController>();
    registry.registerClass<SingleHosMyRegistrationViewController>();
    registry.registerClass<ConsultationRegistViewController>();
    registry.registerClass<SingleHosMyLineNumberViewController>();
    registry.registerClass<TriageViewController>();
    registry.registerClass<DoctorViewController>();
    registry.registerClass<ProfessionalDoctorInfoViewController>();
    registry.registerClass<MyDoctorViewController>();
}
