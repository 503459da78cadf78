#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/Brimwork.h"
#include "game/progression/unlocks/PadPricing.h"

namespace ui {
class Button;
class Canvas;
class Image;
class Rect;
class Text;
}  // namespace ui

namespace Tolvane {

// The bubble over a pad that the player cannot go on paying. It offers to finish the pad for diamonds and, where the
// pad wants goods, to cover some of what is missing for an advert. It stays unseen until the shop has been revealed.
class UseGemUnlockPanel final : public engine::Component {
 public:
  // For a pad that wants only money.
  struct Panel1 {
    static void Describe(engine::Fields<Panel1>& fields);

    engine::Ref<engine::Object> panelObject;
    engine::Ref<ui::Text> gemText;
    engine::Ref<ui::Button> gemButton;
  };

  // One thing that a pad wants: how much is missing, and how much of that an advert brings.
  struct Slot {
    static void Describe(engine::Fields<Slot>& fields);

    engine::Ref<ui::Image> pickableImage;
    engine::Ref<ui::Text> pickableImageText;
    engine::Ref<engine::Object> pickableTick;
    engine::Ref<ui::Button> searchButton;
    engine::Ref<ui::Image> adButtonPickableImage;
    engine::Ref<ui::Text> adButtonPickableImageText;
  };

  // For a pad that wants goods too.
  struct Panel2 {
    static void Describe(engine::Fields<Panel2>& fields);

    engine::Ref<engine::Object> panelObject;
    // The money, then the first two kinds of goods.
    std::array<Slot, 3> slots;
    engine::Ref<ui::Button> gemButton;
    engine::Ref<ui::Text> gemButtonText;
    engine::Ref<ui::Button> adButton;
    engine::Ref<engine::Object> adButtonGetAllText;
  };

  static void Describe(engine::Fields<UseGemUnlockPanel>& fields);

  void Open(Unlocker& unlocker);
  void Close();
  bool IsShowing() const;
  int GetNeededGem() const;

 private:
  void OnWake() override;
  void OnUpdate() override;

  PadDebt Debt() const;
  // Over the pad, but with the bubble on screen and below the top bar; its tail goes on pointing at the pad.
  void Place(engine::Vec2 overPad);
  void PopIn();
  void HideBody();
  void Refresh();
  void UpdatePickableUI();

  void OnClickPanel1GemButton() { FinishForGems("UseGemUnlockPanel1"); }
  void OnClickPanel2GemButton() { FinishForGems("UseGemUnlockPanel2"); }
  void FinishForGems(const std::string& reason);
  void OnClickPanel2ADButton();
  void OnWatchADSuccess(float duration);
  void OnClickSearchButton(const PickableDefinition& pickableDefinition) const;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<ui::Rect> panel;
  engine::Ref<engine::Object> animationParent;
  // From the pad to the bubble's tip, in the world.
  engine::Vec3 bias;
  engine::Color gemEnoughColor;
  engine::Color gemNotEnoughColor;
  // So that it does not flash up while the last coins are still flying.
  float displayDelay = 0.5f;
  Panel1 panel1;
  Panel2 panel2;

  engine::Ref<Unlocker> unlockerInstance;
  float timer = 0;
  tween::Tween popIn;
  engine::Task refreshing;
};

}  // namespace Tolvane
