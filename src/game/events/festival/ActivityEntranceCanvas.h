#pragma once

#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Text;
}

namespace Tolvane {

// The festival's front door in a main store: its name, the time to its start or end, and the button that leads in,
// to its pass, or the reason why it is still locked.
class ActivityEntranceCanvas final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<ActivityEntranceCanvas>& fields);

  void Open() override;
  void Close() override;
  // Closes it without giving the HUD back.
  void CloseOnly();

  void GoToActivityScene();
  void GoToActivityBPPage();
  void GoToActivityBPPageAndClose();

 private:
  void OnWake() override;
  engine::Routine Refresh();
  void ShowState() const;

  engine::Ref<ui::Text> activityName;
  engine::Ref<ui::Text> activityDesc;
  engine::Ref<ui::Text> remainText;
  // What the time is written on, which goes with it while the door is locked.
  engine::Ref<engine::Object> remainBar;
  engine::Ref<ui::Text> lockedText;
  engine::Ref<engine::Object> StartButton;
  engine::Ref<engine::Object> SoonButton;
  engine::Ref<engine::Object> ClaimButton;
  engine::Ref<engine::Object> LockedButton;
  engine::Ref<engine::Object> CloseButton;
};

}  // namespace Tolvane
