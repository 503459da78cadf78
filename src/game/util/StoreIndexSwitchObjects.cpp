/*
 * Switches groups of objects by store index, in one pass over all entries. Entries that share the
 * chosen index are all shown.
 */
#include "game/util/StoreIndexSwitchObjects.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Tolvane::Utils {

void StoreIndexSwitchObjects::StoreIndexObjects::Describe(engine::Fields<StoreIndexObjects>& fields) {
  ENGINE_FIELDS(fields, storeIndex, toEnableObjects);
}

void StoreIndexSwitchObjects::Describe(engine::Fields<StoreIndexSwitchObjects>& fields) {
  ENGINE_FIELDS(fields, sceneIndexObjects);
}
ENGINE_REGISTER(StoreIndexSwitchObjects);

void StoreIndexSwitchObjects::SetStoreIndexObjectsEnable(int storeIndex) {
  // With entries for 0, 1 and -1, store 1 shows its own and hides the fallback, while store 5
  // shows those of -1. Without fallback entries, store 5 would hide everything.
  const bool hasOwn = std::ranges::count(sceneIndexObjects, storeIndex, &StoreIndexObjects::storeIndex) > 0;
  const int chosen = hasOwn ? storeIndex : kFallback;
  for (const StoreIndexObjects& entry : sceneIndexObjects) {
    // An object listed under two indexes ends up as the later entry says.
    for (const auto& object : entry.toEnableObjects) object->SetActive(entry.storeIndex == chosen);
  }
}

}  // namespace Tolvane::Utils
