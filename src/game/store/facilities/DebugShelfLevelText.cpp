#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/progression/unlocks/Unlockable.h"

namespace Tolvane {

// A developer's label that shows the saved level and look of the facility that it stands under.
class DebugShelfLevelText final : public engine::Component {
 public:
  static void Describe(engine::Fields<DebugShelfLevelText>& fields) { ENGINE_FIELDS(fields, text, unlockable); }

 private:
  void OnStart() override {
    if (!unlockable) unlockable = GetObject().GetInParents<Unlockable>();
    if (unlockable) Every(0, 1, [this] { Refresh(); });
  }

  void Refresh() {
    text->SetText(engine::Format("Level: {0}, Model: {1}", unlockable->Level(), unlockable->ModelIdx()));
  }

  engine::Ref<ui::Text> text;
  engine::Ref<Unlockable> unlockable;
};

ENGINE_REGISTER(DebugShelfLevelText);

}  // namespace Tolvane
