#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

namespace Daily {
struct RewardData;
}

// Presents what the player has just received: one item, or a handful of rewards. The HUD is hidden meanwhile.
class NewItemCanvas final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<NewItemCanvas>& fields);

  // `onClose` runs once, unless another Show replaces it first.
  void Show(ui::Sprite icon, const std::string& nameLocKey, const std::string& desLocKey,
            std::function<void()> onClose);
  // Rewards beyond the last slot are not shown.
  void Show(const std::string& titleLocKey, std::span<const Daily::RewardData> rewardData,
            std::function<void()> onClose);
  void Close() override;

 private:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  void OnWake() override;
  void Present(bool single, const std::string& titleLocKey, std::function<void()> onClose);
  engine::Routine PlayEffects(Objects effects);

  engine::Ref<ui::Text> _title;
  engine::Ref<ui::Text> _des;
  engine::Ref<ui::Image> _icon;
  engine::Ref<engine::Object> _singleRoot;
  engine::Ref<engine::Object> _groupRoot;
  engine::Ref<ui::Button> _closeBtn;
  engine::Ref<engine::Object> _vfx;
  float _vfxPlayDelatTime = 0.5f;
  Objects _groupItems;
  Objects _groupVfx;
  std::vector<engine::Ref<ui::Text>> _groupInfo;
  std::vector<engine::Ref<ui::Image>> _groupIcon;

  std::function<void()> _onClose;
};

}  // namespace Tolvane
