#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Tolvane::Utils {

// Shows the objects that belong to one store and hides those of the others.
class StoreIndexSwitchObjects final : public engine::Component {
 public:
  // The entries of this index stand in for a store that has none.
  static constexpr int kFallback = -1;

  struct StoreIndexObjects {
    static void Describe(engine::Fields<StoreIndexObjects>& fields);

    int storeIndex = kFallback;
    std::vector<engine::Ref<engine::Object>> toEnableObjects;
  };

  static void Describe(engine::Fields<StoreIndexSwitchObjects>& fields);

  void SetStoreIndexObjectsEnable(int storeIndex);

 private:
  std::vector<StoreIndexObjects> sceneIndexObjects;
};

}  // namespace Tolvane::Utils
