#pragma once

#include "engine/core/Component.h"

namespace Tolvane {

// The security hut. Thieves come only to a store that has one, and it stands from the moment that they may.
class PatrolHouse final : public engine::Component {
 public:
  static void Describe(engine::Fields<PatrolHouse>& fields);

  void ShowHouse() { SetShown(true); }
  void HideHouse() { SetShown(false); }
  static bool IsCurrentStorePatrolHasPurchase();

 private:
  void OnStart() override;
  void CheckCondition();
  void SetShown(bool shown);

  engine::Ref<engine::Object> houseModel;
  engine::Ref<engine::Object> OnHideHouseShowObj;
};

}  // namespace Tolvane
