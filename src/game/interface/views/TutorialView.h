#pragma once

#include "engine/ui/View.h"
#include "game/interface/views/Payloads.h"

namespace ui {
class Text;
}

namespace Tolvane::Plyview {

// A line of advice that stays until it is taken down.
class TutorialView final : public ui::View {
 public:
  static void Describe(engine::Fields<TutorialView>& fields);

 private:
  void OnWake() override;
  void OnTutorialRequest(const TutorialPayload& payload);

  engine::Ref<ui::Text> info;
};

}  // namespace Tolvane::Plyview
