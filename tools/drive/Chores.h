#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace drive {

// Something that the player can do by standing somewhere.
struct Chore {
  // What it is done to. With the verb, it tells one chore from another.
  engine::Ref<engine::Object> subject;
  std::string_view verb;
  engine::Vec3 spot;
  // Weighed against the walk there.
  float worth = 0;
  std::function<bool()> done;
  float patienceSeconds = 3;
  // It counts only for someone who has just stepped up to it.
  bool needsApproach = false;
};

// Everything worth doing in the store as it stands.
std::vector<Chore> SurveyChores();
bool IsNextStoreUntouched();
// After a rebirth that the lessons asked for, the furthest store reached, while it does not yet lead on.
std::optional<int> StoreToGoBackTo();

}  // namespace drive
