#pragma once

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Inspection.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/facilities/InstanceManager.h"

// Short ways for a fixture to look at whatever game is running.
struct Glances {
  static Tolvane::PersistenceData& Data() { return Tolvane::PersistenceData::Instance(); }
  static Tolvane::InstanceManager& Store() { return *Tolvane::InstanceManager::Instance(); }
  static engine::Object& Player() { return *Store().Player; }
  // The nearest object of that name, which must exist.
  static engine::Object& Named(const std::string& name) {
    return *engine::Ref(engine::World::Instance().Find("#" + name));
  }
  static bool Shows(const std::string& text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }
};
