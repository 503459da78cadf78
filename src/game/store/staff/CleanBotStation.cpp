#include "game/store/staff/CleanBotStation.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {

void CleanBotStation::Describe(engine::Fields<CleanBotStation>& fields) { ENGINE_FIELDS(fields, index, id, BinPoint); }

ENGINE_REGISTER(CleanBotStation);

void CleanBotStation::OnWake() { InstanceManager::Instance()->cleanBotStations.emplace_back(this); }

bool CleanBotStation::HasPurchaseThis() const {
  const auto& bots = PersistenceData::Instance().CurrentStoreDataGlobal().SceneShopSaveData.CleanBotData;
  const auto bot = bots.find(id);
  return bot != bots.end() && bot->second;
}

}  // namespace Tolvane
