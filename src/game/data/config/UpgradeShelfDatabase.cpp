/*
 * Names the fields of a shelf row and of its table for engine::Fields, and finds a row by having
 * FindRow compare the ID member.
 */
#include "game/data/config/UpgradeShelfDatabase.h"

#include "engine/core/Fields.h"
#include "game/util/Lookup.h"

namespace Tolvane {

void ShelfConfig::Describe(engine::Fields<ShelfConfig>& fields) {
  ENGINE_FIELDS(fields, ID, NormalUpgradeStarList, AdvanceUpgradeStarList, AddItamSlotList);
}

void UpgradeShelfDatabase::Describe(engine::Fields<UpgradeShelfDatabase>& fields) {
  ENGINE_FIELDS(fields, ShelfConfigs);
}

const ShelfConfig* UpgradeShelfDatabase::GetShelfConfigByID(const std::string& id) const {
  return FindRow(ShelfConfigs, &ShelfConfig::ID, id);
}

}  // namespace Tolvane
