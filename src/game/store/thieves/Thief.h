/*
 * Declares a thief driven by one state value, with OnUpdate and the trigger callbacks as his ways
 * in from the engine. ThiefAssigner places and activates him, then calls Initialize with itself
 * and the way out. Afterwards it reads CurrentState and GetStealingProgress to report a theft that
 * is under way. Whether he can be interacted with hangs on that same state.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/inventory/IInteractor.h"

namespace engine {
class Animator;
class NavAgent;
class ParticleEmitter;
}  // namespace engine

namespace Tolvane {

class Shelf;

namespace Brimwork::Workers {
// Used here only by reference and inside a Ref, so a declaration is enough. ThiefAssigner.h does
// the same for Thief, which keeps the two headers from including each other.
class ThiefAssigner;
}

// Comes in dressed as a guest, loiters at a shelf until a pile of money lies nearby, then unmasks and helps himself.
// Only while he steals can he be caught, by a touch.
class Thief final : public engine::Component, public IInteractor {
 public:
  enum class ThiefState {
    Idle = 0,
    GoingToNearbyShelf = 1,
    WaitingAtShelf = 2,
    GoingToSteal = 3,
    Stealing = 4,
    Leaving = 5,
    GetCaught = 6,
  };

  static void Describe(engine::Fields<Thief>& fields);

  // Runs on each outing, for a thief from the pool as for a new one, so the fields may still hold
  // what the last outing left.
  void Initialize(Brimwork::Workers::ThiefAssigner& thiefAssigner, engine::Vec3 exitPos);

  ThiefState CurrentState() const { return state; }
  // A StealTimer of 8.5 against a StealDuration of 17 gives 0.5. StealDuration must not be 0.
  float GetStealingProgress() const { return StealTimer / StealDuration; }
  bool IsInteractable() const override { return state == ThiefState::Stealing; }
  InteractorType CanInteractorType() const override { return InteractorType::Thief; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  // Going back to the pool only deactivates him, so this is not what tidies up between outings.
  void OnDestroy() override { ResetJoystick(); }
  // Also catches him when someone already stands against him as he unmasks.
  void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
  // A lasting contact comes here repeatedly through OnTriggerStay, so the same collider has to be
  // expected more than once.
  void OnTriggerEnter(engine::Collider& other) override;

  void UpdateTask();
  void PlanTheft();
  void WaitAtShelf();
  void ApproachPile();
  void BeginSteal();
  void EndSteal();
  void DestroySelf();

  void GetCaughtByPlayer();
  void GetCaughtByPatrol();
  void GetCaught();
  void GetCaught2();
  void GetCaught3();
  void ResetJoystick();
  void ReturnBackStolenMoney();

  void WalkTo(engine::Vec3 point, ThiefState newState);
  void StandStill(ThiefState newState);
  bool IsAt(engine::Vec3 point) const;
  void ChangeModelToCustomer();
  void ChangeModelToThief();
  void ChangeModel(engine::Object& model);

  engine::Ref<InventoryManager> inventoryManager;
  engine::Ref<engine::NavAgent> navMeshAgent;
  float StealInterval = 1;
  std::vector<engine::Ref<engine::Object>> CustomerModels;
  engine::Ref<engine::Object> thiefModel;
  engine::Ref<engine::ParticleEmitter> particle;
  float FirstShowThiefCameraTime = 3;
  float PlayerCatchThiefCameraTime = 3;
  std::string soundName;

  // The member hides the type of the same name, so inside this class the type needs its qualified
  // name.
  engine::Ref<Brimwork::Workers::ThiefAssigner> ThiefAssigner;
  ThiefState state = ThiefState::Idle;
  engine::Ref<InventoryFeedingZone> MoneyZone;
  engine::Ref<Shelf> NearbyShelf;
  engine::Vec3 MoneyZoneStealPos;
  engine::Vec3 NearbyShelfWaitingPos;
  engine::Vec3 ExitPos;
  float StealDuration = 17;
  float StealTimer = 0;
  bool isHoldingPlayer = false;
  engine::Ref<engine::Animator> animator;
};

}  // namespace Tolvane
