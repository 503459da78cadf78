#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/tutorial/IdentityTransform.h"

namespace Tolvane::UI::Misc {

// The tagged objects by id. Of two with the same id, the one registered later is found.
class IdentityTransformManager {
 public:
  static IdentityTransformManager& Instance() { return engine::State<IdentityTransformManager>(); }

  void AddIdentityTransform(const std::string& id, IdentityTransform& tag) { IdentityTransforms[id] = tag; }

  void RemoveIdentityTransform(const std::string& id, const IdentityTransform& tag) {
    if (GetIdentityTransform(id) == &tag) IdentityTransforms.erase(id);
  }

  IdentityTransform* GetIdentityTransform(const std::string& id) const {
    const auto entry = IdentityTransforms.find(id);
    return entry == IdentityTransforms.end() ? nullptr : entry->second.Get();
  }

 private:
  std::map<std::string, engine::Ref<IdentityTransform>> IdentityTransforms;
};

}  // namespace Tolvane::UI::Misc
