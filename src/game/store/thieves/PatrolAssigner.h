#pragma once

#include "engine/core/Component.h"

namespace Tolvane {

// Keeps track of how the store's security is paid for.
class PatrolAssigner final : public engine::Component {
 public:
  enum class LastAdBuffPayType { None = 0, Ad = 1, Gem = 2 };

  // As theft reports give it: 3 for a bought guard, else how the running security boost was taken, else 0.
  int HireMethod() const;

  LastAdBuffPayType lastAdBuffPayType = LastAdBuffPayType::None;
};

}  // namespace Tolvane
