/*
 * Specialises Seller in two places: the pause between collected items comes from a field of the
 * bin itself, and the base reads its settings through Definition.
 */
#pragma once

#include "game/gameplay/stations/Seller.h"

namespace Tolvane::Brimwork::Processors::Sellers {

// Swallows garbage and pays nothing.
class TrashBin final : public Seller {
 public:
  static void Describe(engine::Fields<TrashBin>& fields);

  float CollectingFromInventoryInterval() const override { return GarbageThrowTime; }

  float GarbageThrowTime = 0.3f;

 private:
  const SellerDefinition& Definition() const override { return *_definition; }

  engine::Ref<SellerFloatingImageDefinition> _definition;
};

}  // namespace Tolvane::Brimwork::Processors::Sellers
