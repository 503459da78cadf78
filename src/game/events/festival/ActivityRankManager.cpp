/*
 * Works out the player's standing again at a steady interval while the festival counts down. One
 * routine runs for the manager's whole life, and callers may ask for a fresh view in between.
 */
#include "game/events/festival/ActivityRankManager.h"

#include "engine/core/Fields.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/util/Debug.h"

namespace Tolvane {

void ActivityRankManager::Describe(engine::Fields<ActivityRankManager>& fields) {
  ENGINE_FIELDS(fields, updateInterval);
}
ENGINE_REGISTER(ActivityRankManager);

void ActivityRankManager::OnStart() { StartLastingRoutine(FollowStanding()); }

void ActivityRankManager::UpdateRankView() {
  try {
    // Assigned only if the computation returns, so an exception leaves the old view whole.
    cachedRankView = ActivityRankUtils::GetCurrentRankView();
  } catch (const std::exception& error) {
    Debug::LogException(error, &GetObject());
  }
}

engine::Routine ActivityRankManager::FollowStanding() {
  while (true) {
    const ActivityFsmManager* festival = ActivityFsmManager::Instance();
    // The manager is looked up each round, as it may not exist yet.
    if (festival && festival->GetCurrentState() == ActivityStates::CountDown) UpdateRankView();
    co_await engine::Seconds(updateInterval);
  }
}

}  // namespace Tolvane
