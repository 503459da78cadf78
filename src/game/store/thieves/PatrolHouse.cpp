#include "game/store/thieves/PatrolHouse.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"

namespace Tolvane {

void PatrolHouse::Describe(engine::Fields<PatrolHouse>& fields) {
  ENGINE_FIELDS(fields, houseModel, OnHideHouseShowObj);
}

ENGINE_REGISTER(PatrolHouse);

bool PatrolHouse::IsCurrentStorePatrolHasPurchase() {
  return PersistenceData::Instance().CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol;
}

void PatrolHouse::OnStart() {
  CheckCondition();
  if (houseModel->ActiveSelf()) return;
  InstanceManager::Instance()->unlockManager->OnUnlockUpdateAfter.Add(*this, &PatrolHouse::CheckCondition);
}

void PatrolHouse::CheckCondition() {
  StaffManager::Instance().patrolAndThiefShowCondition.Holds() ? ShowHouse() : HideHouse();
}

void PatrolHouse::SetStanding(bool stands) {
  houseModel->SetActive(stands);
  if (OnHideHouseShowObj) OnHideHouseShowObj->SetActive(!stands);
}

}  // namespace Tolvane
