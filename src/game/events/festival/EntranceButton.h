#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/events/ActivityModeData.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// The festival's button on a main store's HUD. It tells whether the festival is locked, coming, running (with the
// time left) or waiting for its prizes, points at itself until the player first taps it, and opens the entrance
// popup, or the festival's pass once the festival is over. It hides itself in a festival store.
class EntranceButton final : public engine::Component {
 public:
  struct Background {
    static void Describe(engine::Fields<Background>& fields);

    int storeIdx = 0;
    ui::Sprite sprite;
  };

  static void Describe(engine::Fields<EntranceButton>& fields);

  // The festival opens to a player who has bought one unlock row, in a store at or before the current one.
  bool IsUnlocked() const;
  bool IsUnlockStoreEqualCurrentStore() const;
  void OnClick();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ApplyState(ActivityStates state);
  void ShowLocked();
  void RefreshPicture();
  void ShowHand(bool isShown);
  engine::Routine CountDown();

  engine::Ref<ui::Text> bottomText;
  engine::Ref<engine::Object> redPoint;
  engine::Ref<engine::Object> status;
  engine::Ref<engine::Object> claimStatus;
  engine::Ref<ui::Text> claimText;
  engine::Ref<engine::Object> lockedImage;
  engine::Ref<ui::Image> acitvityImage;
  std::vector<Background> storeIdxToBackground;
  // A tutorial hand that taps the button.
  engine::Ref<engine::Object> _dynamicHand;
  engine::Vec3 _handChildScale{1};
  engine::Vec3 _hand1ChildScale{1};

  int unlockedStoreIdx = 1;
  int unlockedBranchId = 1;
  int unlockedOrderId = 40;
  std::string unlockedId = "Shelf_Gummy_1";

  bool isInMainStore = false;
  engine::Task countdown;
};

}  // namespace Tolvane
