#pragma once

#include "engine/core/Object.h"

namespace Tolvane::ComponentUtils {

// The T of the nearest ancestor that has one. The object itself is not searched.
template <class T>
T* GetComponentInParentHierarchy(const engine::Object& object) {
  return object.Parent() ? object.Parent()->GetInParents<T>() : nullptr;
}

}  // namespace Tolvane::ComponentUtils
