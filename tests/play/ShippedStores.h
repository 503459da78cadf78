#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Content.h"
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
