/*
 * Sends thieves into the store on a timer and takes them back for reuse. OnStart either starts the
 * timer or waits for the unlock condition, and each tick runs Assign, which may decline. A thief
 * moves from the pool to the active list when he is sent out, and DestroySelf moves him back. The
 * stealing queries look only at the active list.
 */
#include "game/store/thieves/ThiefAssigner.h"

#include "engine/core/Fields.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/StandingPoint.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/Thief.h"

namespace Tolvane::Brimwork::Workers {
namespace {

constexpr float kDoorReach = 2;

}  // namespace

void ThiefAssigner::Describe(engine::Fields<ThiefAssigner>& fields) {
  ENGINE_FIELDS(fields, thiefTemplate, spanwPoint, exitPoint, maxThiefNum, preferedStealPosArray);
}

ENGINE_REGISTER(ThiefAssigner);

// Without a patrol house nothing is started or watched, so this component stays idle. Both
// positions are set before the timer can start, because Assign uses them.
void ThiefAssigner::OnStart() {
  const InstanceManager& store = *InstanceManager::Instance();
  if (!store.patrolHouse) return;
  // One value serves for both, so the first attempt waits a full interval: with 110, attempts are
  // due at 110, 220 and so on.
  FirstSpawnTime = SpawnInterval = GlobalSetting("ThiefSpawnInterval", SpawnInterval);
  spawnPos = WalkableNear(spanwPoint->Position(), kDoorReach);
  exitPos = WalkableNear(exitPoint->Position(), kDoorReach);
  if (StaffManager::Instance().patrolAndThiefShowCondition.Holds()) return StartSpawning();
  conditionWatch = store.unlockManager->OnUnlockUpdateAfter.Add(*this, &ThiefAssigner::CheckCondition);
}

void ThiefAssigner::CheckCondition() {
  const auto& condition = StaffManager::Instance().patrolAndThiefShowCondition;
  if (!condition.IsUnlocked()) return;
  // Cancelled first, so that later unlock updates cannot start a second timer beside this one.
  conditionWatch.Cancel();
  StartSpawning();
  if (condition.spawnThiefImmediately) Assign();
}

void ThiefAssigner::StartSpawning() {
  Every(FirstSpawnTime, SpawnInterval, [this] { Assign(); });
}

bool ThiefAssigner::HasAnyActiveUnlockable() {
  const InstanceManager& store = *InstanceManager::Instance();
  // Shelves are a must, and either a counter or a couch has to go with them: two shelves alone
  // give false.
  return !(store.activeCounters.empty() && store.activeCouches.empty()) && !store.activeShelves.empty();
}

void ThiefAssigner::Assign() {
  if (!InstanceManager::Instance()->patrolHouse || !HasAnyActiveUnlockable()) return;
  // An attempt that is turned down is not made up for; the next tick simply tries again.
  if (std::ssize(_activeThieves) >= maxThiefNum) return;
  Thief& thief = TakeFromPool();
  engine::Object& object = thief.GetObject();
  object.SetPosition(spawnPos);
  object.SetRotation({});
  object.SetActive(true);
  // Numbered by the thieves already out, so the first is "Thief 0", and a number comes back once
  // he has returned.
  object.SetName("Thief " + std::to_string(_activeThieves.size()));
  thief.Initialize(*this, exitPos);
  // He is listed only after Initialize, which therefore must not hand him back: he would end up in
  // both lists.
  _activeThieves.emplace_back(thief);
}

Thief& ThiefAssigner::TakeFromPool() {
  if (_deactiveThieves.empty()) return thiefTemplate.Instantiate(spawnPos, {}).Require<Thief>();
  // The reference is to the thief himself and not to the list entry, so it outlives the erase.
  Thief& thief = *_deactiveThieves.front();
  _deactiveThieves.erase(_deactiveThieves.begin());
  return thief;
}

// Meant once per outing; a second call would put the same thief into the pool twice.
void ThiefAssigner::DestroySelf(Thief& thief) {
  std::erase(_activeThieves, &thief);
  _deactiveThieves.emplace_back(thief);
  thief.GetObject().SetActive(false);
}

const Thief* ThiefAssigner::FirstStealing() const {
  const auto found = std::ranges::find_if(
      _activeThieves, [](const Thief* thief) { return thief->CurrentState() == Thief::ThiefState::Stealing; });
  return found == _activeThieves.end() ? nullptr : found->Get();
}

engine::Vec3 ThiefAssigner::GetThiefStealingPos() const {
  const Thief* thief = FirstStealing();
  // Zero can also be a real place, so HasThiefStealing is what tells the two apart.
  return thief ? thief->GetObject().Position() : engine::Vec3(0);
}

float ThiefAssigner::GetThiefStealingProgress() const {
  const Thief* thief = FirstStealing();
  return thief ? thief->GetStealingProgress() : 0;
}

}  // namespace Tolvane::Brimwork::Workers
