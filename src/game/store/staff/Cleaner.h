#pragma once

#include "game/store/staff/ICleanable.h"
#include "game/store/staff/StaffMember.h"

namespace Tolvane::Brimwork::Workers {

class CleanerAssigner;

// Gathers what guests leave on the lounge seats, takes it to the bin, and rests while all is clean.
class Cleaner final : public StaffMember, public ICleanable {
 public:
  enum class CleanerState { Idle = 0, Collect = 1, Throw = 2, Wait = 3 };

  Cleaner() : StaffMember(0.5f) {}

  void Initialize(int cleanerIndex, engine::Vec3 idlePoint, engine::Vec3 binPoint, CleanerAssigner& assigner,
                  float collectTime, float throwTime);
  void SearchNextPoint();

  CleanerState State() const { return cleanerState; }
  bool IsInteractable() const override { return cleanerState != CleanerState::Idle; }
  bool IsNotMoving() const override { return cleanerState == CleanerState::Wait; }
  InteractorType CanInteractorType() const override { return InteractorType::Cleaner; }
  // With the cleaner boost.
  float CollectTime() const override;
  float ThrowTime() const override;

 private:
  void OnUpdate() override;
  void LookUpLevels(const StaffData& record) override;
  bool ShowsHireEffect() const override;

  void Work();
  void Wait();
  void GoTo(engine::Vec3 target, CleanerState state);
  void Rest();
  bool HasArrived() const;
  bool IsGarbageStillThere() const;

  engine::Ref<CleanerAssigner> _cleanerAssigner;
  engine::Vec3 _idlePoint;
  engine::Vec3 _binPoint;
  float _moveSpeed = 0;
  float _collectTime = 0;
  float _throwTime = 0.3f;

  CleanerState cleanerState = CleanerState::Idle;
  // Otherwise a waiting cleaner waits for the bin.
  bool isWaitCollect = false;
  engine::Ref<GarbageSpawner> _garbageSpawner;
  engine::Vec3 _targetPos;
};

}  // namespace Tolvane::Brimwork::Workers
