#pragma once

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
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
  // Moves `moved` along `way` from `home`, no further than `reach` metres either side, until the main camera sees
  // `seen` at that fraction of the screen's width (axis 0) or height (axis 1).
  static void BringOnScreenTo(engine::Object& moved, engine::Vec3 home, engine::Vec3 way, const engine::Object& seen,
                              float at, int axis, float reach) {
    const engine::Camera& camera = *engine::Camera::Main();
    const float size = engine::Screen::Instance().Size()[axis];
    float low = -reach, high = reach;
    for (int step = 0; step < 30; ++step) {
      const float along = (low + high) / 2;
      moved.SetPosition(home + way * along);
      (camera.WorldToScreen(seen.Position())[axis] < at * size ? low : high) = along;
    }
  }
};
