/*
 * Runs the path of an item through a transformer. A collecting zone hands inputs to
 * CollectFromInventory, OnUpdate pops one each time its clock runs out, and Transform sends it
 * back to the pool and puts a product on the output stack, from which GetProduct serves the
 * feeding zone. Both stacks are filled through JumpOrganized, and the subclasses decide only where
 * a slot lies and when the station is full. SetStockpilePoint must have run before the first item
 * is transformed.
 */
#include "game/gameplay/stations/TransformerStockpiler.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Processors::Transformers {

void TransformerStockpiler::Describe(engine::Fields<TransformerStockpiler>& fields) {
  ENGINE_FIELDS(fields, _stockpilerDefinition, _unmodifiedStockpilePoint, _workSpeedMultiplier);
}

void TransformerStockpiler::Validate() const {
  if (!_stockpilerDefinition || !_unmodifiedStockpilePoint) {
    throw engine::ContentError("a transformer needs a _stockpilerDefinition and an _unmodifiedStockpilePoint");
  }
}

int TransformerStockpiler::GetRequiredPickableDefinition(KindBuffer results) const {
  // Only waiting inputs count here, not products. With the input grid full it asks for no kind at
  // all.
  if (_unmodifiedPickables.Count() >= Grid().GetCapacity()) return 0;
  return WriteKinds(results, {&_stockpilerDefinition->Ruleset->Input, 1});
}

void TransformerStockpiler::CollectFromInventory(Pickable& item) {
  JumpOrganized(item, *_unmodifiedStockpilePoint, _unmodifiedPickables);
}

void TransformerStockpiler::SetStockpilePoint(engine::Object& point) { _modifiedStockpilePoint = point; }

PickableDefinition& TransformerStockpiler::GetPickableDefinition() const {
  return *_stockpilerDefinition->Ruleset->Output;
}

void TransformerStockpiler::OnUpdate() {
  if (_unmodifiedPickables.IsEmpty()) return;
  // The multiplier adds to a base speed of one: 2 seconds per item at multiplier 1 gives a period
  // of 1 second. A duration of zero transforms one item per frame.
  const float period = _stockpilerDefinition->ModifyingDurationPerItem / static_cast<float>(_workSpeedMultiplier + 1);
  if (_currentModifiedItemTimer < period) {
    _currentModifiedItemTimer += engine::Time::Delta();
    return;
  }
  // Starts from zero rather than carrying over the excess, so at most one item is transformed per
  // frame.
  _currentModifiedItemTimer = 0;
  Transform(*_unmodifiedPickables.Pop());
}

void TransformerStockpiler::Transform(Pickable& input) {
  TweenHelper::DisappearSlowlyToPool(input);
  // The product appears where its input lay and jumps to the output stack from there.
  Pickable& product = GetPickableDefinition().Pool->TakeAt(input.GetObject().Position());
  JumpOrganized(product, *_modifiedStockpilePoint, _modifiedPickables);
}

void TransformerStockpiler::JumpOrganized(Pickable& item, const engine::Object& pivot, PickableStack& stack) const {
  const StockpilerDefinition& definition = *_stockpilerDefinition;
  // The count before the push is the index of the new item's slot. Without a slot the item still
  // joins the stack, but it makes no jump.
  if (const auto slot = SlotPosition(pivot, stack.Count())) {
    TweenHelper::Jump(item.GetObject(), *slot, definition.JumpHeight, 1, definition.JumpDuration, definition.Angles());
  }
  stack.Push(item);
}

ENGINE_REGISTER(CounterTransformerStockpiler);

InventoryCollectorAmountLimitType CounterTransformerStockpiler::AmountLimitType() const {
  return InventoryCollectorAmountLimitType::NoLimited;
}

std::optional<engine::Vec3> CounterTransformerStockpiler::SlotPosition(const engine::Object& pivot, int slot) const {
  return pivot.TransformPoint(MarlowHelper::GetPoint(slot, Grid()));
}

void PickableTransformerStockpiler::Describe(engine::Fields<PickableTransformerStockpiler>& fields) {
  fields.Inherit<TransformerStockpiler>();
  ENGINE_FIELDS(fields, _amountLimitType, useCustomPlacePoints, customPlacePoints);
}
ENGINE_REGISTER(PickableTransformerStockpiler);

void PickableTransformerStockpiler::OnWake() { engine::SetCollisionLayer(GetObject(), kDetectZoneLayer); }

bool PickableTransformerStockpiler::IsFullIfLimited() const {
  const int capacity = useCustomPlacePoints ? static_cast<int>(customPlacePoints.size()) : Grid().GetCapacity();
  // Inputs and products share the one capacity: 3 inputs and 5 products fill a station of 8.
  return _unmodifiedPickables.Count() + _modifiedPickables.Count() >= capacity;
}

Pickable* PickableTransformerStockpiler::GetProduct() {
  Pickable* product = TransformerStockpiler::GetProduct();
  // Emits only for a real product, since an empty stack yields null.
  if (product) OnProductTaken.Emit(*product);
  return product;
}

void PickableTransformerStockpiler::UpdatePos() {
  for (int slot = 0; slot < GetProductCount(); ++slot) {
    engine::Object& product = _modifiedPickables.ObjectAt(slot);
    // Ends running tweens first, or a jump still under way would go on moving the product after it
    // is placed.
    TweenHelper::CompleteAll(product);
    product.SetPosition(MarlowHelper::ToWorld(*_modifiedStockpilePoint, MarlowHelper::GetPoint(slot, Grid())));
    product.SetLocalEuler(_stockpilerDefinition->Angles());
  }
}

std::optional<engine::Vec3> PickableTransformerStockpiler::SlotPosition(const engine::Object& pivot, int slot) const {
  if (!useCustomPlacePoints) return MarlowHelper::ToWorld(pivot, MarlowHelper::GetPoint(slot, Grid()));
  // With 4 points, slots 0 to 3 exist and the fifth item of a stack gets none. Unlike
  // StockpilerDefinition::GetPoint, the index doesn't wrap.
  if (slot >= std::ssize(customPlacePoints)) return std::nullopt;
  return MarlowHelper::ToWorld(pivot, customPlacePoints[slot]);
}

}  // namespace Tolvane::Brimwork::Processors::Transformers
