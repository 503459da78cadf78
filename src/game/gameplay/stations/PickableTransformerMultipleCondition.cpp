/*
 * Counts down the ingredients of a recipe as items arrive and turns a complete set into a batch of
 * products. Each arriving item jumps away into its pool, lowers the count of its kind and is
 * announced. When no count is above zero, the products are stacked, the counts start again from
 * the recipe and the batch is announced. Loading a recipe checks the one rule that this countdown
 * depends on.
 */
#include "game/gameplay/stations/PickableTransformerMultipleCondition.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Processors::Transformers {

void PickableDefinitionCountPair::Describe(engine::Fields<PickableDefinitionCountPair>& fields) {
  ENGINE_FIELDS(fields, PickableDefinition, Count);
}

void MultipleConditionRuleset::Describe(engine::Fields<MultipleConditionRuleset>& fields) {
  ENGINE_FIELDS(fields, Inputs, Output);
}

void MultipleConditionRuleset::OnLoaded() {
  for (const PickableDefinitionCountPair& input : Inputs) {
    const auto sameKind = [&](const auto& other) { return other.PickableDefinition == input.PickableDefinition; };
    // Each input also counts itself, so 1 is normal and 2 means a duplicate. With a duplicate, one
    // item would lower both entries in CollectFromInventory.
    if (std::ranges::count_if(Inputs, sameKind) > 1) throw engine::ArgumentError("a recipe lists one kind twice");
  }
}

void MultipleConditionDefinition::Describe(engine::Fields<MultipleConditionDefinition>& fields) {
  ENGINE_FIELDS(fields, Ruleset, RowColumnHeight, JumpHeight, JumpDuration, InventoryFeedingInterval,
                CollectingFromInventoryInterval);
}

void PickableTransformerMultipleCondition::Describe(engine::Fields<PickableTransformerMultipleCondition>& fields) {
  ENGINE_FIELDS(fields, _multipleConditionDefinition, _amountLimitType);
}
ENGINE_REGISTER(PickableTransformerMultipleCondition);

void PickableTransformerMultipleCondition::SetStockpilePoint(engine::Object& point) { _modifiedStockpilePoint = point; }

// Kinds whose count has reached zero are left out, so the request shrinks as the batch fills up.
// Room for products plays no part here; IsFullIfLimited answers that separately.
int PickableTransformerMultipleCondition::GetRequiredPickableDefinition(KindBuffer results) const {
  std::vector<engine::Ref<PickableDefinition>> missing;
  for (const auto& [kind, count] : _neededResources) {
    if (count > 0) missing.push_back(kind);
  }
  return WriteKinds(results, missing);
}

void PickableTransformerMultipleCondition::CollectFromInventory(Pickable& item) {
  TweenHelper::JumpToDisappearIntoPool(item, GetObject().Position(), Definition().JumpHeight, 1,
                                       Definition().JumpDuration);
  for (auto& [kind, count] : _neededResources) {
    // The count is lowered before it is sent, so listeners get the remaining amount. They run
    // inside a loop over _neededResources and must not cause that list to be replaced.
    if (item.Is(*kind)) Collected.Emit(*kind, --count);
  }
  // Tested after the loop because Produce assigns a new list to _neededResources. The test also
  // holds for an empty list, so a recipe without inputs yields a batch for each item handed in.
  if (std::ranges::all_of(_neededResources, [](const auto& needed) { return needed.Count <= 0; })) Produce();
}

void PickableTransformerMultipleCondition::Produce() {
  for (int i = 0; i < Ruleset().Output.Count; ++i) {
    Pickable& product = GetPickableDefinition().Pool->TakeAt(GetObject().Position());
    // The slot is read anew for each product, as the push below raises the count: a batch of 2 on
    // a stack of 3 goes to slots 3 and 4. Capacity is not tested here, and GetPoint simply goes on
    // to higher layers.
    const engine::Vec3 slot = MarlowHelper::GetPoint(GetProductCount(), Definition().RowColumnHeight);
    TweenHelper::Jump(product.GetObject(), _modifiedStockpilePoint->TransformPoint(slot), {0, 0, 0},
                      Definition().JumpDuration);
    _spawnedPickables.Push(product);
  }
  // Reset before the signal, so that a listener asking for the required kinds already sees those
  // of the next batch.
  _neededResources = Ruleset().Inputs;
  Produced.Emit();
}

}  // namespace Tolvane::Brimwork::Processors::Transformers
