#pragma once

#include "engine/core/Component.h"

namespace Tolvane::Brimwork {

// Gives the porter room for a load for every storage of the store.
class StorageEmployeeInventoryHelper final : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace Tolvane::Brimwork
