/*
 * Leads a source from the trigger to the inventory. Entering puts it on a waiting list; OnUpdate
 * makes a tool if there is none and hands the waiting sources to it. The tool then does the
 * hitting, and each batch of thrown items starts a routine that collects them after a delay.
 * Leaving the last source destroys the tool.
 */
#include "game/gameplay/gathering/PickableGatherer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork::Gathering {

void PickableGatherer::Describe(engine::Fields<PickableGatherer>& fields) {
  ENGINE_FIELDS(fields, gatheringToolDefinitionLookup, _inventoryManager, _playerHand, _humanoidAnimationManager,
                _delayedCollectWait);
}
ENGINE_REGISTER(PickableGatherer);

void PickableGatherer::OnTriggerEnter(engine::Collider& other) {
  if (auto* source = other.GetObject().Get<GatherableSource>()) _gatherableSources.emplace_back(source);
}

void PickableGatherer::OnTriggerExit(engine::Collider& other) {
  auto* source = other.GetObject().Get<GatherableSource>();
  if (!source) return;
  // The source may still be waiting or already be with the tool, so both places are cleared.
  std::erase(_gatherableSources, source);
  if (!_activeGatheringTool) return;

  _activeGatheringTool->RemoveGatherable(*source);
  source->GatheredPickableInstantiated.Remove(*this);
  if (_activeGatheringTool->HasInteractableGatherable()) return;
  // Swing has to come before the pointer is cleared, since it switches off the active tool. With
  // the pointer null, the next source gets a tool chosen afresh.
  Swing(false);
  std::exchange(_activeGatheringTool, nullptr)->GetObject().Destroy();
}

void PickableGatherer::OnUpdate() {
  if (!_inventoryManager->IsInteractable()) return Swing(false);
  // When no owned tool fits, the sources stay on the waiting list and the search runs again at the
  // next update, so a tool gained meanwhile is found.
  if (!_activeGatheringTool && (_gatherableSources.empty() || !TryInstantiateTool(*_gatherableSources.front()))) return;
  Swing(HasWork());
  HandWaitingSourcesToTool();
}

bool PickableGatherer::TryInstantiateTool(const GatherableSource& source) {
  const GatheringToolDefinition* best = nullptr;
  for (const GatheringToolDefinition* tool : gatheringToolDefinitionLookup->AvailableObjects()) {
    // The strict comparison keeps the earlier of two tools of equal tier.
    if (tool->CanGather(*source.GatherableDefinition) && (!best || tool->_tier > best->_tier)) best = tool;
  }
  if (best) _activeGatheringTool = best->_gatheringToolTemplate.Instantiate(_playerHand).Require<GatheringTool>();
  return best != nullptr;
}

bool PickableGatherer::HasWork() const {
  // An empty list counts as no work, so a new tool is switched off in its first update and starts
  // in the next, once it has its sources.
  return !std::ranges::all_of(_activeGatheringTool->GatherableSources,
                              [](const auto& source) { return source->Depleted; });
}

void PickableGatherer::Swing(bool swinging) const {
  if (_activeGatheringTool) _activeGatheringTool->SetEnabled(swinging);
  if (!swinging) return _humanoidAnimationManager->StopInteraction();
  const GatheringToolDefinition& tool = _activeGatheringTool->Definition();
  // The second argument is swings per second: an interval of 0.5 gives 2, which keeps the
  // animation in step with the hits.
  _humanoidAnimationManager->PlayInteraction(tool.gatheringToolType->InteractionAnimationId(), 1 / tool._useInterval);
}

void PickableGatherer::HandWaitingSourcesToTool() {
  for (; !_gatherableSources.empty(); _gatherableSources.pop_back()) {
    const engine::Ref<GatherableSource> source = _gatherableSources.back();
    _activeGatheringTool->AddGatherable(*source);
    source->GatheredPickableInstantiated.Add(*this, [this, source] { StartRoutine(CollectAfterLanding(source)); });
  }
}

engine::Routine PickableGatherer::CollectAfterLanding(engine::Ref<GatherableSource> source) {
  // Items thrown during the wait join the same list, so the first routine takes them too and a
  // later one may find nothing.
  co_await engine::Seconds(_delayedCollectWait);
  // The source may have been destroyed during the wait.
  if (!source) co_return;
  for (const auto& item : source->TakeGathered()) _inventoryManager->AddPickable(*item);
}

}  // namespace Tolvane::Brimwork::Gathering
