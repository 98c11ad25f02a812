#include "accounts/AccountScreens.h"

#include "accounts/AccountSetViewController.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "accounts/ProtocolViewController.h"
#include "accounts/StatementViewController.h"
#include "platform/ui/ScreenRegistry.h"

void AccountScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<NewLoginViewController>();
    registry.registerClass<NewProtocolViewController>();
    registry.registerClass<ProtocolViewController>();
    registry.registerClass<StatementViewController>();
    registry.registerClass<AccountSetViewController>();
}
