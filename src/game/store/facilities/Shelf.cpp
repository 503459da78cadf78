/*
 * Runs a shelf on top of a stockpiler that holds the goods: fullness, filling and product type are
 * asked of it, while the shelf adds places to stand, a price factor and levels. Waking hooks the
 * shelf to goods being taken and to the player's arrival, then moves its standing points onto the
 * walk mesh. The level, read after the base class has done its part, picks both the layout of the
 * stack and the box in which goods are collected. Standing points are stored in local space and
 * handed out in world space.
 */
#include "game/store/facilities/Shelf.h"

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/unlocks/ChoseUpgradeCanvas.h"
#include "game/store/facilities/StandingPoint.h"
#include "game/util/Debug.h"
#include "game/util/TriggerHandler.h"

namespace Tolvane {

ENGINE_REGISTER(Shelf);
ENGINE_REGISTER(StorageShelf);

void StockingZone::Describe(engine::Fields<StockingZone>& fields) { ENGINE_FIELDS(fields, center, size); }

void Shelf::Describe(engine::Fields<Shelf>& fields) {
  fields.Inherit<Unlockable>();
  ENGINE_FIELDS(fields, ServingPoints, InventoryFeedingZone, inventoryCollectingZone, stockingZones, staffPoint,
                _stockpiler, triggerHandler);
}

void Shelf::OnWake() {
  GetPickableStockpiler().OnProductTaken.Add(*this, &Shelf::UpdateProductPrice);
  if (triggerHandler) triggerHandler->OnPlayerEnterTrigger.Add(*this, &Shelf::PlayerEnteredTrigger);
  SnapPointsToNavMesh();
}

engine::Vec3 Shelf::FindMostNearPointOnNavMeshPoint(engine::Vec3 target) { return WalkableNear(target); }

// Overwrites the stored local points, so GetServingPoint and GetStaffPointWorld give the moved
// places from then on.
void Shelf::SnapPointsToNavMesh() {
  for (engine::Vec3& point : ServingPoints) SnapToWalkMesh(GetObject(), point);
  SnapToWalkMesh(GetObject(), staffPoint);
}

void Shelf::GameStartInit() {
  Unlockable::GameStartInit();
  SetUsingStockpilerDefinition(Level());
  FitStockingZone(Level());
}

void Shelf::Unlock() {
  Unlockable::Unlock();
  if (GetPickableStockpiler().FillOnUnlock) Fill();
}

void Shelf::Upgrade() {
  Unlockable::Upgrade();
  FollowLevelChange();
}

void Shelf::DebugDownGrade() {
  Unlockable::DebugDownGrade();
  FollowLevelChange();
}

// Shared end of Upgrade and DebugDownGrade, called after the base class so that Level() is read
// once that has run. UpdatePos comes after the choice of definition so that it works with the new
// layout.
void Shelf::FollowLevelChange() {
  SetUsingStockpilerDefinition(Level());
  FitStockingZone(Level());
  GetPickableStockpiler().UpdatePos();
  ShowUpgradeOptions();
}

void Shelf::ShowUpgradeOptions() { PopPanelManager::Instance()->GetPopPanel<ChoseUpgradeCanvas>().Init(*this); }

void Shelf::PlayerEnteredTrigger(engine::Collider& visitor) {
  if (HasPlayerTag(visitor.GetObject())) ShowUpgradeOptions();
}

void Shelf::SetUsingStockpilerDefinition(int level) {
  auto& stack = GetPickableStockpiler();
  // With three definitions, levels 0 to 2 pass. A level outside the list is logged and leaves the
  // definition in use as it was.
  if (level < 0 || level >= std::ssize(stack.AllLevelStockpilerDefinitions())) {
    return Debug::LogErrorFormat("货架定义文件缺失： ID {0}, Level {1}", ID, level);
  }
  stack.SetUsingStockpilerDefinition(*stack.AllLevelStockpilerDefinitions()[level]);
}

void Shelf::FitStockingZone(int level) {
  if (stockingZones.empty() || !inventoryCollectingZone) return;
  // With two zones, level 1 and level 4 both take index 1.
  const StockingZone& zone = stockingZones[std::clamp<std::size_t>(level, 0, stockingZones.size() - 1)];
  inventoryCollectingZone->GetObject().Require<engine::Collider>().SetBox(zone.center, zone.size);
}

// Runs when a product is taken, so a change of PriceFactor also counts for goods already in the
// stack. With a factor of 1.5, a value of 10 becomes 15.
void Shelf::UpdateProductPrice(Pickable& product) const {
  product.ModifySellValue(engine::Saturate(PriceFactor * static_cast<float>(product.SellValue())));
}

engine::Vec3 Shelf::GetPosition() const { return GetObject().Position(); }
// An index outside the list makes at() throw instead of reading past the end.
engine::Vec3 Shelf::GetServingPoint(int index) const { return GetObject().TransformPoint(ServingPoints.at(index)); }
engine::Vec3 Shelf::GetStaffPointWorld() const { return GetObject().TransformPoint(staffPoint); }
int Shelf::GetServingCustomerCount() const { return InventoryFeedingZone->GetRunningInventoryCount(); }

PickableStockpiler& Shelf::GetPickableStockpiler() const {
  return _stockpiler ? *_stockpiler : GetObject().Require<PickableStockpiler>();
}

engine::Ref<PickableDefinition> Shelf::GetPickableDefinition() const {
  return GetPickableStockpiler().GetPickableDefinition();
}

bool Shelf::IsFull() const { return GetPickableStockpiler().IsFullIfLimited(); }
bool Shelf::IsEmpty() const { return GetPickableStockpiler().IsEmpty(); }
void Shelf::Fill() { GetPickableStockpiler().Fill(); }

int Shelf::numberOfLack() const {
  // Counts the results that test false; an empty list gives 0.
  return static_cast<int>(std::ranges::count_if(inventoryCollectingZone->Results(), std::logical_not()));
}

// The reference is taken by value because the coroutine's frame must hold its own copy over the
// wait.
engine::Routine Shelf::ActiveObjectWithDelay(engine::Ref<engine::Object> object, float delay) {
  co_await engine::Seconds(delay);
  object->SetActive(true);
}

}  // namespace Tolvane
