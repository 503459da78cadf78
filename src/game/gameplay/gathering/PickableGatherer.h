#pragma once

#include "engine/core/Routine.h"
#include "game/gameplay/gathering/GatheringTool.h"

namespace Tolvane::Brimwork::Gathering {

// Puts the best fitting tool into the player's hand at a source, swings it, and picks up what falls.
class PickableGatherer final : public engine::Component {
 public:
  static void Describe(engine::Fields<PickableGatherer>& fields);

  // False when the player owns no tool for that source.
  bool TryInstantiateTool(const GatherableSource& source);

 private:
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool HasWork() const;
  void Swing(bool swinging) const;
  void HandWaitingSourcesToTool();
  engine::Routine CollectAfterLanding(engine::Ref<GatherableSource> source);

  engine::Ref<GatheringToolDefinitionLookup> gatheringToolDefinitionLookup;
  engine::Ref<InventoryManager> _inventoryManager;
  engine::Ref<engine::Object> _playerHand;
  engine::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
  float _delayedCollectWait = 0.7f;

  // Entered, and not yet given to a tool.
  std::vector<engine::Ref<GatherableSource>> _gatherableSources;
  engine::Ref<GatheringTool> _activeGatheringTool;
};

}  // namespace Tolvane::Brimwork::Gathering
