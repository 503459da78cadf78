#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"

// The indexes of the stores that have a scene.
inline std::vector<int> ShippedStores() {
  std::vector<int> stores;
  const std::string folder = engine::Content::ShippedFolder() + "/scenes/Store";
  for (int store = 0; store < Tolvane::PersistenceData::MAX_STORE_COUNT; ++store) {
    if (std::filesystem::exists(folder + std::to_string(store) + ".json")) stores.push_back(store);
  }
  return stores;
}

// A festival store keeps what is done in it only while its festival runs, so tests that go there start one first.
inline std::string GoToShopSteps(int store) {
  const Tolvane::LevelMapperConfig* row = Tolvane::ConfigManager::LevelMapperConfigDatabase().GetConfigByLevelID(store);
  const std::string start = row && row->IsActivity() ? "console ActivityIsRunning start\nwait 1\n" : "";
  return start + "console GoToShop " + std::to_string(store);
}
