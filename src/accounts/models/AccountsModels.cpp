/*
 * Adds the five account model types to the shared ModelRegistry instance in one call. UserInfo
 * comes after the card and relation types it holds.
 */
#include "accounts/models/AccountsModels.h"

#include "accounts/models/CardList.h"
#include "accounts/models/RelationList.h"
#include "accounts/models/UserInfo.h"
#include "platform/json/ModelRegistry.h"

void AccountsModels::registerAll()
{
    ModelRegistry &registry = ModelRegistry::instance();
    // Elements first, so the lists know them.
    registry.add<SingleCard>();
    registry.add<SingleRelation>();
    registry.add<CardList>();
    registry.add<RelationList>();
    registry.add<UserInfo>();
}
