#include "accounts/models/AccountsModels.h"

#include "accounts/models/CardList.h"
#include "accounts/models/RelationList.h"
#include "accounts/models/UserInfo.h"
#include "platform/json/ModelRegistry.h"

void AccountsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    // Elements first, so the lists know them.
    registry.add<SingleCard>(QStringLiteral("SingleCard"));
    registry.add<SingleRelation>(QStringLiteral("SingleRelation"));
    registry.add<CardList>(QStringLiteral("CardList"));
    registry.add<RelationList>(QStringLiteral("RelationList"));
    registry.add<UserInfo>(QStringLiteral("UserInfo"));
}
