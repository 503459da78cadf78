/*
 * Matches tools to the sources they can work on, and deals the tool's damage to every listed
 * source once per interval. Whoever holds the tool fills the list and switches the component on
 * and off.
 */
#include "game/gameplay/gathering/GatheringTool.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Tolvane::Brimwork::Gathering {

void GatheringToolType::Describe(engine::Fields<GatheringToolType>& fields) {
  ENGINE_FIELDS(fields, TypeName, _interactionAnimationId);
}

void GatheringToolDefinition::Describe(engine::Fields<GatheringToolDefinition>& fields) {
  ENGINE_FIELDS(fields, gatheringToolType, _toolSprite, _gatheringToolTemplate, _tier, _baseDamage, _useInterval,
                _gatherables);
}

bool GatheringToolDefinition::CanGather(const GatherableDefinition& gatherable) const {
  return std::ranges::any_of(_gatherables, [&](const auto& known) { return known == &gatherable; });
}

void GatheringTool::Describe(engine::Fields<GatheringTool>& fields) { ENGINE_FIELDS(fields, _gatheringToolDefinition); }
ENGINE_REGISTER(GatheringTool);

void GatheringTool::RemoveGatherable(const GatherableSource& source) {
  // Takes out one entry at most, and does nothing for a source that is not listed.
  const auto first = std::ranges::find(GatherableSources, &source, &engine::Ref<GatherableSource>::Get);
  if (first != GatherableSources.end()) GatherableSources.erase(first);
}

void GatheringTool::OnUpdate() {
  _timer += engine::Time::Delta();
  if (_timer < Definition()._useInterval) return;
  // Subtracting keeps the overshoot: with an interval of 1, a timer of 1.05 starts the next round
  // at 0.05. A long frame still gives one hit, and the rest follows in later updates.
  _timer -= Definition()._useInterval;
  // Runs over a copy, so that a hit which leads to a change in GatherableSources does not upset
  // the loop.
  for (const auto& source : std::vector(GatherableSources)) source->TakeHit(Definition()._baseDamage);
}

}  // namespace Tolvane::Brimwork::Gathering
