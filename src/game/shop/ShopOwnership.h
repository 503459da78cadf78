#pragma once

#include <string>

#include "game/shop/ShopItem.h"

// What a store owns of the staff that the shop sells.
namespace Tolvane::ShopOwnership {

// The store that rules about a manager or robot entry act on: the first it is shown in. Throws without one.
int OwnStoreIndex(const ShopItem& item);
// 0 when not hired, also in a store that has no record yet.
int ManagerLevel(const std::string& areaID, int storeIndex);
bool ManagerHasUnlocked(const std::string& areaID, int storeIndex);
// False when the store has no such manager.
bool ManagerCanUnlockOrUpgrade(const std::string& areaID, int storeIndex);
bool CleanBotBought(const std::string& id, int storeIndex);

}  // namespace Tolvane::ShopOwnership
