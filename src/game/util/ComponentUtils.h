#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Tolvane::ComponentUtils {

// The T of the nearest ancestor that has one. The object itself is not searched.
template <class T>
T* GetComponentInParentHierarchy(const engine::Object& object) {
  return object.Parent() ? object.Parent()->GetInParents<T>() : nullptr;
}

// A list that content leaves empty takes every component of exactly its class, inactive ones too, in the scene's order.
template <class T>
void GatherUnlessAuthored(std::vector<engine::Ref<T>>& list) {
  if (!list.empty()) return;
  for (T* found : engine::World::Instance().FindAll<T>(engine::Inactive::Include)) {
    if (typeid(*found) == typeid(T)) list.emplace_back(found);
  }
}

}  // namespace Tolvane::ComponentUtils
