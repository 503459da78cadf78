/*
 * Compares the saved end of each boost with a play clock, once per frame in OnUpdate and whenever
 * a static query asks. Ends and clocks live in the account's and the stores' records, so the timer
 * itself holds only listeners, the scene's name and what it saw on the last frame. Carry,
 * movement, cleaner and staff boosts run on the account's clock, security and area managers on the
 * current store's. The daily refresh goes by server time instead and is checked before the boosts.
 */
#include "game/data/persistence/RealTimer.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/ServerTimeLoader.h"

namespace Tolvane::Misc {
namespace {

// A boost's end and the reading of the clock it runs on. At the end itself it is neither on nor over.
struct Boost {
  bool IsOn() const { return now < end; }
  // An end of 0 or less is no boost and is never up, however far the clock has run. With an end of
  // 130 the boost is on at 129.5 and up at 130.5.
  bool IsTimeUp() const { return end > 0 && now > end; }
  // Not held at 0: it turns negative once the end has passed, and is negative too when no boost is
  // set and the clock is running.
  double Remaining() const { return end - now; }

  // Refers to the field in the record itself, so that EndIfTimeUp clears the saved end although it
  // takes the Boost by value.
  double& end;
  double now;
};

StoreDataGlobal& CurrentStore() { return PersistenceData::Instance().CurrentStoreDataGlobal(); }

Boost Carry() { return {Account().CarryBufferFinishRealPlayTime, RealTimer::TotalPlayTime()}; }
Boost Movement() { return {Account().MovementBufferFinishRealPlayTime, RealTimer::TotalPlayTime()}; }
Boost Cleaner() { return {Account().CleanerBufferFinishRealPlayTime, RealTimer::TotalPlayTime()}; }
Boost Staff() { return {Account().StaffBufferFinishRealPlayTime, RealTimer::TotalPlayTime()}; }
// The end belongs to the store, so it is measured on the store's clock, just as
// AddSecurityBufferSecondsByStoreIdx sets it.
Boost Security() { return {CurrentStore().SecurityBufferFinishRealPlayTime, RealTimer::SceneTotalPlayTime()}; }

// The end is cleared first, so that a listener may start the boost again.
void EndIfTimeUp(Boost boost, engine::Signal<>& onTimeUp) {
  if (!boost.IsTimeUp()) return;
  boost.end = kNoBoost;
  onTimeUp.Emit();
}

}  // namespace

void RealTimer::Describe(engine::Fields<RealTimer>& fields) { ENGINE_FIELDS(fields, RefreshHour); }

ENGINE_REGISTER(RealTimer);

double RealTimer::TotalPlayTime() {
  // The same DebugAddSeconds goes into both clocks, so raising it by 60 brings the end of every
  // running boost 60 seconds closer.
  return Account().RealPlayTimeTotalAtStartup + static_cast<double>(Account().DebugAddSeconds);
}

double RealTimer::SceneTotalPlayTime() {
  return CurrentStore().SceneRealPlayTimeTotalAtStartup + static_cast<double>(Account().DebugAddSeconds);
}

bool RealTimer::IsCarryUpBufferOn() { return Carry().IsOn(); }
bool RealTimer::IsCarryUpBufferTimeUp() { return Carry().IsTimeUp(); }
double RealTimer::GetRemainCarryUpTime() { return Carry().Remaining(); }

bool RealTimer::IsMovementBufferOn() { return Movement().IsOn(); }
bool RealTimer::IsMovementBufferTimeUp() { return Movement().IsTimeUp(); }
double RealTimer::GetRemainMovementUpTime() { return Movement().Remaining(); }

bool RealTimer::IsCleanerBufferOn() { return Cleaner().IsOn(); }
bool RealTimer::IsCleanerBufferTimeUp() { return Cleaner().IsTimeUp(); }
double RealTimer::GetRemainCleanerUpTime() { return Cleaner().Remaining(); }

bool RealTimer::IsStaffBufferOn() { return Staff().IsOn(); }
bool RealTimer::IsStaffBufferTimeUp() { return Staff().IsTimeUp(); }
double RealTimer::GetRemainStaffUpTime() { return Staff().Remaining(); }

bool RealTimer::IsSecurityBufferOn() { return Security().IsOn(); }
bool RealTimer::IsSecurityBufferTimeUp() { return Security().IsTimeUp(); }
double RealTimer::GetRemainSecurityUpTime() { return Security().Remaining(); }

bool RealTimer::IsAreaManagerBufferOn(int storeIndex, const std::string& areaManagerID) {
  return GetRemainAreaManagerBufferTime(storeIndex, areaManagerID) > 0;
}

bool RealTimer::IsAreaManagerBufferTimeUp(int storeIndex, const std::string& areaManagerID) {
  return GetRemainAreaManagerBufferTime(storeIndex, areaManagerID) < 0;
}

double RealTimer::GetRemainAreaManagerBufferTime(int storeIndex, const std::string& areaManagerID) {
  auto& ends = PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIndex).AreaManagerBufferFinishRealPlayTimeDic;
  // A manager who was never boosted gets 0, which is neither on nor up. The contains check also
  // keeps the subscript from adding an entry to the saved map.
  return ends.contains(areaManagerID) ? ends[areaManagerID] - SceneTotalPlayTime() : 0;
}

void RealTimer::RegisterCarryUpTimeUp(const engine::Tracked& owner, Callback callback) {
  onCarryUpTimeUp.Replace(owner, std::move(callback));
}

void RealTimer::RegisterMovementUpTimeUp(const engine::Tracked& owner, Callback callback) {
  onMovementUpTimeUp.Replace(owner, std::move(callback));
}

void RealTimer::RegisterCleanerUpTimeUp(const engine::Tracked& owner, Callback callback) {
  onCleanerUpTimeUp.Replace(owner, std::move(callback));
}

void RealTimer::RegisterStaffUpTimeUp(const engine::Tracked& owner, Callback callback) {
  onStaffUpTimeUp.Replace(owner, std::move(callback));
}

void RealTimer::RegisterSecurityUpTimeUp(const engine::Tracked& owner, Callback callback) {
  onSecurityUpTimeUp.Replace(owner, std::move(callback));
}

void RealTimer::RegisterSecurityActivate(const engine::Tracked& owner, Callback callback) {
  onSecurityUpActivate.Replace(owner, std::move(callback));
}

void RealTimer::RegisterAreaManagerBufferChange(const engine::Tracked& owner, AreaManagerCallback onChange,
                                                int storeIndex, const std::string& areaManagerID) {
  onAreaManagerBufferChange.Add(owner, std::move(onChange));
  // Starting from the present state keeps the next frame from announcing a change when nothing has
  // changed. The key is the manager's id alone, without the store.
  IsAreaManagerBufferOnLastFrameDic[areaManagerID] = IsAreaManagerBufferOn(storeIndex, areaManagerID);
}

// Gives true once per refresh, so a second call right after it gives false. Days spent away bring
// one refresh, not one for each day.
bool RealTimer::IsPastRefreshTime() {
  if (ServerTimeLoader::TsInSec() <= Account().DailyRefreshTime) return false;
  const engine::DateTime today = ServerTimeLoader::NowLocalDateTime().Date();
  // Counted from today's midnight: with RefreshHour 5, a call on the 3rd at 09:00 sets the 4th at
  // 05:00. It is set before the signal, so that a listener asking again does not start a second
  // refresh.
  Account().DailyRefreshTime = today.AddHours(RefreshHour).AddDays(1).ToUnixSeconds();
  OnPassDailRefreshTime.Emit();
  return true;
}

void RealTimer::OnWake() {
  DontDestroySingleton::OnWake();
  // The timer listens to its own signal, so the collect time starts again at 0 with each refresh,
  // whoever called IsPastRefreshTime.
  OnPassDailRefreshTime.Add(*this, [] { Account().DiamondBuffCollectTime = 0; });
  engine::World::Instance().sceneLoaded.Add(*this, [this](const std::string& name) { currentSceneName = name; });
}

void RealTimer::OnUpdate() {
  // Nothing is watched before the first scene has loaded or in these two scenes. A boost that ends
  // meanwhile is announced on the first frame after them, because its end is compared with the
  // clock and not counted down.
  if (currentSceneName.empty() || currentSceneName == "Booting" || currentSceneName == "SwitchScene") return;
  // Kept for the frame, since asking IsPastRefreshTime again would no longer give true.
  _isPastDailyRefreshTime = IsPastRefreshTime();
  EndIfTimeUp(Carry(), onCarryUpTimeUp);
  EndIfTimeUp(Movement(), onMovementUpTimeUp);
  EndIfTimeUp(Cleaner(), onCleanerUpTimeUp);
  EndIfTimeUp(Staff(), onStaffUpTimeUp);
  EndIfTimeUp(Security(), onSecurityUpTimeUp);
  WatchSecurity();
  WatchAreaManagers();
}

void RealTimer::WatchSecurity() {
  const bool isOn = IsSecurityBufferOn();
  // The new state is stored before the signal goes out. The flag starts as false and follows the
  // current store, so a boost already running on the first watched frame, or in a store just
  // entered, is announced as activated.
  if (std::exchange(IsSecurityBufferOnLastFrame, isOn) == isOn) return;
  (isOn ? onSecurityUpActivate : onSecurityUpTimeUp).Emit();
}

void RealTimer::WatchAreaManagers() {
  // Listeners may hire, so the changes are gathered before any is announced.
  std::vector<std::pair<std::string, bool>> changes;
  // Covers the current store's managers only; the others keep their last noted state until their
  // store is the current one.
  for (const auto& [id, end] : CurrentStore().AreaManagerBufferFinishRealPlayTimeDic) {
    const auto watched = IsAreaManagerBufferOnLastFrameDic.find(id);
    // Managers nobody has registered for are passed over, not added.
    if (watched == IsAreaManagerBufferOnLastFrameDic.end()) continue;
    const bool isOn = SceneTotalPlayTime() < end;
    if (std::exchange(watched->second, isOn) != isOn) changes.emplace_back(id, isOn);
  }
  for (const auto& [id, isOn] : changes) onAreaManagerBufferChange.Emit(ConfigManager::CurrentStoreIndex(), id, isOn);
}

}  // namespace Tolvane::Misc
