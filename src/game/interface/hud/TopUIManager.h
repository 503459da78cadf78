#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane::TopUI {

// Reveals the HUD's icons one by one as the player's progress reaches them, for good.
class TopUIManager final : public engine::Component {
 public:
  using BranchOrderID = Tolvane::BranchOrderID;

  // The icon is authored active. Its object's name is what the save remembers.
  struct UIIconData {
    static void Describe(engine::Fields<UIIconData>& fields);

    BranchOrderID UnlockData;
    engine::Ref<engine::Object> Icon;
  };

  static void Describe(engine::Fields<TopUIManager>& fields);

 private:
  void OnWake() override;
  void OnStart() override;
  engine::Routine Watch();
  void RevealIcons();
  void ShowGroupsThatHoldSomething() const;

  std::vector<engine::Ref<engine::Object>> parentTransforms;
  // Those still waiting.
  std::vector<UIIconData> _uiIconDatas;
  engine::Ref<engine::Object> _activityRebirthButton;
};

}  // namespace Tolvane::TopUI
