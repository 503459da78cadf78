#pragma once

#include "engine/core/Component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

class OfflineRewardPanel;

// Asks before a rebirth and shows its reward. The button that says yes belongs to ChoseSceneCanvas.
class RebirthPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<RebirthPanel>& fields);

  void Show(int store, OfflineRewardPanel& offlineRewardPanel);
  void OnCloseClick();

 private:
  void OnWake() override;

  engine::Ref<ui::Button> btnLater;
  engine::Ref<ui::Button> btnClose;
  engine::Ref<ui::Text> txtRewardMoney;
  engine::Ref<ui::Image> imgBigImage;
  engine::Ref<ui::Image> imgSmallImage;

  int storeIdx = 0;
  engine::Ref<OfflineRewardPanel> _offlineRewardPanel;
};

}  // namespace Tolvane
