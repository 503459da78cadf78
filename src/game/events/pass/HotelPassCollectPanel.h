#pragma once

#include "game/util/Singleton.h"

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Pass {

// The reminder at the start of a session of the last pass reward that waits, with a way into the pass.
class HotelPassCollectPanel final : public Pendrel::Util::DestroyableSingleton<HotelPassCollectPanel> {
 public:
  static void Describe(engine::Fields<HotelPassCollectPanel>& fields);

  void Init();
  bool CheckAndShow();
  // Neither the reminder nor the pass that it leads to is open.
  bool IsStorePassDone() const;
  void JumpToStorePass();
  void Close();
  bool IsOpen() const { return isOpen; }

 private:
  void OnStart() override;

  engine::Ref<ui::Group> Group;
  engine::Ref<engine::Object> Window;
  engine::Ref<ui::Text> Text_Title;
  engine::Ref<ui::Image> Img_Reward;
  engine::Ref<ui::Text> Text_RewardCount;
  engine::Ref<ui::Button> Btn_Jump;
  engine::Ref<ui::Button> Btn_Close;
  bool isOpen = false;
  bool isBound = false;
};

}  // namespace Tolvane::Pass
