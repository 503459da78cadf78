#pragma once

#include <vector>

#include "game/gameplay/Brimwork.h"
#include "game/progression/unlocks/Unlockable.h"

namespace Tolvane {

class TriggerHandler;

// Where a shelf takes goods from those who stock it, in the shelf's own space.
struct StockingZone {
  static void Describe(engine::Fields<StockingZone>& fields);

  engine::Vec3 center{0};
  engine::Vec3 size{1};
};

// A stack of one product that staff fill and guests take from. Its level picks the layout of the stack.
class Shelf : public Unlockable {
 public:
  static void Describe(engine::Fields<Shelf>& fields);

  void Unlock() override;
  void GameStartInit() override;
  void Upgrade() override;
  void DebugDownGrade() override;
  void ShowUpgradeOptions();

  engine::Vec3 GetPosition() const;
  engine::Vec3 GetServingPoint(int index) const;
  int GetServingPointCount() const { return static_cast<int>(ServingPoints.size()); }
  int GetServingCustomerCount() const;
  engine::Vec3 GetStaffPointWorld() const;
  static engine::Vec3 FindMostNearPointOnNavMeshPoint(engine::Vec3 target);
  void SnapPointsToNavMesh();

  PickableStockpiler& GetPickableStockpiler() const;
  engine::Ref<PickableDefinition> GetPickableDefinition() const;
  bool IsFull() const;
  bool IsEmpty() const;
  int numberOfLack() const;
  void Fill();
  void SetUsingStockpilerDefinition(int level);
  void IncreasePriceFactor(float addFactor) { PriceFactor *= addFactor; }

  engine::Routine ActiveObjectWithDelay(engine::Ref<engine::Object> object, float delay);

  // Local. Each is given to one guest at a time.
  std::vector<engine::Vec3> ServingPoints;
  engine::Ref<Tolvane::InventoryFeedingZone> InventoryFeedingZone;
  engine::Ref<InventoryCollectingZone> inventoryCollectingZone;
  // That zone for each level. A taller look hides more of the floor behind it from the camera, and a player whose feet
  // it hides takes himself to be at the shelf; past the last, a level keeps the last.
  std::vector<StockingZone> stockingZones;
  // Local.
  engine::Vec3 staffPoint;
  // The stack on the shelf's own object when none is given.
  engine::Ref<PickableStockpiler> _stockpiler;
  float PriceFactor = 1;
  engine::Ref<TriggerHandler> triggerHandler;

 private:
  void OnWake() override;

  void FollowLevelChange();
  void FitStockingZone(int level);
  void UpdateProductPrice(Pickable& product) const;
  void PlayerEnteredTrigger(engine::Collider& visitor);
};

// The back-room store of one product, which no guest visits.
class StorageShelf final : public Shelf {};

}  // namespace Tolvane
