/*
 * Indexes the catalogue of stores by level id and by order within each mode, and answers questions
 * about the festival window. The lookups read only the indexes, so Init must run after the rows
 * are loaded and before the first query. UpdateActivityDateTime takes a window from the schedule,
 * and UpdateLastEndTime copies it into the save. The account's time spans then come from the saved
 * window once a festival has been entered, and from the scheduled one until then.
 */
#include "game/data/config/LevelMapperConfigDatabase.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/DebuggerOpen.h"
#include "game/services/ServerTimeLoader.h"
#include "game/util/Lookup.h"

namespace Tolvane {
namespace {

engine::DateTime Now() { return ServerTimeLoader::NowUtcDateTime(); }
ActivityModeData& Festival() { return Account().ActivityModeData; }
// A negative index means no festival has been entered; store 0 counts as a visit.
bool HasEnteredFestival() { return Festival().LastVisitStoreIndex >= 0; }

}  // namespace

void LevelMapperConfigDatabase::LevelMapperConfig::Describe(engine::Fields<LevelMapperConfig>& fields) {
  ENGINE_FIELDS(fields, orderID, levelID, levelMode, durationHours, SceneAddresses);
}

const std::string& LevelMapperConfig::GetCurrentSceneAddress() const {
  // The tier is used directly as an index, so tier 2 needs at least three addresses in the row;
  // with fewer, at() throws.
  return SceneAddresses.at(GlobalConfigManager::Instance()->ApplyConfigIdx());
}

void LevelMapperConfigDatabase::Describe(engine::Fields<LevelMapperConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, configs);
}

void LevelMapperConfigDatabase::Init() {
  // The indexes point into configs, so any change that moves its rows leaves them dangling until
  // Init runs again. Clearing first drops the pointers of an earlier run.
  for (Index* index : {&levelIDToConfig, &mainOrderIDToConfigs, &activityOrderIDToConfigs}) index->clear();
  for (const LevelMapperConfig& row : configs) {
    // When two rows share a level id, the later one wins; the same holds for an order within one
    // mode.
    levelIDToConfig[row.levelID] = &row;
    (row.IsActivity() ? activityOrderIDToConfigs : mainOrderIDToConfigs)[row.orderID] = &row;
  }
}

const LevelMapperConfigDatabase::Index& LevelMapperConfigDatabase::OrdersOf(LevelMode levelMode) const {
  return levelMode == LevelMode::Activity ? activityOrderIDToConfigs : mainOrderIDToConfigs;
}

const LevelMapperConfig* LevelMapperConfigDatabase::GetConfigByLevelID(int levelID) const {
  return ValueOr(levelIDToConfig, levelID);
}

const LevelMapperConfig& LevelMapperConfigDatabase::GetLevelMapperConfig(int levelID) const {
  if (const LevelMapperConfig* row = GetConfigByLevelID(levelID)) return *row;
  throw engine::KeyNotFound(engine::Format("The catalogue has no store {0}", levelID));
}

bool LevelMapperConfigDatabase::IsMainStore(int levelID) const {
  const LevelMapperConfig* row = GetConfigByLevelID(levelID);
  return row && !row->IsActivity();
}

const LevelMapperConfig& LevelMapperConfigDatabase::GetConfigByOrderID(LevelMode levelMode, int orderID) const {
  const Index& orders = OrdersOf(levelMode);
  const int last = orders.empty() ? -1 : orders.rbegin()->first;
  // Festival orders repeat from 0: with a last order of 3, order 5 becomes 5 % 4 = 1. An empty
  // index leaves last at -1 and skips the division, which would be by zero. Main orders are not
  // wrapped, and a gap in either mode still throws below.
  if (levelMode == LevelMode::Activity && last >= 0) orderID %= last + 1;
  if (const LevelMapperConfig* row = ValueOr(orders, orderID)) return *row;
  throw engine::KeyNotFound(
      engine::Format("The catalogue has no {0} store at order {1}", engine::EnumName(levelMode), orderID));
}

int LevelMapperConfigDatabase::GetLevelIDByOrderID(LevelMode levelMode, int orderID) const {
  return GetConfigByOrderID(levelMode, orderID).levelID;
}

const LevelMapperConfig* LevelMapperConfigDatabase::GetNextLevelMapperConfig(int levelID) const {
  const LevelMapperConfig* row = GetConfigByLevelID(levelID);
  // Null means only that the level id is unknown. After the last main store this throws, so ask
  // IsReachMaxOrder first; after the last festival store it wraps to order 0.
  return row ? &GetConfigByOrderID(row->levelMode, row->orderID + 1) : nullptr;
}

const LevelMapperConfig* LevelMapperConfigDatabase::GetPreviousLevelMapperConfig(int levelID) const {
  const LevelMapperConfig* row = GetConfigByLevelID(levelID);
  // Nothing wraps downwards, because -1 % 4 is -1 in C++. The first store of either mode therefore
  // throws here, and IsReachMinOrder should be asked first.
  return row ? &GetConfigByOrderID(row->levelMode, row->orderID - 1) : nullptr;
}

bool LevelMapperConfigDatabase::IsReachMaxOrder(LevelMode levelMode, int orderID) const {
  const Index& orders = OrdersOf(levelMode);
  // A mode without stores counts as being at its end, and likewise at its start in
  // IsReachMinOrder, so callers do not step into an empty index.
  return orders.empty() || orderID >= orders.rbegin()->first;
}

bool LevelMapperConfigDatabase::IsReachMinOrder(LevelMode levelMode, int orderID) const {
  const Index& orders = OrdersOf(levelMode);
  return orders.empty() || orderID <= orders.begin()->first;
}

std::string LevelMapperConfigDatabase::GetSceneAddressByLevelID(int levelID) const {
  const LevelMapperConfig* row = GetConfigByLevelID(levelID);
  return row ? row->GetCurrentSceneAddress() : "";
}

void LevelMapperConfigDatabase::UpdateActivityDateTime() {
  const auto window = GlobalConfigManager::Instance()->activityPeriodConfig.GetActivityConfig();
  _activityStartDateTime = window.StartTime;
  _activityEndDateTime = window.EndTime;
  _activityCurrentStoreIdx = window.StoreIdx;
  // Published after all three fields are set, so a handler that asks for the window gets the new
  // one.
  engine::EventBus::Publish(ActivityStoreIDChangedPayload{});
}

void LevelMapperConfigDatabase::UpdateLastEndTime() const {
  Festival().LastStartTime = _activityStartDateTime;
  Festival().LastEndTime = _activityEndDateTime;
}

const LevelMapperConfig* LevelMapperConfigDatabase::GetActivityPeroidLevelMapperConfig() const {
  return GetConfigByLevelID(_activityCurrentStoreIdx);
}

bool LevelMapperConfigDatabase::IsNowInActivityPeriod() const {
  using Status = DebuggerOpen::ActivityDebugStatusEnum;
  const Status status = DebuggerOpen::Switches().ActivityDebugStatus;
  // Any debug status but Normal overrides the clock: Running means open, and the rest mean closed.
  if (status != Status::Normal) return status == Status::Running;
  return _activityStartDateTime < Now() && Now() < _activityEndDateTime;
}

engine::TimeSpan LevelMapperConfigDatabase::ActivityRemainTime() {
  // Once the end has passed, the call moves on to the schedule's window and returns zero this one
  // time; the next call measures the new window. At the exact end it returns zero without moving
  // on.
  if (Now() <= _activityEndDateTime) return _activityEndDateTime - Now();
  UpdateActivityDateTime();
  return {};
}

// Turns negative once the window has started.
engine::TimeSpan LevelMapperConfigDatabase::GetStartRemainSpan() const { return _activityStartDateTime - Now(); }

const LevelMapperConfig* LevelMapperConfigDatabase::GetCurrentActivityLevelMapperConfig() const {
  return GetConfigByLevelID(HasEnteredFestival() ? Festival().LastVisitStoreIndex : _activityCurrentStoreIdx);
}

int LevelMapperConfigDatabase::GetCurrentActivityLevelID() const {
  const LevelMapperConfig* row = GetCurrentActivityLevelMapperConfig();
  // Also -1 when the chosen store id has no row in the catalogue.
  return row ? row->levelID : -1;
}

engine::DateTime LevelMapperConfigDatabase::AccountStart() const {
  // The saved start stays in use after the schedule has moved on, so an account's progress is
  // still measured against the festival it entered.
  return HasEnteredFestival() ? Festival().LastStartTime : _activityStartDateTime;
}

engine::DateTime LevelMapperConfigDatabase::AccountEnd() const {
  return HasEnteredFestival() ? Festival().LastEndTime : _activityEndDateTime;
}

engine::TimeSpan LevelMapperConfigDatabase::MaxActivitySpan() const { return AccountEnd() - AccountStart(); }

engine::TimeSpan LevelMapperConfigDatabase::GetPassedSpan() const {
  // Held between zero and the full span: in a window of 48 hours, 50 hours after the start gives
  // 48, and 2 hours before it gives 0. The outer max comes last, so the result is never negative.
  return std::max(std::min(Now() - AccountStart(), MaxActivitySpan()), engine::TimeSpan());
}

// Not clamped, unlike GetPassedSpan: it is negative after the end.
engine::TimeSpan LevelMapperConfigDatabase::GetEndRemainSpan() const { return AccountEnd() - Now(); }

}  // namespace Tolvane
