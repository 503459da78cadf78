// What UnlockManager does for each kind of row: where its pad stands, what paying it brings and what is shown then.

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/progression/map/StoreChain.h"
#include "game/progression/unlocks/CustomUnlockEvent.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanerAssigner.h"
#include "game/store/staff/ShelfEmployeeAssigner.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/staff/StorageEmployeeAssigner.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "game/tutorial/TutorialUnlockerTrigger.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using Behaviour = UnlockConfig::UnlockBehaviour;

// The tutorial waits to hear of this row until its star has landed.
constexpr std::string_view kRowAnnouncedOnLanding = "Vip_Table_2";

// Held through engine::State and not by the manager. OnUnlock writes `last`, which points at the
// configuration's own row and is null until the first unlock; `after` is emitted by
// InvokeUnlockUpdateAfter.
struct UnlocksOfThisRun {
  const UnlockConfig* last = nullptr;
  engine::Signal<> after;
};

auto& Restockers() { return *StaffManager::Instance().shelfEmployeeAssigner; }
auto& Cleaners() { return *StaffManager::Instance().cleanerAssigner; }
// at() throws for a cashierIndex that the store has no counter for, where [] would not report the
// mistake.
Counter& CounterOf(const UnlockConfig& row) { return *InstanceManager::Instance()->counters.at(row.cashierIndex); }

// Finds a thing of the store by the ID that a row gives. An unknown ID throws with that ID in the
// message, so a mistyped row can be traced, where dereferencing the end iterator would be
// undefined.
template <class T>
T& Named(const std::map<std::string, engine::Ref<T>>& things, const std::string& id) {
  const auto found = things.find(id);
  if (found == things.end()) throw engine::KeyNotFound("an unlock row names \"" + id + "\", which the store lacks");
  return *found->second;
}

Couch& CouchOf(const UnlockConfig& row) { return Named(InstanceManager::Instance()->couchDic, row.couchID); }

// Several rows can share a branch and an order, so the group is searched for the ID. The result
// refers to the configuration's own row, which lets OnUnlock keep its address after returning. An
// unknown group and an unknown ID end in the same exception.
const UnlockConfig& RowAt(int branch, int order, const std::string& id) {
  if (const UnlockConfig::Rows* group = ConfigManager::UnlockConfigDB().FindGroup(branch, order)) {
    for (const UnlockConfig* row : *group) {
      if (row->ID == id) return *row;
    }
  }
  throw engine::KeyNotFound(engine::Format("there is no unlock row {0}_{1} {2}", branch, order, id));
}

// Chooses the daily task that a row counts towards. Unlock_AddCourier, UnlockVIPWaiter and
// UnlockNewStore have no case of their own and give None, as will any behaviour added later
// without one.
DailyTaskType DailyTaskOf(const UnlockConfig& row) {
  switch (row.behaviour) {
    case Behaviour::Unlock:
      return DailyTaskType::BuildShelve;
    case Behaviour::Upgrade:
      return DailyTaskType::UpgradeShelf;
    case Behaviour::UnlockShelfEmployee:
      return DailyTaskType::HireShelfEmployee;
    case Behaviour::UpgradeShelfEmployeeSpeed:
    case Behaviour::UpgradeShelfEmployeeCapacity:
      return DailyTaskType::UpgradeShelfEmployee;
    case Behaviour::UnlockCashier:
      return DailyTaskType::HireCashier;
    case Behaviour::UpgradeCashier:
      return DailyTaskType::UpgradeCashier;
    case Behaviour::UnlockCleaner:
      return DailyTaskType::HireCleaner;
    case Behaviour::UpgradeCleanerSpeed:
    case Behaviour::UpgradeCleanerCapacity:
    case Behaviour::UpgradeCleanerCollectTime:
      return DailyTaskType::UpgradeCleaner;
    case Behaviour::CustomUnlockEvent:
      // A custom row says nothing of its kind by its behaviour, so the row itself is tested: first
      // for a new area, then for a storage door. Other custom rows count for no task.
      if (UnlockManager::IsUnlockConfig_UnlockNewArea(row)) return DailyTaskType::UnlockNewArea;
      return UnlockManager::IsUnlockConfig_UnlockStorageDoor(row) ? DailyTaskType::BuildGate : DailyTaskType::None;
    default:
      return DailyTaskType::None;
  }
}

void OpenNextStore() {
  PersistenceData& save = PersistenceData::Instance();
  // Up to a rebirth count of 1, this row also allows the festival store's rebirth; from 2 on it
  // leaves that flag alone.
  if (IsInFestivalStore() && save.CurrentRebirthCount() <= 1) save.SceneData.couldActivityRebirth = true;
  // Takes the index of the current store, not of the one to be opened.
  UnlockStoreAfter(ConfigManager::CurrentStoreIndex());
}

// A row can only raise what adverts and time away are worth.
void UpdateOtherData(const UnlockConfig& row) {
  PersistenceData& save = PersistenceData::Instance();
  // With 500 saved, a row worth 300 leaves 500 and a row worth 800 makes it 800. Rows of different
  // branches can therefore be opened in any order with the same result.
  save.SceneData.CurrentAdCashReward =
      std::max(save.SceneData.CurrentAdCashReward, row.GetAdCashRewardWithRebirthRate());
  save.SetCurrentOfflineRewardSpeed(
      std::max(save.CurrentOfflineRewardSpeed(), row.GetOfflineRewardSpeedWithRebirthRate()));
  save.SetCurrentOfflineRewardLimit(
      std::max(save.CurrentOfflineRewardLimit(), row.GetOfflineRewardLimitWithRebirthRate()));
}

void Save() { PersistenceData::Instance().Save(PersistenceData::OnSaveState::OnUnlock); }

// Takes a key and not the row, so that a callback can hold a copy and call this later.
void TellTutorial(const UnlockKey& row) {
  engine::EventBus::Publish(TutorialUnlockerPayload{row.branch, row.order, row.ID});
}

// Sends the unlock as two events. The second joins store, branch, order and ID into one text:
// store 0, branch 1, order 2 and ID Shelf give 0_1_2_Shelf.
void Report(const UnlockConfig& row) {
  const int store = ConfigManager::CurrentStoreIndex();
  Analytics::CreateEvent("unlock_module", Analytics::ReportLevel::Verbose)
      .Record("s_id", row.ID)
      .Record("i_branch", row.branch)
      .Record("i_order", row.order)
      .Record("i_store_idx", store)
      .SendAllPlatform();
  Analytics::CreateEvent("T0_UNLOCK", Analytics::ReportLevel::Basic)
      .Record("UNLOCK_TYPE", static_cast<int>(row.behaviour))
      .Record("UNLOCK_ID", engine::Format("{0}_{1}_{2}_{3}", store, row.branch, row.order, row.ID))
      .RecordCurrentStore()
      .Send(Analytics::ReportPlatform::TrackingSdk);
}

}  // namespace

// Null until a row has been unlocked in this run. Listeners to OnUnlockUpdateBefore still see the
// previous row here.
const UnlockConfig* UnlockManager::LastUnlockConfig() { return engine::State<UnlocksOfThisRun>().last; }

engine::Signal<>& UnlockManager::OnUnlockUpdateAfter_DontDestroy() { return engine::State<UnlocksOfThisRun>().after; }

Unlockable& UnlockManager::FacilityOf(const UnlockConfig& row) const { return Named(IDtoUnlockableDic, row.ID); }

CustomUnlockEvent& UnlockManager::CustomUnlockOf(const UnlockConfig& row) const {
  return Named(IDtoCustomUnlockEventDic, row.ID);
}

// Opens one row from start to finish. The saved flag, the daily task, the effect, the stars and
// the camera come first, and then the pads are refreshed. Three timers complete it: the after
// signals at 0.1 seconds, the save at 0.5 and the pads' positions at 1. An ID that is not in the
// configuration throws before anything has changed.
void UnlockManager::OnUnlock(int branch, int order, const std::string& ID, bool anim) {
  const UnlockConfig& row = RowAt(branch, order, ID);
  // A second call for the same row ends here, so its stars and its daily task are not counted
  // twice.
  if (IsUnlocked(row)) return;
  OnUnlockUpdateBefore.Emit();

  // Set before the effect runs, so that whatever the effect sets off already finds the row
  // unlocked.
  SetUnlocked(row, true);
  CountForDailyTask(DailyTaskOf(row));
  PerformUnlockBehaviour(row);
  UpdateOtherData(row);
  if (row.AddStar > 0) GrantStars(row);
  // The exception is told by the callback in GrantStars, so it depends on the row having stars.
  // Other rows with stars are told here and again on landing, so a listener has to bear hearing of
  // a row twice.
  if (ID != kRowAnnouncedOnLanding) TellTutorial(row);
  // Has to follow PerformUnlockBehaviour: for a newly hired employee, the target is looked up
  // among those already assigned.
  if (anim) CameraAnim(GetCameraAnimTarget(row), row.CamFocusTarget);

  TutorialUnlockerTrigger::SetUnlocked(ConfigManager::CurrentStoreIndex(), branch, order, ID);
  Report(row);

  UpdateUnlocker(anim);
  // Written before the 0.1 second timer fires, so listeners to the after signals can read this row
  // from LastUnlockConfig.
  engine::State<UnlocksOfThisRun>().last = &row;
  // Later than the after signals, so what their listeners change at once is part of this save.
  After(0.5f, &Save);
  After(0.1f, [this] { InvokeUnlockUpdateAfter(); });
  // By then what was built has grown to size, and the ground under a pad may have changed.
  After(1, [this] { UpdateUnlockerPos(); });
}

// Listeners of this scene's manager hear first, then those of the signal that is held outside it.
void UnlockManager::InvokeUnlockUpdateAfter() {
  OnUnlockUpdateAfter.Emit();
  OnUnlockUpdateAfter_DontDestroy().Emit();
}

// The level rises at once; the HUD and the level-up popup hear of it when the first star lands.
void UnlockManager::GrantStars(const UnlockConfig& row) const {
  PersistenceData::Instance().AddStar(row.AddStar, false);
  // The starting point is fixed in screen coordinates now, before OnUnlock asks the camera to look
  // elsewhere.
  const engine::Vec3 from = engine::Camera::Main()->WorldToScreen(GetUnlockerPos(row));
  // The callback holds a copy of the key, because the star lands later and the callback should not
  // lean on a reference from this call.
  engine::EventBus::Publish(TinyAttractionPayload(from, TinyAttractionType::Star, row.AddStar, [key = UnlockKey(row)] {
    PersistenceData::Instance().UpdateStar();
    TellTutorial(key);
  }));
}

// Hands the row to whatever owns the thing it changes: a facility, a counter, a couch, the staff
// or the store chain. The row's index or ID picks the target, and an ID that the store lacks
// throws. There is no default, so a behaviour without a case does nothing here.
void UnlockManager::PerformUnlockBehaviour(const UnlockConfig& row) {
  switch (row.behaviour) {
    case Behaviour::Unlock:
      return FacilityOf(row).Unlock();
    case Behaviour::Upgrade:
      return FacilityOf(row).Upgrade();
    case Behaviour::Unlock_AddCourier:
      // Two effects in order: the facility opens first, then a storage employee is assigned.
      FacilityOf(row).Unlock();
      return StaffManager::Instance().storageEmployeeAssigner->Assign();
    case Behaviour::UnlockShelfEmployee:
      return Restockers().Assign(row.shelfEmployeeIndex);
    case Behaviour::UpgradeShelfEmployeeSpeed:
      return Restockers().UpgradeShelfEmployeeMoveSpeed(row.shelfEmployeeIndex);
    case Behaviour::UpgradeShelfEmployeeCapacity:
      return Restockers().UpgradeShelfEmployeeCapacity(row.shelfEmployeeIndex);
    case Behaviour::UnlockCashier:
      return CounterOf(row).EnableCashierByUnlock();
    case Behaviour::UpgradeCashier:
      return CounterOf(row).UpgradeCounterCheckSpeed();
    case Behaviour::CustomUnlockEvent:
      return PerformCustomUnlock(row);
    case Behaviour::UnlockCleaner:
      return Cleaners().Assign(row.cleanerIndex);
    case Behaviour::UpgradeCleanerSpeed:
      return Cleaners().UpgradeMoveSpeed(row.cleanerIndex);
    case Behaviour::UpgradeCleanerCapacity:
      return Cleaners().UpgradeCapacity(row.cleanerIndex);
    case Behaviour::UpgradeCleanerCollectTime:
      return Cleaners().UpgradeCollectSpeed(row.cleanerIndex);
    case Behaviour::UnlockVIPWaiter:
      return CouchOf(row).EnableVIPWaiter(row.vipWaiterIndex, true);
    case Behaviour::UnlockNewStore:
      return OpenNextStore();
  }
}

void UnlockManager::PerformCustomUnlock(const UnlockConfig& row) {
  CustomUnlockOf(row).Unlock();
  // Any number of companions may share the ID, including none. The event itself has to exist:
  // without it the line above throws before a companion is touched.
  for (const auto& companion : allCustomUnlock1Eventsub1Events) {
    if (companion->ID == row.ID) companion->Unlock();
  }
}

// Finds the place for a row's pad. Facilities, counters, couches and custom events work it out
// themselves from a height, while staff rows take it from lists indexed by employee. For those
// lists at() throws when the index has no position.
engine::Vec3 UnlockManager::GetUnlockerBasePos(const UnlockConfig& row) const {
  // Staff positions and the point for the next store do not use this; they are taken just as they
  // stand.
  constexpr float kHeight = 0.1f;
  switch (row.behaviour) {
    case Behaviour::Unlock:
    case Behaviour::Upgrade:
    case Behaviour::Unlock_AddCourier:
      return FacilityOf(row).GetUnlockerPos(kHeight);
    case Behaviour::UnlockShelfEmployee:
      return Restockers().UnlockerPositions().at(row.shelfEmployeeIndex);
    case Behaviour::UpgradeShelfEmployeeSpeed:
      return Restockers().UpgradeSpeedPositions().at(row.shelfEmployeeIndex);
    case Behaviour::UpgradeShelfEmployeeCapacity:
      return Restockers().UpgradeCapacityPositions().at(row.shelfEmployeeIndex);
    case Behaviour::UnlockCashier:
      return CounterOf(row).GetUnlockCashierPos(kHeight);
    case Behaviour::UpgradeCashier:
      return CounterOf(row).GetUpgradePos(kHeight);
    case Behaviour::CustomUnlockEvent:
      return CustomUnlockOf(row).GetUnlockerPos(kHeight);
    case Behaviour::UnlockCleaner:
      return Cleaners().UnlockerPositions().at(row.cleanerIndex);
    case Behaviour::UpgradeCleanerSpeed:
      return Cleaners().UpgradeSpeedPositions().at(row.cleanerIndex);
    case Behaviour::UpgradeCleanerCapacity:
      return Cleaners().UpgradeCapacityPositions().at(row.cleanerIndex);
    case Behaviour::UpgradeCleanerCollectTime:
      return Cleaners().UpgradeCollectTimePositions().at(row.cleanerIndex);
    case Behaviour::UnlockVIPWaiter:
      return CouchOf(row).GetUnlockerPos(kHeight);
    case Behaviour::UnlockNewStore:
      return ConfigManager::Instance()->nextStoreUnlockerPoint->Position();
  }
  // Reached only by a value that has no case above. The message says that the unlock behaviour is
  // unknown, and the pad falls back to the origin.
  Debug::LogError("UnlockManager GetUnlockerPos 未知的解锁行为");
  return engine::Vec3(0);
}

// Picks what the camera should look at once a row is open. The cases follow GetUnlockerBasePos,
// but the answer is the thing that was changed and not the pad's place. A value without a case
// gives null.
engine::Object* UnlockManager::GetCameraAnimTarget(const UnlockConfig& row) {
  switch (row.behaviour) {
    case Behaviour::Unlock:
    case Behaviour::Upgrade:
    case Behaviour::Unlock_AddCourier:
      // The centre of the meshes is only a point and the camera needs an object, so one is
      // obtained for it.
      return ConvertPosToTransform(FacilityOf(row).MeshRenderersCenter);
    case Behaviour::UnlockShelfEmployee:
    case Behaviour::UpgradeShelfEmployeeSpeed:
    case Behaviour::UpgradeShelfEmployeeCapacity:
      // A hire and both of its upgrades look at the employee concerned, wherever he is at that
      // moment.
      return Restockers().FindEmployee(row.shelfEmployeeIndex);
    case Behaviour::UnlockCashier:
    case Behaviour::UpgradeCashier:
      return &CounterOf(row).GetObject();
    case Behaviour::CustomUnlockEvent:
      // Chosen separately for each event, so the view can differ from where its pad stood.
      return CustomUnlockOf(row).CameraFocus;
    case Behaviour::UnlockCleaner:
    case Behaviour::UpgradeCleanerSpeed:
    case Behaviour::UpgradeCleanerCapacity:
    case Behaviour::UpgradeCleanerCollectTime:
      return Cleaners().FindEmployee(row.cleanerIndex);
    case Behaviour::UnlockVIPWaiter:
      // The waiter is shown and not the couch, although the couch is what the row names.
      return &CouchOf(row).GetVIPWaiterTransform(row.vipWaiterIndex);
    case Behaviour::UnlockNewStore:
      return ConfigManager::Instance()->nextStoreUnlockerPoint;
  }
  return nullptr;
}

}  // namespace Tolvane
