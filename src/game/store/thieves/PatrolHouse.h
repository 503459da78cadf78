#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tolvane {

class Patrol;

namespace Brimwork::Interactables {
class CircleAdBufferPoint;
}

// The security hut and its guard. Thieves come only to a store that has one, and it stands from the moment that they
// may. Beside it lies the circle that offers the guard for a while, until he is bought.
class PatrolHouse final : public engine::Component {
 public:
  static void Describe(engine::Fields<PatrolHouse>& fields);

  static bool IsCurrentStorePatrolHasPurchase();

  void ShowHouse() { SetStanding(true); }
  void HideHouse() { SetStanding(false); }
  void ShowPatrol();
  void HidePatrol();
  void SetPatrolActive();
  void SetPatrolDeactive() {}
  bool IsActive() const;
  bool IsPatrolAtStandingPoint() const;
  // Offers the guard for good to the player who comes to the hut.
  void ShowPartolUI();
  void HidePartolUI();

  engine::Vec3 StandPoint() const;
  engine::Vec3 LookAtPoint() const;
  Patrol* Guard() const { return patrolInstance.Get(); }

 private:
  void OnStart() override;
  void CheckCondition();
  void SetStanding(bool stands);
  void UpdatePersec();
  void UpdateObj();
  void UpdateDectectingZone();

  engine::Ref<engine::Object> standPoint;
  engine::Ref<engine::Object> lookAtPoint;
  engine::Ref<Patrol> patrolInstance;
  engine::Ref<engine::Object> houseModel;
  engine::Ref<engine::Object> OnHideHouseShowObj;
  engine::Ref<engine::Object> onPatrolAtStandingPointShowObj;
  engine::Ref<Brimwork::Interactables::CircleAdBufferPoint> detectingZoneAdBuffer;
};

}  // namespace Tolvane
