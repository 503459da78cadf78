/*
 * Keeps two pools in step with the unlock graph: pads for rows that can be bought now, and markers
 * for rows behind a store level. UpdateUnlocker lists the rows whose conditions hold and that are
 * not yet done, gives a pad to those that have none, and then places markers in much the same way.
 * It runs at start without camera looks, and with them when the store upgrade canvas closes. What
 * is unlocked is read from PersistenceData each time.
 */
#include "game/progression/unlocks/UnlockManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/map/Rebirth.h"
#include "game/progression/unlocks/CustomUnlockEvent.h"
#include "game/progression/unlocks/StoreLevelUnlocker.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/util/ComponentUtils.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using Behaviour = UnlockConfig::UnlockBehaviour;
using PreCondition = UnlockConfig::UnlockPreConditionType;

int OfThisRebirthCycle(const std::vector<int>& levels) {
  return LevelOfCycle(levels, PersistenceData::Instance().CurrentRebirthCount());
}

// The way to the next store is sold only in a main store's first life.
bool IsWithdrawn(const UnlockConfig& row) {
  return row.behaviour == Behaviour::UnlockNewStore &&
         (PersistenceData::Instance().CurrentRebirthCount() > 0 || IsInFestivalStore());
}

// The first row behind each lock that the player should know of and can reach before the next rebirth.
UnlockConfig::Rows RowsBehindVisibleLocks() {
  const StoreLevelConfigDatabase& levels = ConfigManager::StoreLevelConfigDatabase();
  const int level = PersistenceData::Instance().CurrentStoreLevel();
  UnlockConfig::Rows rows;
  for (const StoreLevelConfig& lock : levels.StoreLevelConfigs) {
    // A lock at the current level counts as passed: at level 5, lock 5 is skipped and lock 6 goes
    // on.
    if (!lock.HasStoreLevelLock || lock.Level <= level) continue;
    // The rebirth level itself still counts: with a threshold of 10, lock 10 can show and lock 11
    // cannot.
    if (lock.Level > OfThisRebirthCycle(levels.StoreRebrithThresholds)) continue;
    if (!UnlockManager::IsOrderAllUnlocked(lock.StoreLevelLockShowTimeBranch, lock.StoreLevelLockShowTimeOrder))
      continue;
    const auto* group =
        ConfigManager::UnlockConfigDB().FindGroup(lock.StoreLevelLockPositionBranch, lock.StoreLevelLockPositionOrder);
    if (group) rows.push_back(group->front());
  }
  return rows;
}

// Casts from 50 above the point down for 100, so it finds ground up to 50 below it. Triggers and
// the player are passed over, or a pad could land on top of the player. With no hit left, the
// height is 0.01 whatever point.y was.
engine::Vec3 OnTheGround(engine::Vec3 point) {
  constexpr float kClearance = 0.01f;
  const engine::LayerMask scenery = engine::CollisionLayer().Mask();
  for (const auto& hit :
       engine::Physics::Instance().RaycastAll(point + engine::kUp * 50.0f, -engine::kUp, 100, scenery)) {
    if (hit.collider->IsTrigger() || HasPlayerTag(hit.collider->GetObject())) continue;
    return {point.x, hit.point.y + kClearance, point.z};
  }
  return {point.x, kClearance, point.z};
}

template <class T>
T* FirstFree(const std::vector<engine::Ref<T>>& pool) {
  const auto found = std::ranges::find_if(pool, [](const T* item) { return item->avaliable; });
  return found != pool.end() ? found->Get() : nullptr;
}

}  // namespace

void UnlockManager::Describe(engine::Fields<UnlockManager>& fields) {
  ENGINE_FIELDS(fields, unlockerTemplate, storeLevelUnlockerTemplate, UnlockIconSo, allCustomUnlock1Events,
                allCustomUnlock1Eventsub1Events, focus, _maxPreviewCount);
}
ENGINE_REGISTER(UnlockManager);

// IndexScene goes first, because InitEvents walks the lists that it may fill. Two pads and one
// marker are made ahead; more are added when none is free.
void UnlockManager::OnWake() {
  IndexScene();
  AddUnlocker();
  AddUnlocker();
  AddStoreLevelUnlocker();
  InitEvents();
}

void UnlockManager::InitEvents() const {
  for (const auto& custom : allCustomUnlock1Events) custom->Init();
  for (const auto& companion : allCustomUnlock1Eventsub1Events) companion->Init();
}

void UnlockManager::IndexScene() {
  ComponentUtils::GatherUnlessAuthored(allCustomUnlock1Events);
  ComponentUtils::GatherUnlessAuthored(allCustomUnlock1Eventsub1Events);
  // emplace keeps the first entry, so of two events with the same ID only the earlier can be
  // found. The same goes for facilities below, where shelves come before counters, couches and
  // storages.
  for (const auto& custom : allCustomUnlock1Events) IDtoCustomUnlockEventDic.emplace(custom->ID, custom);

  const auto index = [this](const auto& facilities) {
    for (const auto& facility : facilities) IDtoUnlockableDic.emplace(facility->ID, facility);
  };
  const InstanceManager& store = *InstanceManager::Instance();
  index(store.shelves);
  index(store.counters);
  index(store.couches);
  index(store.storages);
}

void UnlockManager::OnStart() {
  UIManager::Instance()->OnStoreUpgradeCanvasClose.Add(*this, &UnlockManager::OnStoreLevelChange);
  UpdateUnlocker(false);
}

void UnlockManager::OnUpdate() {
  UIManager& hud = *UIManager::Instance();
  hud.EnableForUnlocker = !IsPlayerSpendingMoney();
  focus.Update(hud.TutorialHasAnyOpenMask() || PopPanelManager::Instance()->IsCameraFocusPaused());
}

bool UnlockManager::IsUnlocked(const UnlockKey& row) {
  return PersistenceData::Instance().IsUnlocked(row.branch, row.order, row.ID);
}

void UnlockManager::SetUnlocked(const UnlockKey& row, bool isUnlocked) {
  PersistenceData::Instance().SetUnlocked(row, isUnlocked);
}

// A group that does not exist counts as not unlocked, which keeps a lock hidden when its show time
// names no known group.
bool UnlockManager::IsOrderAllUnlocked(int branch, int order) {
  const UnlockConfig::Rows* group = ConfigManager::UnlockConfigDB().FindGroup(branch, order);
  return group && std::ranges::all_of(*group, [](const UnlockConfig* row) { return IsUnlocked(*row); });
}

bool UnlockManager::IsPreUnlockConfigAllUnlocked(const UnlockConfig& row) {
  return std::ranges::all_of(row.preUnlockConfigs, [](const UnlockConfig* before) { return IsUnlocked(*before); });
}

bool UnlockManager::IsUnlockConfigConditionMet(const UnlockConfig& row) {
  switch (row.preConditionType) {
    case PreCondition::FirstOrder:
      return true;
    case PreCondition::NormalBranchOrder:
    case PreCondition::SpecificBranchOrder:
      return IsPreUnlockConfigAllUnlocked(row);
    case PreCondition::StoreLevel:
      return PersistenceData::Instance().CurrentStoreLevel() >= OfThisRebirthCycle(row.storeLevel);
    // An unknown type is logged and keeps its row locked, so a new type needs a case here before
    // its rows can get pads.
    default:
      Debug::LogError("UnlockManager IsUnlockConfigConditionMet 未知的解锁前置条件");
      return false;
  }
}

// The pointers lead into the config database, so they hold only while its rows stay in place.
// Config order decides which row takes a free pad first.
UnlockConfig::Rows UnlockManager::GetAllConditionMetAndNotUnlockedUnlockConfigs() {
  UnlockConfig::Rows available;
  for (const UnlockConfig& row : ConfigManager::UnlockConfigDB().UnlockConfigs) {
    if (!IsUnlocked(row) && IsUnlockConfigConditionMet(row) && !IsWithdrawn(row)) available.push_back(&row);
  }
  return available;
}

bool UnlockManager::IsUnlockConfig_UnlockNewArea(const UnlockConfig& row) { return engine::Contains(row.ID, "Area"); }

bool UnlockManager::IsUnlockConfig_UnlockStorageDoor(const UnlockConfig& row) {
  return engine::Contains(row.ID, "StorageDoor");
}

void UnlockManager::UpdateUnlocker(bool anim) {
  for (const UnlockConfig* row : GetAllConditionMetAndNotUnlockedUnlockConfigs()) SetUnlocker(*row, anim);
  UpdateStoreLevelUnlocker(anim);
}

void UnlockManager::SetUnlocker(const UnlockConfig& row, bool anim) {
  // Lets UpdateUnlocker run again without giving the same row a second pad.
  if (GetUnlockerByBranchOrderID(row.branch, row.order, row.ID)) return;
  Unlocker* pad = FirstFree(unlockerInstances);
  if (!pad) pad = &AddUnlocker();
  pad->SetUnlockConfig(row);
  pad->SetUnlockImg(UnlockIconSo->GetIconById(row.UnlockIconName));
  // True only if this refresh is animated and the row asks for more than 0.01 seconds of camera
  // time, so a row with 0 passes false even then.
  pad->ShowWhenCameraFocus(anim && row.CamFocusUnlocker > 0.01f);
  pad->GetObject().SetPosition(GetUnlockerPos(row));
  if (anim) CameraAnim(&pad->GetObject(), row.CamFocusUnlocker);
}

Unlocker& UnlockManager::AddUnlocker() {
  Unlocker& pad = unlockerTemplate.Instantiate().Require<Unlocker>();
  pad.GetObject().SetName(engine::Format("Unlocker_{0}", unlockerInstances.size()));
  pad.unlockManager = this;
  pad.Hide(false);
  // Passes no anim, so OnUnlock takes its default of true, unlike the call in CompleteFirstPad.
  pad._onUnlockedWithBranchOrderID.Add(
      *this, [this](int branch, int order, const std::string& id) { OnUnlock(branch, order, id); });
  pad._neededResource = ConfigManager::Instance()->currentMoneyPickableDefinition();
  // The reference leads to the component and not to the pool's slot, so it stays good when the
  // vector grows.
  return *unlockerInstances.emplace_back(pad);
}

Unlocker* UnlockManager::GetUnlockerByBranchOrderID(int branch, int order, const std::string& ID) const {
  for (Unlocker* pad : unlockerInstances) {
    const UnlockConfig* row = pad->unlockConfig;
    if (row && row->branch == branch && row->order == order && row->ID == ID) return pad;
  }
  return nullptr;
}

// A paid pad is not free until it has shrunk away, but it offers nothing any more.
std::vector<Unlocker*> UnlockManager::ShowingUnlockers() const {
  std::vector<Unlocker*> showing;
  for (Unlocker* pad : unlockerInstances) {
    // The free test must come first: a free pad may hold no row to look up.
    if (!pad->avaliable && !IsUnlocked(*pad->unlockConfig)) showing.push_back(pad);
  }
  return showing;
}

bool UnlockManager::IsPlayerSpendingMoney() const {
  return playerUsingUnlockerInstance && playerUsingUnlockerInstance->IsPlayerSpendingMoney();
}

void UnlockManager::UpdateStoreLevelUnlocker(bool anim) {
  for (const UnlockConfig* row : RowsBehindVisibleLocks()) {
    // Withdrawn rows are left out here as they are for pads; otherwise a marker could announce a
    // row that gets no pad when the level is reached.
    if (IsAlreadyHasStoreLevelUnlockerInstance(*row) || IsWithdrawn(*row)) continue;
    StoreLevelUnlocker* marker = FirstFree(storeLevelUnlockerInstances);
    if (!marker) marker = &AddStoreLevelUnlocker();
    marker->SetUnlockConfig(*row, OfThisRebirthCycle(row->storeLevel));
    marker->GetObject().SetPosition(GetUnlockerPos(*row));
    marker->Show();
    if (anim) CameraAnim(&marker->GetObject(), row->CamFocusUnlocker);
  }
}

StoreLevelUnlocker& UnlockManager::AddStoreLevelUnlocker() {
  auto& marker = storeLevelUnlockerTemplate.Instantiate().Require<StoreLevelUnlocker>();
  marker.Hide(false);
  return *storeLevelUnlockerInstances.emplace_back(marker);
}

// Compares addresses, which works because rows are handed around as pointers into the database; a
// copied row would not match.
bool UnlockManager::IsAlreadyHasStoreLevelUnlockerInstance(const UnlockConfig& row) const {
  return std::ranges::any_of(storeLevelUnlockerInstances,
                             [&](const StoreLevelUnlocker* marker) { return marker->unlockConfig == &row; });
}

// Retires markers first and refreshes afterwards, so looks at markers are requested before looks
// at new pads. A marker for level 6 goes when the store is at 6 or above, and stays at 5.
void UnlockManager::OnStoreLevelChange() {
  for (StoreLevelUnlocker* marker : storeLevelUnlockerInstances) {
    if (marker->avaliable || PersistenceData::Instance().CurrentStoreLevel() < marker->storeLevel) continue;
    CameraAnim(&marker->GetObject(), marker->unlockConfig->CamFocusUnlocker);
    marker->HideWhenCameraFocus();
  }
  UpdateUnlocker(true);
}

engine::Vec3 UnlockManager::GetUnlockerPos(const UnlockConfig& row) const {
  return OnTheGround(GetUnlockerBasePos(row));
}

// Casts to the ground again for items in use, so they follow scenery that has changed. Free ones
// are skipped, as they may hold no row.
void UnlockManager::UpdateUnlockerPos() {
  const auto place = [this](const auto& pool) {
    for (const auto& item : pool) {
      if (!item->avaliable) item->GetObject().SetPosition(GetUnlockerPos(*item->unlockConfig));
    }
  };
  place(unlockerInstances);
  place(storeLevelUnlockerInstances);
}

// The duration is for each look. With five pads showing, a limit of three and 2 seconds, it queues
// three looks and returns 6; with no pads it returns 0.
float UnlockManager::CameraViewAllNextUnlockWithTotalTime(float duration) {
  const std::vector<Unlocker*> pads = ShowingUnlockers();
  const int count = std::min(static_cast<int>(pads.size()), _maxPreviewCount);
  for (int i = 0; i < count; ++i) CameraAnim(&pads[i]->GetObject(), duration);
  return static_cast<float>(count) * duration;
}

// The list is taken before OnUnlock, so front() is still the same pad afterwards, even if new pads
// have appeared. The row is read first, so the result does not depend on what the pad holds later.
const UnlockConfig* UnlockManager::CompleteFirstPad() {
  const std::vector<Unlocker*> pads = ShowingUnlockers();
  if (pads.empty()) return nullptr;
  const UnlockConfig* row = pads.front()->unlockConfig;
  OnUnlock(row->branch, row->order, row->ID, false);
  pads.front()->Hide(false);
  return row;
}

void UnlockManager::UnlockNext() { CompleteFirstPad(); }

void UnlockManager::UnlockNext10() {
  for (int i = 0; i < 10; ++i) CompleteFirstPad();
}

// Each pass lists the showing pads afresh, so rows opened by the last one are completed too. The
// loop ends when no pad shows, and relies on OnUnlock marking each row as unlocked.
void UnlockManager::UnlockAll() {
  while (CompleteFirstPad()) {
  }
}

// The target row is completed as well. Case is ignored in the ID here, while
// GetUnlockerByBranchOrderID needs an exact match. If the target never shows, the loop goes on
// until no pad is left.
void UnlockManager::UnlockToBranchOrderID(int branch, int order, const std::string& ID) {
  while (const UnlockConfig* row = CompleteFirstPad()) {
    if (row->branch == branch && row->order == order && engine::EqualsIgnoringCase(row->ID, ID)) return;
  }
}

}  // namespace Tolvane
