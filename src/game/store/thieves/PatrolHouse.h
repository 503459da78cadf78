#pragma once

#include "engine/core/Component.h"

namespace Tolvane {

// The security hut. Thieves come only to a store that has one, and it stands from the moment that they may.
class PatrolHouse final : public engine::Component {
 public:
  static void Describe(engine::Fields<PatrolHouse>& fields);

  static bool IsCurrentStorePatrolHasPurchase();

  void ShowHouse() { SetStanding(true); }
  void HideHouse() { SetStanding(false); }

 private:
  void OnStart() override;
  void CheckCondition();
  void SetStanding(bool stands);

  engine::Ref<engine::Object> houseModel;
  engine::Ref<engine::Object> OnHideHouseShowObj;
};

}  // namespace Tolvane
