#pragma once

#include <vector>

#include "game/store/staff/Restocking.h"
#include "game/store/staff/StaffMember.h"

namespace Tolvane::Brimwork::Workers {

class ShelfEmployeeAssigner;

// A restocker: fetches goods from the storage shelves for whichever of its own shelves needs them most.
class ShelfEmployee final : public StaffMember {
 public:
  enum class State { Idle = 0, GoingToShelf = 1, WaitingShelf = 2, GoingToStorage = 3, WaitngStorage = 4 };

  static void Describe(engine::Fields<ShelfEmployee>& fields);

  ShelfEmployee() : StaffMember(0.2f) {}

  void Initialize(ShelfEmployeeAssigner& assigner, int idx, std::vector<SupplyRun> supplyRuns);
  void UpdateWorkerParams(int newCapacity, float newMoveSpeed);
  // Each of these is celebrated.
  void UpdateWorkerCapacity(int capacity);
  void UpdateWorkerMoveSpeed(float moveSpeed);

  bool IsInteractable() const override { return _isInteractable; }
  InteractorType CanInteractorType() const override { return InteractorType::Employee; }

  State currentState() const { return _currentState; }
  int lastWorkingShelfIndex() const { return _lastWorkingShelfIndex; }
  // From setting out for it until leaving it, and again while idle after the delivery.
  bool Occupies(const StorageShelf& storage) const;
  // With the staff boost.
  float GetMoveSpeed() const;
  int GetCapacity() const;
  bool isBufferOn() const override;
  float BuffFactor() const override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  bool ShowsHireEffect() const override { return true; }

  void StartDeciding(float interval);
  void TaskUpdate();
  void ChooseRun();
  void ApproachStorage();
  void WaitAtStorage();
  void ApproachShelf();
  void WaitAtShelf();
  void TryGotoNearbyShelf();

  int FindWorkingShelfIndex() const;
  void GoTo(const Shelf& place, State state);
  void BeginWaiting(State state);
  bool HasArrived() const;
  bool HasWaitedEnough() const;
  void DropEverything();

  void WatchForStandstill();
  void DebugResume();
  void ReInit();

  float everyItemWaitTime = 0.1f;
  float additionalWaitDuration = 0.1f;

  engine::Ref<ShelfEmployeeAssigner> shelfEmployeeAssigner;
  std::vector<SupplyRun> runs;
  SupplyRun current;
  State _currentState = State::Idle;
  // -1 after a search that found nothing.
  int _lastWorkingShelfIndex = 0;
  bool _isInteractable = false;
  bool hasAddPickable = false;
  bool hasTakePickable = false;
  float beginWaitingTimeStamp = 0;
  float _moveSpeed = 0;
  int _capacity = 0;

  engine::Vec3 spawnPos;
  engine::Vec3 lastStayPos;
  float lastStayPosStayTime = 0;
  // Checks in a row that found it waiting at a storage shelf.
  int count = 0;
};

}  // namespace Tolvane::Brimwork::Workers
