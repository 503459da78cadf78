#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/persistence/PersistenceData.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Image;
class ScreenParticles;
class Text;
}  // namespace ui

namespace Tolvane::Daily {

class MounthRewardItem;
struct RewardData;
class WeekRewardItem;

// One claim a calendar day. The week strip pays the next of its seven days and starts again after any day missed; the
// month counter counts claims towards its gift boxes. An advert doubles a claim. Only a claim closes it.
class DailyLoginCanvas final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<DailyLoginCanvas>& fields);

  // Shows it when the last claim was on an earlier day. The very first visit only notes the day.
  bool CheckShow();
  // Shows it as if the last claim had been yesterday.
  void DebugShow();
  void Show();
  void Close() override;
  bool PausesCameraFocus() const override { return true; }
  bool ClosesOnBackKey() const override { return false; }

  const engine::Object& ClaimButton(bool isDouble) const;
  // What the gift box holds that a claim won and its card has not yet paid; nothing when none is owed.
  std::span<const RewardData> OwedGiftBox() const;

  int MaxMonthLoginDay = 30;
  float LoginAnimationWaitTime = 1;
  BranchOrderID UnlockBranchOrderID;
  bool IsPreview = false;

 private:
  void Validate() const override;
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void PrepareShownValues();
  void LayOutCells();
  void OnClickSingle();
  void OnClickDouble();
  void Claim(bool isDouble);
  void PlayClaimEffect(bool isDouble);
  engine::Routine ClaimRoutine(bool isDouble);
  void ShowMilestone();
  void ShowOwedMilestone();
  // Pays the gift box whose card is open, if that is still to do.
  void PayMilestone();
  void HidePreviews();

  engine::Ref<ui::Text> Text_RefreshTime;
  engine::Ref<ui::Text> Text_MonthDays;
  engine::Ref<ui::Image> Img_MonthBar;
  engine::Ref<engine::Object> Obj_MonthDaysRoot;
  engine::Ref<ui::Button> Btn_Single;
  engine::Ref<ui::Button> Btn_Double;
  engine::Ref<engine::Object> Obj_ClickMask;
  engine::Ref<engine::Object> Obj_TutorialMask;
  engine::Ref<ui::Text> Text_TutorialMoney;
  engine::Ref<ui::Image> Img_TutorialMoney;
  std::vector<engine::Ref<MounthRewardItem>> MounthRewardItems;
  std::vector<engine::Ref<WeekRewardItem>> WeekRewardItems;
  engine::Ref<ui::ScreenParticles> ClaimEffect;
  std::string StartSoundName;
  std::string FlyingSoundName;
  std::string EndSoundName;
  float delayFlyingSeconds = 0.4f;

  int shownMonth = 0;
  int shownWeek = 0;
  bool isClaiming = false;
  bool isWatchingAdvert = false;
  engine::Ref<MounthRewardItem> owedMilestone;
};

}  // namespace Tolvane::Daily
