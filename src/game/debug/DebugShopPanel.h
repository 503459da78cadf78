#pragma once

#include "engine/core/Fields.h"

namespace ui {
class Button;
}

namespace Tolvane {

// A developer's list with a button for every item of the shop, each of which buys it the way the shop would: for its
// diamonds, cash, advert or store price.
class DebugShopPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<DebugShopPanel>& fields);

  void UpdateOpenButtonName();

 private:
  void OnStart() override;

  engine::Ref<ui::Button> openButton;
  engine::Ref<ui::Button> buttonTemplate;
  engine::Ref<engine::Object> panel;
};

}  // namespace Tolvane
