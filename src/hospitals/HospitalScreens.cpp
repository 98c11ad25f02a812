#include "hospitals/HospitalScreens.h"

#include "hospitals/ChooseHospitalViewController.h"
#include "platform/ui/ScreenRegistry.h"

void HospitalScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<ChooseHospitalViewController>();
}
