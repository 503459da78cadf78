/*
 * Checks the loaded settings of a stack and turns a slot index into a position, either from a grid
 * or from a list of custom points. MyStockpilerDefinition keeps the layouts of all levels and
 * copies the chosen one into the fields it inherits, so GetCapacity and GetPoint work without
 * knowing of levels. Choosing a level moves nothing by itself; UpdatePos has to follow for stacks
 * already laid out.
 */
#include "game/gameplay/stations/StockpilerDefinition.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/util/Lookup.h"

namespace Tolvane::Brimwork::Processors::Transformers {

void StockpilerRuleset::Describe(engine::Fields<StockpilerRuleset>& fields) { ENGINE_FIELDS(fields, Input, Output); }

void StockpilerRuleset::OnLoaded() {
  if (!Input || !Output) throw engine::ArgumentError("a ruleset needs an Input and an Output");
}

void StockpilerDefinition::Describe(engine::Fields<StockpilerDefinition>& fields) {
  ENGINE_FIELDS(fields, Ruleset, JumpHeight, JumpDuration, ModifyingDurationPerItem, InventoryFeedingInterval,
                CollectingFromInventoryInterval, useLocalRotation, AngleX, AngleY, AngleZ, useCustomPlacePoints,
                RowColumnHeight, customPlacePointTotalBias, customPlacePoints);
}

void StockpilerDefinition::OnLoaded() {
  if (!Ruleset) throw engine::ArgumentError("a stack needs a Ruleset");
  if (useCustomPlacePoints && customPlacePoints.empty()) {
    throw engine::ArgumentError("useCustomPlacePoints needs at least one point");
  }
}

int StockpilerDefinition::GetCapacity() const {
  return useCustomPlacePoints ? static_cast<int>(customPlacePoints.size()) : RowColumnHeight.GetCapacity();
}

engine::Vec3 StockpilerDefinition::GetPoint(int index) const {
  if (!useCustomPlacePoints) return MarlowHelper::GetPoint(index, RowColumnHeight);
  // The remainder wraps the index, so with 3 points index 4 lands on point 1. The list must not be
  // empty here, which OnLoaded checks.
  return customPlacePoints[index % customPlacePoints.size()] + customPlacePointTotalBias;
}

void StockpilerDefinition::UpdatePos() const {
  for (PickableStockpiler* stack : engine::World::Instance().FindAll<PickableStockpiler>()) {
    // Compares addresses, so a stack with an equal but separate definition is left alone.
    if (&stack->UsingStockpilerDefinition() == this) stack->UpdatePos();
  }
}

void MyStockpilerDefinition::CustomPlacePoints::Describe(engine::Fields<CustomPlacePoints>& fields) {
  ENGINE_FIELDS(fields, Points);
}

void MyStockpilerDefinition::Describe(engine::Fields<MyStockpilerDefinition>& fields) {
  fields.Inherit<StockpilerDefinition>();
  ENGINE_FIELDS(fields, DefaultCustomPlacePoints, AllRowColumnHeight, ExtraCustomPlacePoints);
}
ENGINE_REGISTER(MyStockpilerDefinition);

void MyStockpilerDefinition::OnLoaded() {
  if (!useCustomPlacePoints && AllRowColumnHeight.empty()) {
    throw engine::ArgumentError("AllRowColumnHeight needs at least one layout");
  }
  // Must come before the base check, which looks at customPlacePoints, and with custom points that
  // list is filled only here.
  SetItemPlaceConfig(0);
  StockpilerDefinition::OnLoaded();
}

void MyStockpilerDefinition::SetItemPlaceConfig(int level) {
  if (!useCustomPlacePoints) {
    RowColumnHeight = AtOrLast(AllRowColumnHeight, level);
    return;
  }
  // Starts again from the defaults at each call, so that the extra points of an earlier level
  // don't pile up.
  customPlacePoints = DefaultCustomPlacePoints;
  if (level == 0 || ExtraCustomPlacePoints.empty()) return;
  const std::vector<engine::Vec3>& extra = AtOrLast(ExtraCustomPlacePoints, level).Points;
  customPlacePoints.insert(customPlacePoints.end(), extra.begin(), extra.end());
}

}  // namespace Tolvane::Brimwork::Processors::Transformers
