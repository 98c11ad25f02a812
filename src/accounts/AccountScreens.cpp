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
    registry.registerClass<NewLoginViewController>(QStringLiteral("NewLoginViewController"));
    registry.registerClass<NewProtocolViewController>(QStringLiteral("NewProtocolViewController"));
    registry.registerClass<ProtocolViewController>(QStringLiteral("ProtocolViewController"));
    registry.registerClass<StatementViewController>(QStringLiteral("StatementViewController"));
    registry.registerClass<AccountSetViewController>(QStringLiteral("AccountSetViewController"));
}
