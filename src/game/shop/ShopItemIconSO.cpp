/*
 * Finds a shop picture by its id in a list of pairs, searching from the back so that a later pair
 * overrides an earlier one with the same id.
 */
#include "game/shop/ShopItemIconSO.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Tolvane {

void ShopItemIconSO::IdToIcon::Describe(engine::Fields<IdToIcon>& fields) { ENGINE_FIELDS(fields, id, icon); }

void ShopItemIconSO::Describe(engine::Fields<ShopItemIconSO>& fields) { ENGINE_FIELDS(fields, idToIcons); }

ui::Sprite ShopItemIconSO::GetIcon(const std::string& id) const {
  const auto pair = std::ranges::find(idToIcons.rbegin(), idToIcons.rend(), id, &IdToIcon::id);
  return pair == idToIcons.rend() ? ui::Sprite() : pair->icon;
}

}  // namespace Tolvane
