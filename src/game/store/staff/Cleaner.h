/*
 * Presents a cleaner both as a staff member and as an ICleanable, whose times the garbage zones
 * and bins read. Its state is that of its CleaningRound, and the answers about interaction are
 * derived from it rather than stored.
 */
#pragma once

#include "game/store/staff/CleaningRound.h"
#include "game/store/staff/ICleanable.h"
#include "game/store/staff/StaffMember.h"

namespace Tolvane::Brimwork::Workers {

class CleanerAssigner;

// Gathers what guests leave on the lounge seats, takes it to the bin, and rests while all is clean.
class Cleaner final : public StaffMember, public ICleanable {
 public:
  using CleanerState = CleaningRound::State;

  Cleaner() : StaffMember(0.5f) {}

  void Initialize(int cleanerIndex, engine::Vec3 idlePoint, engine::Vec3 binPoint, CleanerAssigner& assigner,
                  float collectTime, float throwTime);
  void SearchNextPoint() { round.SearchNextPoint(); }

  void UpdateWorkerParams(int newCapacity, float newMoveSpeed, float newCollectTime);
  // Each of these is celebrated.
  void UpdateWorkerCapacity(int capacity);
  void UpdateWorkerMoveSpeed(float moveSpeed);
  void UpdateWorkerCollectTime(float collectTime);

  int CleanerIndex() const { return _idx; }
  CleanerState State() const { return round.GetState(); }
  // True on the way to a seat or the bin as well as during a wait; IsNotMoving below narrows it to
  // the wait.
  bool IsInteractable() const override { return State() != CleanerState::Idle; }
  bool IsNotMoving() const override { return State() == CleanerState::Wait; }
  InteractorType CanInteractorType() const override { return InteractorType::Cleaner; }
  // With the cleaner boost.
  float CollectTime() const override { return _collectTime / Boost(); }
  // Boost divides times where it multiplies speed: at a boost of 2, 0.3 seconds become 0.15.
  float ThrowTime() const override { return _throwTime / Boost(); }
  bool isBufferOn() const override;
  float BuffFactor() const override;

 private:
  void OnUpdate() override;
  bool ShowsHireEffect() const override;

  CleaningRound round;
  // Holds back OnUpdate until Initialize has built the round.
  bool isInit = false;
  float _moveSpeed = 0;
  float _collectTime = 0;
  float _throwTime = 0.3f;
};

}  // namespace Tolvane::Brimwork::Workers
