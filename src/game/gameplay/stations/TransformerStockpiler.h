/*
 * Declares a station that is collector and provider at once: inputs come in through the one role,
 * wait on the first stack, and leave as products from the second through the other. The base owns
 * both stacks, the clock and the jumps, and asks SlotPosition of its subclass for each landing
 * place. One subclass uses the plain grid and never reports itself full; the other can use custom
 * points and announces each product taken.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/gameplay/pickables/PickableStack.h"
#include "game/gameplay/stations/StationRoles.h"
#include "game/gameplay/stations/StockpilerDefinition.h"

namespace Tolvane::Brimwork::Processors::Transformers {

// Turns the items of an input stack into products on an output stack, one for one, on a clock.
class TransformerStockpiler : public engine::Component, public IInventoryCollector, public IPickableProvider {
 public:
  static void Describe(engine::Fields<TransformerStockpiler>& fields);

  PickableList UnmodifiedPickables() const { return _unmodifiedPickables.Items(); }
  PickableList ModifiedPickables() const { return _modifiedPickables.Items(); }

  int GetRequiredPickableDefinition(KindBuffer results) const override;
  void CollectFromInventory(Pickable& item) override;
  float CollectingFromInventoryInterval() const override {
    return _stockpilerDefinition->CollectingFromInventoryInterval;
  }

  void SetStockpilePoint(engine::Object& point) override;
  PickableDefinition& GetPickableDefinition() const override;
  float InventoryFeedingInterval() const override { return _stockpilerDefinition->InventoryFeedingInterval; }
  Pickable* GetProduct() override { return _modifiedPickables.Pop(); }
  int GetProductCount() const override { return _modifiedPickables.Count(); }
  // Zero even while products wait, so use GetProductCount to learn whether there is anything to
  // take.
  int GetTotalValue() const override { return 0; }

 protected:
  const RowColumnHeight& Grid() const { return _stockpilerDefinition->RowColumnHeight; }

  engine::Ref<StockpilerDefinition> _stockpilerDefinition;
  // Not among the described fields: SetStockpilePoint provides it at run time, and it is
  // dereferenced without a check when a product is laid out.
  engine::Ref<engine::Object> _modifiedStockpilePoint;
  PickableStack _unmodifiedPickables;
  PickableStack _modifiedPickables;

 private:
  void Validate() const override;
  void OnUpdate() override;
  void Transform(Pickable& input);
  // Can be const because it changes only the stack passed in, which the caller names together with
  // the matching pivot.
  void JumpOrganized(Pickable& item, const engine::Object& pivot, PickableStack& stack) const;
  // Nothing when the layout has no such slot.
  virtual std::optional<engine::Vec3> SlotPosition(const engine::Object& pivot, int slot) const = 0;

  engine::Ref<engine::Object> _unmodifiedStockpilePoint;
  // Added to one, so 0 is the normal speed and 3 is four times as fast.
  int _workSpeedMultiplier = 0;
  // Seconds spent on the next input. It advances only while an input waits.
  float _currentModifiedItemTimer = 0;
};

// Never full, and its grid scales with its pivots.
class CounterTransformerStockpiler final : public TransformerStockpiler {
 public:
  InventoryCollectorAmountLimitType AmountLimitType() const override;
  // Inputs are still bounded, as GetRequiredPickableDefinition asks for nothing once they fill the
  // grid.
  bool IsFullIfLimited() const override { return false; }

 private:
  std::optional<engine::Vec3> SlotPosition(const engine::Object& pivot, int slot) const override;
};

// Counts inputs and products against one capacity, and may have slots of its own.
class PickableTransformerStockpiler final : public TransformerStockpiler {
 public:
  static void Describe(engine::Fields<PickableTransformerStockpiler>& fields);

  InventoryCollectorAmountLimitType AmountLimitType() const override { return _amountLimitType; }
  bool IsFullIfLimited() const override;
  Pickable* GetProduct() override;
  // Leaves inputs out, unlike IsFullIfLimited: a grid of 8 with 3 products lacks 5, however many
  // inputs wait.
  int OutOfStockQuantity() const { return Grid().GetCapacity() - GetProductCount(); }
  // Puts the products onto the grid at once.
  void UpdatePos();

  // Emitted after the product has left the stack, so GetProductCount no longer includes it.
  engine::Signal<Pickable&> OnProductTaken;

 private:
  void OnWake() override;
  std::optional<engine::Vec3> SlotPosition(const engine::Object& pivot, int slot) const override;

  // Only reported to callers. IsFullIfLimited gives its answer without looking at it.
  InventoryCollectorAmountLimitType _amountLimitType = InventoryCollectorAmountLimitType::Limited;
  bool useCustomPlacePoints = false;
  std::vector<engine::Vec3> customPlacePoints;
};

}  // namespace Tolvane::Brimwork::Processors::Transformers
