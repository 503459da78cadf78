/*
 * Turns authored damage steps into running totals and works out which items a hit releases between
 * two damage totals. Initialize has to run before anything is counted, and GatherableDefinition
 * sees to that in OnLoaded.
 */
#include "game/gameplay/gathering/GatherableDefinition.h"

#include "engine/core/Fields.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Gathering {

void HitPointThreshold::Threshold::Describe(engine::Fields<Threshold>& fields) {
  ENGINE_FIELDS(fields, HitPoint, PickableSpawnCount);
}

void HitPointThreshold::Describe(engine::Fields<HitPointThreshold>& fields) { ENGINE_FIELDS(fields, _value); }

// Steps of 3, 2 and 5 become thresholds at 3, 5 and 10, with 10 as the total. _value stays as
// authored, so running this again gives the same result.
void HitPointThreshold::Initialize() {
  _totalHitPoint = 0;
  _calculatedValue = _value;
  for (Threshold& threshold : _calculatedValue) threshold.HitPoint = _totalHitPoint += threshold.HitPoint;
}

int HitPointThreshold::GetOutputCount(int from, int to) const {
  int count = 0;
  for (const auto& [hitPoint, items] : _calculatedValue) {
    // Leaving out `from` and including `to` pays each threshold once over a run of hits: 0 to 3
    // pays the one at 3, and 3 to 5 does not pay it again.
    if (from < hitPoint && hitPoint <= to) count += items;
  }
  return count;
}

void GatherableDefinition::Describe(engine::Fields<GatherableDefinition>& fields) {
  ENGINE_FIELDS(fields, HitPoints, GatheringOutputPickablePool, DisappearingDuration, ReappearDuration, IdleDuration,
                UseFeedbacks, PickableSpawnedFeedback, TakeHitFeedback);
}

std::optional<GatherableReward> GatherableDefinition::Gather(int currentHitPoint, int newHitPoint) const {
  const int amount = HitPoints.GetOutputCount(currentHitPoint, newHitPoint);
  if (amount == 0) return std::nullopt;
  return GatherableReward{GatheringOutputPickablePool, amount};
}

}  // namespace Tolvane::Brimwork::Gathering
