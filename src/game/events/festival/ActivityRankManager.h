#pragma once

#include <optional>

#include "game/events/festival/ActivityRankUtils.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Keeps the player's festival standing at hand for the HUD, the reports and the rank page. It follows the standing
// while the festival counts down, and keeps the last one otherwise.
class ActivityRankManager final : public Ovra::Util::DontDestroySingleton<ActivityRankManager> {
 public:
  static void Describe(engine::Fields<ActivityRankManager>& fields);

  // Now, in any state. A failure is logged and keeps the view before.
  void UpdateRankView();
  // Replaced whole, never changed in place; empty until the first computation.
  const std::optional<ActivityRankUtils::RankView>& CachedRankView() const { return cachedRankView; }

  float updateInterval = 5;  // game seconds

 private:
  void OnStart() override;
  engine::Routine FollowStanding();

  std::optional<ActivityRankUtils::RankView> cachedRankView;
};

}  // namespace Tolvane
