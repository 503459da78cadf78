#pragma once

#include "engine/core/ActionList.h"
#include "game/gameplay/gathering/GatheringTool.h"

namespace Tolvane::Brimwork::Economy {
class FloatingTextResourceAnimator;
}

namespace Tolvane::Brimwork::Interactables {

// Sells one tool, once.
class GatheringToolSeller final : public engine::Component {
 public:
  static void Describe(engine::Fields<GatheringToolSeller>& fields);

  void Buy();

 private:
  void OnStart() override;
  bool IsOwned() const { return _toolList->Contains(_gatheringToolDefinition->DatabaseIndex); }

  engine::Ref<Data::IntVariable> _money;
  engine::Ref<Economy::FloatingTextResourceAnimator> _floatingTextResourceAnimator;
  engine::Ref<Data::UniqueIntListVariable> _toolList;
  engine::Ref<Gathering::GatheringToolDefinition> _gatheringToolDefinition;
  int _price = 0;
  // Also runs at the start when the tool was bought earlier.
  engine::ActionList _buyCompleted;
};

}  // namespace Tolvane::Brimwork::Interactables
