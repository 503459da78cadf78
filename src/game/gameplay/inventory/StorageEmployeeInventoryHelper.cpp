/*
 * Sizes the porter's hidden inventory once, at start, from the number of storages.
 */
#include "game/gameplay/inventory/StorageEmployeeInventoryHelper.h"

#include "engine/core/Fields.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane::Brimwork {

ENGINE_REGISTER(StorageEmployeeInventoryHelper);

void StorageEmployeeInventoryHelper::OnStart() {
  constexpr int kLoadPerStorage = 30;
  // The cast throws std::bad_cast if the actor shows everything, since the call then returns the
  // hands. Four storages give room for 120 items.
  auto& cart = dynamic_cast<InventoryInvisible&>(GetObject().Require<InventoryManager>().GetInventoryBase(false));
  cart.SetCapacity(kLoadPerStorage * static_cast<int>(InstanceManager::Instance()->storages.size()));
}

}  // namespace Tolvane::Brimwork
