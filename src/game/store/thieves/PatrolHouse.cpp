/*
 * Shows or hides the hut and its guard as the store's unlocks allow, and keeps the things around
 * the hut up to date. Showing the guard registers him with the staff's PatrolAssigner, and hiding
 * him takes him off again; his duty state lives there, and the hut only asks for it. A check
 * repeated each second then sets the standing marker and the circle that offers the guard.
 */
#include "game/store/thieves/PatrolHouse.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/Patrol.h"
#include "game/store/thieves/PatrolAssigner.h"

namespace Tolvane {
namespace {

PatrolAssigner* Assigner() { return StaffManager::Instance().patrolAssigner.Get(); }

}  // namespace

void PatrolHouse::Describe(engine::Fields<PatrolHouse>& fields) {
  ENGINE_FIELDS(fields, standPoint, lookAtPoint, patrolInstance, houseModel, OnHideHouseShowObj,
                onPatrolAtStandingPointShowObj, detectingZoneAdBuffer);
  fields.Operation<&PatrolHouse::ShowPartolUI>("ShowPartolUI");
  fields.Operation<&PatrolHouse::HidePartolUI>("HidePartolUI");
}

ENGINE_REGISTER(PatrolHouse);

bool PatrolHouse::IsCurrentStorePatrolHasPurchase() {
  return PersistenceData::Instance().CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol;
}

// If the condition holds at once, the hut is shown for good and no listener is added. Otherwise
// each unlock update tests it again.
void PatrolHouse::OnStart() {
  if (StaffManager::Instance().patrolAndThiefShowCondition.Holds()) {
    ShowHouse();
    ShowPatrol();
  } else {
    InstanceManager::Instance()->unlockManager->OnUnlockUpdateAfter.Add(*this, &PatrolHouse::CheckCondition);
    CheckCondition();
  }
  // The random first delay keeps this check from falling in the same frame as others like it. The
  // direct call below sets the right state without waiting for it.
  Every(engine::Random::Instance().Range(0.0f, 1.0f), 1, [this] { UpdatePersec(); });
  UpdatePersec();
}

void PatrolHouse::CheckCondition() {
  const auto& condition = StaffManager::Instance().patrolAndThiefShowCondition;
  if (condition.showOnGameStart) return;
  if (condition.IsUnlocked()) {
    ShowHouse();
    ShowPatrol();
  } else {
    HideHouse();
    HidePatrol();
  }
}

// OnHideHouseShowObj is the hut's opposite: one of the two is shown at a time.
void PatrolHouse::SetStanding(bool stands) {
  houseModel->SetActive(stands);
  if (OnHideHouseShowObj) OnHideHouseShowObj->SetActive(!stands);
}

void PatrolHouse::ShowPatrol() {
  if (!patrolInstance) return;
  // Switched on before he is added, because AddtoAssginer may put him on duty straight away.
  patrolInstance->GetObject().SetActive(true);
  if (PatrolAssigner* assigner = Assigner()) assigner->AddtoAssginer(*patrolInstance);
}

void PatrolHouse::HidePatrol() {
  if (!patrolInstance) return;
  patrolInstance->GetObject().SetActive(false);
  if (PatrolAssigner* assigner = Assigner()) assigner->RemoveFromAssginer(*patrolInstance);
}

void PatrolHouse::SetPatrolActive() {
  if (onPatrolAtStandingPointShowObj) onPatrolAtStandingPointShowObj->SetActive(false);
}

bool PatrolHouse::IsActive() const { return Assigner() && Assigner()->IsActive(); }

bool PatrolHouse::IsPatrolAtStandingPoint() const { return Assigner() && Assigner()->IsPatrolAtStandingPoint(); }

void PatrolHouse::ShowPartolUI() {
  if (IsCurrentStorePatrolHasPurchase()) return;
  if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenPatrolPackPanel();
}

void PatrolHouse::HidePartolUI() {
  if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->Close();
}

engine::Vec3 PatrolHouse::StandPoint() const { return standPoint ? standPoint->Position() : GetObject().Position(); }

// Without a marker of its own, this is a point ahead of the stand point, the way the hut faces.
engine::Vec3 PatrolHouse::LookAtPoint() const {
  return lookAtPoint ? lookAtPoint->Position() : StandPoint() + GetObject().Forward();
}

void PatrolHouse::UpdatePersec() {
  UpdateObj();
  UpdateDectectingZone();
}

// A guard on duty may pass the stand point, and then both tests hold; the second one wins and the
// marker stays hidden. While he is off duty but still walking home neither holds, and the marker
// is left as it was.
void PatrolHouse::UpdateObj() {
  if (!onPatrolAtStandingPointShowObj) return;
  if (IsPatrolAtStandingPoint()) onPatrolAtStandingPointShowObj->SetActive(true);
  if (IsActive()) onPatrolAtStandingPointShowObj->SetActive(false);
}

void PatrolHouse::UpdateDectectingZone() {
  if (!detectingZoneAdBuffer) return;
  // ActiveSelf reads the flag that SetStanding sets, so the offer goes away with the hut as well
  // as with the purchase.
  detectingZoneAdBuffer->GetObject().SetActive(houseModel->ActiveSelf() && !IsCurrentStorePatrolHasPurchase());
}

}  // namespace Tolvane
