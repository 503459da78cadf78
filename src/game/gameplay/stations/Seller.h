#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "game/gameplay/stations/StationRoles.h"

namespace Tolvane::Brimwork::Economy {
class FloatingImageResourceAnimator;
class FloatingTextResourceAnimator;
}  // namespace Tolvane::Brimwork::Economy

namespace Tolvane::Brimwork::Processors::Sellers {

class SellerDefinition : public engine::Asset {
 public:
  static void Describe(engine::Fields<SellerDefinition>& fields);

  std::vector<engine::Ref<PickableDefinition>> PickablesForSale;
  float JumpHeight = 1;
  float JumpDuration = 0.3f;
  float CollectingFromInventoryInterval = 0.1f;
};

class SellerFloatingImageDefinition final : public SellerDefinition {
 public:
  static void Describe(engine::Fields<SellerFloatingImageDefinition>& fields);

  engine::Ref<PickableDefinition> GarbageDefinition;
  engine::Ref<Economy::FloatingImageResourceAnimator> FloatingImageResourceAnimator;
};

class SellerFloatingTextDefinition final : public SellerDefinition {
 public:
  static void Describe(engine::Fields<SellerFloatingTextDefinition>& fields);

  engine::Ref<Data::IntVariable> IncomeResource;
  engine::Ref<Economy::FloatingTextResourceAnimator> FloatingTextResourceAnimator;
};

// A station that swallows any number of items: each jumps in and goes back to its pool.
class Seller : public engine::Component, public IInventoryCollector {
 public:
  int GetRequiredPickableDefinition(KindBuffer results) const override;
  void CollectFromInventory(Pickable& item) override;
  float CollectingFromInventoryInterval() const override { return Definition().CollectingFromInventoryInterval; }
  InventoryCollectorAmountLimitType AmountLimitType() const override;
  bool IsFullIfLimited() const override { return false; }

 private:
  virtual const SellerDefinition& Definition() const = 0;
  // The item has landed and is back in its pool.
  virtual void OnJump(Pickable& /*item*/) {}
};

// Pays for each item with an icon that flies to the top of the screen.
class PickableSellerFloatingImage final : public Seller {
 public:
  static void Describe(engine::Fields<PickableSellerFloatingImage>& fields);

 private:
  const SellerDefinition& Definition() const override { return *_definition; }
  void OnJump(Pickable& item) override;

  engine::Ref<SellerFloatingImageDefinition> _definition;
};

// Pays for each item at once and shows the amount above itself.
class PickableSellerFloatingText final : public Seller {
 public:
  static void Describe(engine::Fields<PickableSellerFloatingText>& fields);

 private:
  const SellerDefinition& Definition() const override { return *_definition; }
  void OnJump(Pickable& item) override;

  engine::Ref<SellerFloatingTextDefinition> _definition;
};

}  // namespace Tolvane::Brimwork::Processors::Sellers
