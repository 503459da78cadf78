/*
 * Places the managers' stands in the store and passes on what their config rows grant to counters
 * and couches. On start it sets up the areas already unlocked; later unlocks add the remaining
 * stands through OnUnlock. State changes arrive by event and update the bonuses first, then the
 * stand, with or without animation. An area counts as unlocked when its entry's branchOrderID is
 * unlocked in the saved data, and ManagerStaffDic holds the stands placed so far.
 */
#include "game/store/staff/AreaManagerStaffAssigner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/RealTimer.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/AreaManagerStaff.h"
#include "game/util/Debug.h"
#include "game/util/TriggerHandler.h"

namespace Tolvane {
namespace {

// Used by Assign alone; it skips the Contain test so that a missing row is reported by the lookup.
const AreaManagerStaffConfig* RowOf(const std::string& areaID) {
  return ConfigManager::AreaManagerStaffDataBase().GetAreaManagerStaffConfig(areaID);
}

// Without a row, nothing can be said of the manager, so he counts as absent.
const AreaManagerStaffConfig* QuietRowOf(const std::string& areaID) {
  const auto& rows = ConfigManager::AreaManagerStaffDataBase();
  return rows.Contain(areaID) ? rows.GetAreaManagerStaffConfig(areaID) : nullptr;
}

// The HUD's button, which stays hidden until there is a bundle to offer.
AllAreaManagerButton* AllManagersButton() {
  return engine::World::Instance().FindFirst<AllAreaManagerButton>(engine::Inactive::Include);
}

void RaiseCustomerCaps() {
  if (const auto spawners = CustomerAssignerManagerController::Instance()) spawners->UpgradeCustomerMaxCount();
}

}  // namespace

void AreaManagerStaffAssigner::AreaMangerConfigData::Describe(engine::Fields<AreaMangerConfigData>& fields) {
  ENGINE_FIELDS(fields, AreaManagerStaffTemplate, AreaID, Position, Rotation, TriggerRotation, ModelPosition,
                ModelRotation, CameraOnManagerTimeSec, CameraOnMoneyTimeSec, branchOrderID);
}

void AreaManagerStaffAssigner::Describe(engine::Fields<AreaManagerStaffAssigner>& fields) {
  ENGINE_FIELDS(fields, _areaMangerConfigData, _triggerTime);
}

ENGINE_REGISTER(AreaManagerStaffAssigner);

void AreaManagerStaffAssigner::OnWake() {
  DestroyableSingleton::OnWake();
  // The test is held outside this object, so it carries a reference to check that the assigner
  // still exists, and answers false if not.
  AreaManagerStaffDataBase::SetAreaTest(
      [self = engine::Ref(this)](const std::string& areaID) { return self && self->IsUnlocked(areaID); });
}

void AreaManagerStaffAssigner::OnStart() {
  for (const AreaMangerConfigData& entry : _areaMangerConfigData) {
    // Calls Assign directly, so stands from earlier play come back without raising the joint offer
    // that OnUnlock makes.
    if (PersistenceData::Instance().IsUnlocked(entry.branchOrderID)) Assign(entry.AreaID);
  }
  // The button is authored hidden, so it learns of the managers placed so far from here.
  if (AllAreaManagerButton* button = AllManagersButton()) button->Refresh();
  InstanceManager& store = *InstanceManager::Instance();
  store.OnAreaManagerStateChange.Add(*this, &AreaManagerStaffAssigner::OnAreaManagerStateChange);
  if (store.unlockManager) store.unlockManager->OnUnlockUpdateAfter.Add(*this, &AreaManagerStaffAssigner::OnUnlock);
}

void AreaManagerStaffAssigner::OnDestroy() {
  // Takes back the test set in OnWake, which would otherwise stay behind after this store is gone.
  AreaManagerStaffDataBase::SetAreaTest(nullptr);
  if (const auto clock = Misc::RealTimer::Instance()) clock->UnRegisterAllAreaManagerBufferChange();
}

// An area without an entry is logged as an error and counts as locked, so call this only for areas
// that are meant to be configured.
bool AreaManagerStaffAssigner::IsUnlocked(const std::string& areaID) const {
  const AreaMangerConfigData* entry = GetAreaMangerConfigDataByAreaID(areaID);
  if (!entry) {
    Debug::LogError("商店经理未配置AreaId为" + areaID + "!");
    return false;
  }
  return PersistenceData::Instance().IsUnlocked(entry->branchOrderID);
}

// The pointer leads into _areaMangerConfigData and holds only while that list is not changed. If
// two entries share an area, the first is found.
const AreaManagerStaffAssigner::AreaMangerConfigData* AreaManagerStaffAssigner::GetAreaMangerConfigDataByAreaID(
    const std::string& areaID) const {
  const auto found = std::ranges::find(_areaMangerConfigData, areaID, &AreaMangerConfigData::AreaID);
  return found != _areaMangerConfigData.end() ? &*found : nullptr;
}

void AreaManagerStaffAssigner::OnAreaManagerStateChange(const std::string& areaID, bool isFromUserPurchase) {
  isFromUserPurchase ? UpdateManagerStaffDataAndDoAnim(areaID) : UpdateManagerStaffData(areaID);
}

void AreaManagerStaffAssigner::UpdateManagerStaffData(const std::string& areaID) {
  UpdateDataOnly(areaID);
  RefreshModel(areaID);
}

void AreaManagerStaffAssigner::UpdateManagerStaffDataAndDoAnim(const std::string& areaID) {
  // The bonuses are set first, so the stand and its bars are shown with the new values already in
  // force.
  UpdateDataOnly(areaID);
  ShowModelWithAnim(areaID);
}

void AreaManagerStaffAssigner::UpdateDataOnly(const std::string& areaID) {
  if (!IsUnlocked(areaID)) return;
  const AreaManagerStaffConfig* row = QuietRowOf(areaID);
  if (!row) return;
  // A counter manager affects all counters, so the row is sought afresh over all entries; a VIP
  // manager affects only the couches named in his row.
  row->IsCounter() ? SetCounterConfig() : SetVIPAreaConfig(row, true);
}

void AreaManagerStaffAssigner::SetCounterConfig() {
  for (const AreaMangerConfigData& entry : _areaMangerConfigData) {
    const AreaManagerStaffConfig* row = QuietRowOf(entry.AreaID);
    if (!row || !row->IsCounter() || !IsUnlocked(entry.AreaID)) continue;
    InstanceManager::Instance()->SetAllCounterCashMultiply(row->GetCurExtraCashMultiply(),
                                                           row->GetExtraCustomerCount());
    // The values go to all counters at once, so one row must decide: the first unlocked counter
    // area in list order. A second one is passed over.
    return;
  }
}

void AreaManagerStaffAssigner::SetVIPAreaConfig(const AreaManagerStaffConfig* config, bool isUpdate) {
  if (!config) return;
  const InstanceManager& store = *InstanceManager::Instance();
  // Couches wake by themselves only while the manager is actually present, even if his row grants
  // it.
  const bool wakes = config->IsAutoWakeUp && !config->IsNotVisible();
  for (const std::string& couch : config->affectedObject) {
    store.SetVIPMultiply(couch, config->GetCurExtraCashMultiply(), config->GetExtraCustomerCount(), wakes);
  }
  // Left to the caller when false, so that SetAllVIPAreaConfig can cover all areas and raise the
  // caps once at the end: three areas, one call.
  if (isUpdate) RaiseCustomerCaps();
}

void AreaManagerStaffAssigner::SetAllVIPAreaConfig() {
  for (const AreaMangerConfigData& entry : _areaMangerConfigData) {
    const AreaManagerStaffConfig* row = QuietRowOf(entry.AreaID);
    if (row && !row->IsCounter() && IsUnlocked(entry.AreaID)) SetVIPAreaConfig(row, false);
  }
  RaiseCustomerCaps();
}

void AreaManagerStaffAssigner::RefreshModel(const std::string& areaID) {
  AreaManagerStaff* stand = StandOf(areaID);
  // The area may have no stand yet; the bonuses set before this still hold.
  if (!stand) return;
  stand->RefreshModelState();
  stand->RefreshExtraCashBar();
}

void AreaManagerStaffAssigner::ShowModelWithAnim(const std::string& areaID) {
  AreaManagerStaff* stand = StandOf(areaID);
  if (!stand || !stand->Config()) return;
  const AreaManagerStaffConfig& row = *stand->Config();
  // A timed hire plays the hiring show whatever the stored level, as does level 1. Level 2 and up
  // plays the upgrade.
  if (row.isTempUnlock() || row.Level() == 1) return stand->OnUnlock();
  if (row.Level() > 1) return stand->OnUpgrade();
  // Reached at level 0 without a timed hire, as when the time has run out: the stand is refreshed
  // without celebration.
  stand->RefreshModelState();
  stand->RefreshExtraCashBar();
}

void AreaManagerStaffAssigner::RefreshAllAreaManager() {
  for (const AreaMangerConfigData& entry : _areaMangerConfigData) {
    const AreaManagerStaffConfig* row = QuietRowOf(entry.AreaID);
    // Managers who are not at work are skipped, so their stands and bonuses stay untouched here.
    if (!row || row->IsNotVisible()) continue;
    UpdateDataOnly(entry.AreaID);
    RefreshModel(entry.AreaID);
  }
  if (AllAreaManagerButton* button = AllManagersButton()) button->Refresh();
}

// The first stand that an unlock places offers all the store's managers together, once in the store's life.
void AreaManagerStaffAssigner::OnUnlock() {
  for (const AreaMangerConfigData& entry : _areaMangerConfigData) {
    // Runs after each unlock update, so it has to pass over stands already placed as well as areas
    // still locked. An area that Assign could not place is tried again next time.
    if (ManagerStaffDic.contains(entry.AreaID) || !PersistenceData::Instance().IsUnlocked(entry.branchOrderID))
      continue;
    StoreDataGlobal& store = PersistenceData::Instance().CurrentStoreDataGlobal();
    AllAreaManagerButton* button = AllManagersButton();
    // The saved flag limits the offer to one per store. If one update unlocks two areas, the
    // second finds the flag set and raises no further offer.
    if (button && button->IsShowAllAreaManagerButton() && !store.IsAreaManagerShow) {
      offering = StartRoutine(OfferAllManagers());
    }
    if (button) button->Refresh();
    // Set for any new stand, whether or not the offer was made, so a later stand will not bring it
    // up.
    store.IsAreaManagerShow = true;
    Assign(entry.AreaID);
  }
}

// An unlock brings the camera round and often a window too; the offer waits until the player has the store back, so
// that it covers nothing that he has open.
engine::Routine AreaManagerStaffAssigner::OfferAllManagers() {
  co_await WindowTurns::InTurn([] {
    // Looked up when the turn comes, not when the offer is queued, as the panel may have come or
    // gone meanwhile.
    if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenAllAreaManagerStaffPanel();
  });
}

// Builds a stand from the area's entry: copy the template, register it, apply the entry's
// settings, then Init, then the bonuses. An area without an entry or template is left out, and
// stays out of ManagerStaffDic.
void AreaManagerStaffAssigner::Assign(const std::string& areaID) {
  const AreaMangerConfigData* entry = GetAreaMangerConfigDataByAreaID(areaID);
  if (!entry || !entry->AreaManagerStaffTemplate) return;
  // A manager without a row has nothing to sell or give, so his stand is left out; the lookup has logged it.
  const AreaManagerStaffConfig* row = RowOf(areaID);
  if (!row) return;
  engine::Object& placed =
      entry->AreaManagerStaffTemplate.Instantiate(entry->Position, engine::FromEuler(entry->Rotation));
  auto& stand = placed.Require<AreaManagerStaff>();
  ManagerStaffDic[areaID] = stand;
  stand.CameraOnManagerTimeSec = entry->CameraOnManagerTimeSec;
  stand.CameraOnMoneyTimeSec = entry->CameraOnMoneyTimeSec;
  placed.SetPosition(entry->Position);
  placed.SetLocalEuler(entry->Rotation);
  // The pad and the model have angles of their own, relative to their parents, so they can be
  // turned apart from the stand.
  if (stand.TriggerArea) stand.TriggerArea->GetObject().SetLocalEuler(entry->TriggerRotation);
  if (stand.ModelPos) {
    stand.ModelPos->SetLocalPosition(entry->ModelPosition);
    stand.ModelPos->SetLocalEuler(entry->ModelRotation);
  }
  // Comes after the placing and camera times, so the stand is fully arranged when it refreshes its
  // look and its bars.
  stand.Init(areaID, _triggerTime, row, *this);
  // A manager hired before, or on a timed hire, works again from the moment his stand stands.
  if (!row->IsNotVisible()) UpdateDataOnly(areaID);
}

// Null when no stand has been placed for the area, which callers must check.
AreaManagerStaff* AreaManagerStaffAssigner::StandOf(const std::string& areaID) const {
  const auto found = ManagerStaffDic.find(areaID);
  return found != ManagerStaffDic.end() ? found->second.Get() : nullptr;
}

}  // namespace Tolvane
