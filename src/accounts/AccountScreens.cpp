/*
 * Registers 21 account view-controller classes with the shared screen registry, so other screens
 * can create them by class name. registerAll is the only entry point and must run before any of
 * these names is looked up. The newer sign-in, protocol, password and settings screens come first,
 * followed by the older code, card and patient screens.
 */
#include "accounts/AccountScreens.h"

#include "accounts/AccountSetViewController.h"
#include "accounts/AddCardViewController.h"
#include "accounts/ChooseCardRelationTypeViewController.h"
#include "accounts/ChooseCardViewController.h"
#include "accounts/ChangeNameViewController.h"
#include "accounts/ChangePwdViewController.h"
#include "accounts/GetVerifyCodeViewController.h"
#include "accounts/MyAccountViewController.h"
#include "accounts/NewForgetPswViewController.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "accounts/NewRegisterViewController.h"
#include "accounts/NewResetPswViewController.h"
#include "accounts/PatientInfoViewController.h"
#include "accounts/PhoneBindViewController.h"
#include "accounts/ProtocolViewController.h"
#include "accounts/RegisterViewController.h"
#include "accounts/RelatedPatientViewController.h"
#include "accounts/SearchCardViewController.h"
#include "accounts/SetPwdViewController.h"
#include "accounts/StatementViewController.h"
#include "platform/ui/ScreenRegistry.h"

void AccountScreens::registerAll()
{
    // There is one shared registry, so every later lookup by name sees these classes.
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<NewLoginViewController>();
    registry.registerClass<NewProtocolViewController>();
    registry.registerClass<NewRegisterViewController>();
    registry.registerClass<NewForgetPswViewController>();
    registry.registerClass<NewResetPswViewController>();
    registry.registerClass<ProtocolViewController>();
    registry.registerClass<StatementViewController>();
    registry.registerClass<AccountSetViewController>();
    registry.registerClass<ChangePwdViewController>();
    registry.registerClass<PhoneBindViewController>();
    // The older code and password steps.
    registry.registerClass<RegisterViewController>();
    // From here on the list includes the card screens, among them the card-type chooser that
    // AddCardViewController pushes.
    registry.registerClass<GetVerifyCodeViewController>();
    registry.registerClass<SetPwdViewController>();
    registry.registerClass<ChooseCardViewController>();
    registry.registerClass<AddCardViewController>();
    registry.registerClass<ChooseCardRelationTypeViewController>();
    registry.registerClass<SearchCardViewController>();
    registry.registerClass<MyAccountViewController>();
    registry.registerClass<ChangeNameViewController>();
    registry.registerClass<RelatedPatientViewController>();
    registry.registerClass<PatientInfoViewController>();
}
