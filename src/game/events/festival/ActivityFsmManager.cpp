/*
 * Moves the festival through its states by a fixed table of triggers. On each update the clock
 * becomes an in-period or out-period trigger, and Fire makes a move if the table has a row for
 * that trigger from the current state. Every change passes through Enter, which writes the state
 * into the account's record before listeners hear of it. Resume must run first: until then Fire
 * and OnUpdate do nothing.
 */
#include "game/events/festival/ActivityFsmManager.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/ServerTimeLoader.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using States = ActivityStates;
using Events = ActivityFsmManager::Events;

ActivityModeData& Festival() { return Account().ActivityModeData; }
LevelMapperConfigDatabase& Catalogue() { return ConfigManager::LevelMapperConfigDatabase(); }

struct Transition {
  Events trigger;
  States from;
  States to;
};

// A trigger without a row for the current state is ignored. The period triggers have no row from
// CountDown or Claim, so once the player has entered, a change of the catalogue's window no longer
// moves the machine.
constexpr Transition kTransitions[] = {
    {Events::InPeriod, States::Init, States::Start},
    {Events::OutPeriod, States::Init, States::Soon},
    {Events::OutPeriod, States::Start, States::Soon},
    {Events::InPeriod, States::Soon, States::Start},
    {Events::EnterActivityScene, States::Start, States::CountDown},
    {Events::AfterEndTime, States::CountDown, States::Claim},
    {Events::Claimed, States::Claim, States::Init},
};

// A range check, so it relies on Init being the lowest state and Claim the highest.
bool IsKnown(States state) { return state >= States::Init && state <= States::Claim; }

// Only a festival store's save may ever be thrown away: a record from elsewhere could name any store.
bool IsFestivalStore(int levelID) {
  const LevelMapperConfig* store = Catalogue().GetConfigByLevelID(levelID);
  return store && store->IsActivity();
}

}  // namespace

void ActivityFsmManager::Describe(engine::Fields<ActivityFsmManager>& fields) { ENGINE_FIELDS(fields, updateInterval); }
ENGINE_REGISTER(ActivityFsmManager);

void ActivityFsmManager::OnStart() {
  PersistenceData::Instance().OnGlobalDataReplaced.Add(*this, &ActivityFsmManager::Resume);
  Resume();
}

void ActivityFsmManager::Resume() {
  RefreshWindow(true);
  const States saved = Festival().state;
  if (!IsKnown(saved)) Debug::LogError(engine::Format("The festival's saved state {0} is unknown", int(saved)));
  isRunning = true;
  // Goes through Enter even when the state is unchanged, so listeners redraw for the new record
  // and a saved Init runs its cleanup again.
  Enter(IsKnown(saved) ? saved : States::Init);
}

void ActivityFsmManager::OnUpdate() {
  if (!isRunning) return;
  FollowPeriod();
  Tick();
}

void ActivityFsmManager::EnterActivityScene() {
  FollowPeriod();
  Fire(Events::EnterActivityScene);
}

void ActivityFsmManager::FollowPeriod() {
  Fire(Catalogue().IsNowInActivityPeriod() ? Events::InPeriod : Events::OutPeriod);
}

void ActivityFsmManager::Fire(Events trigger) {
  if (!isRunning) return;
  for (const Transition& transition : kTransitions) {
    if (transition.trigger != trigger || transition.from != current) continue;
    if (trigger == Events::EnterActivityScene) {
      // The state stays Start in this case. FreezeFestival uses the same lookup without a check of
      // its own.
      if (!Catalogue().GetActivityPeroidLevelMapperConfig()) return Debug::LogError("No festival store is running");
      // Before Enter, so that CountDown is announced with its store and end time already in the
      // record.
      FreezeFestival();
    }
    Enter(transition.to);
    return;
  }
}

void ActivityFsmManager::Enter(States state) {
  current = state;
  ActivityModeData& festival = Festival();
  if (state == States::Init) {
    // -1 stands for no store entered. The store's save goes before Clear, while the record still
    // names it.
    if (festival.LastVisitStoreIndex != -1) {
      if (IsFestivalStore(festival.LastVisitStoreIndex)) {
        PersistenceData::Instance().ClearSceneSaveForActivity(festival.LastVisitStoreIndex);
      } else {
        Debug::LogError(
            engine::Format("The festival named store {0}, which is no festival", festival.LastVisitStoreIndex));
      }
    }
    festival.Clear();
  }
  // Written after Clear, so the record ends up with the new state whatever Clear resets.
  festival.state = state;
  if (state == States::Init || state == States::Start || state == States::Soon) RefreshWindow(true);
  OnStateChangedEvents.Emit(state);
}

void ActivityFsmManager::Tick() {
  switch (current) {
    case States::Init:
    case States::Start:
    case States::Soon:
      RefreshWindow(false);
      break;
    case States::CountDown:
      if (ServerTimeLoader::NowUtcDateTime() > Festival().LastEndTime) Fire(Events::AfterEndTime);
      break;
    case States::Claim:
      break;
  }
}

void ActivityFsmManager::FreezeFestival() const {
  LevelMapperConfigDatabase& catalogue = Catalogue();
  catalogue.UpdateLastEndTime();
  Festival().LastVisitStoreIndex = catalogue.GetActivityPeroidLevelMapperConfig()->levelID;
  engine::EventBus::Publish(LevelMapperConfigDatabase::ActivityStoreIDChangedPayload{});
}

void ActivityFsmManager::RefreshWindow(bool force) {
  const float now = engine::Time::Now();
  // With an interval of 1 and a last refresh at 10, a call at 11 is still skipped and the first
  // one after 11 refreshes.
  if (!force && now <= lastUpdateTime + updateInterval) return;
  Catalogue().UpdateActivityDateTime();
  lastUpdateTime = now;
}

}  // namespace Tolvane
