#include "registration/RegistrationScreens.h"

#include "platform/ui/ScreenRegistry.h"
#include "registration/ChooseDepartmentViewController.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/RegistrationNoteViewController.h"

void RegistrationScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<ChooseDepartmentViewController>();
    registry.registerClass<RegistrationNoteViewController>();
    registry.registerClass<ChooseDoctorViewController>();
}
