/*
 * Declares a recipe, the settings of a station that uses it, and the station itself. The station
 * reads both assets through its definition and leaves them unchanged; its progress lives in its
 * own copy of the recipe's inputs. That copy is made on waking, counted down by each item
 * collected and renewed after each batch. Finished products wait in a separate stack, from which
 * they are taken one by one, and two signals let a display follow along.
 */
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/gameplay/pickables/PickableStack.h"
#include "game/gameplay/stations/RowColumnHeight.h"
#include "game/gameplay/stations/StationRoles.h"

namespace Tolvane::Brimwork::Processors::Transformers {

// A kind with an amount: in a recipe the amount wanted or made, in the station's own list the
// amount still missing. The station unpacks it as [kind, count], so the order of the two fields
// matters.
struct PickableDefinitionCountPair {
  static void Describe(engine::Fields<PickableDefinitionCountPair>& fields);

  // The type is qualified because the field has the same name and hides it inside this struct.
  engine::Ref<Brimwork::PickableDefinition> PickableDefinition;
  int Count = 1;
};

// A recipe. No kind stands among its inputs twice.
class MultipleConditionRuleset final : public engine::Asset {
 public:
  static void Describe(engine::Fields<MultipleConditionRuleset>& fields);

  // The order counts for a panel, which shows input i in its row i.
  std::vector<PickableDefinitionCountPair> Inputs;
  // Here Count is the size of the batch made from one full set of inputs.
  PickableDefinitionCountPair Output;

 private:
  void OnLoaded() override;
};

// Settings that stations can share; Ruleset has to be set, as the station dereferences it without
// a test.
class MultipleConditionDefinition final : public engine::Asset {
 public:
  static void Describe(engine::Fields<MultipleConditionDefinition>& fields);

  engine::Ref<MultipleConditionRuleset> Ruleset;
  Processors::RowColumnHeight RowColumnHeight;
  float JumpHeight = 1;
  float JumpDuration = 0.3f;
  float InventoryFeedingInterval = 0.1f;
  float CollectingFromInventoryInterval = 0.1f;
};

// Swallows the ingredients of a recipe and, once it has them all, makes the whole batch at once.
class PickableTransformerMultipleCondition final : public engine::Component,
                                                   public IPickableProvider,
                                                   public IInventoryCollector {
 public:
  static void Describe(engine::Fields<PickableTransformerMultipleCondition>& fields);

  const MultipleConditionRuleset& Ruleset() const { return *Definition().Ruleset; }

  int GetRequiredPickableDefinition(KindBuffer results) const override;
  void CollectFromInventory(Pickable& item) override;
  float CollectingFromInventoryInterval() const override { return Definition().CollectingFromInventoryInterval; }
  InventoryCollectorAmountLimitType AmountLimitType() const override { return _amountLimitType; }
  // The comparison is >= because a whole batch is stacked at once and can pass the limit: with
  // room for 4 and 3 stacked, a batch of 2 makes 5.
  bool IsFullIfLimited() const override { return GetProductCount() >= Definition().RowColumnHeight.GetCapacity(); }

  void SetStockpilePoint(engine::Object& point) override;
  PickableDefinition& GetPickableDefinition() const override { return *Ruleset().Output.PickableDefinition; }
  float InventoryFeedingInterval() const override { return Definition().InventoryFeedingInterval; }
  Pickable* GetProduct() override { return _spawnedPickables.Pop(); }
  int GetProductCount() const override { return _spawnedPickables.Count(); }
  int GetTotalValue() const override { return 0; }

  // Raised for each item of a wanted kind, before Produced if that item completes the set.
  engine::Signal<PickableDefinition& /*kind*/, int /*stillNeeded*/> Collected;
  engine::Signal<> Produced;

 private:
  // An empty list would pass for a complete set, so the counts have to be in place before the
  // first item arrives.
  void OnWake() override { _neededResources = Ruleset().Inputs; }
  const MultipleConditionDefinition& Definition() const { return *_multipleConditionDefinition; }
  void Produce();

  engine::Ref<MultipleConditionDefinition> _multipleConditionDefinition;
  InventoryCollectorAmountLimitType _amountLimitType = InventoryCollectorAmountLimitType::Limited;

  // Has to be set before the first batch, since Produce places the products relative to it.
  engine::Ref<engine::Object> _modifiedStockpilePoint;
  // A copy, so that counting down leaves the shared recipe intact.
  std::vector<PickableDefinitionCountPair> _neededResources;
  PickableStack _spawnedPickables;
};

}  // namespace Tolvane::Brimwork::Processors::Transformers
