#pragma once

#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane {

class ActivityClaimPanel;
class ActivityRankUI;

// The festival's popup: its leaderboard, and at the festival's end the one button that collects every prize that
// waits, after which the festival's data is thrown away.
class ActivityHotelPassCanvas final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<ActivityHotelPassCanvas>& fields);

  void Init();
  void Open() override;
  void Close() override;
  void ShowPass();
  void ShowPassFromActivityEntrance();
  void ShowRank();
  void ClickPass();
  void ClickRank();
  // Only once the festival is over; the whole claim reaches the disk in one save.
  void CollectAllReward();
  void UpdateRemainText();

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void ReportClaim(int rank) const;

  engine::Ref<ui::Text> Text_ActivityTitle;
  engine::Ref<ui::Text> Text_ActivityTime;
  engine::Ref<ui::Button> Btn_CloseAll;
  engine::Ref<ui::Button> Btn_Pass;
  engine::Ref<ui::Button> Btn_Rank;
  engine::Ref<engine::Object> Obj_Pass;
  engine::Ref<engine::Object> Obj_Rank;
  engine::Ref<engine::Object> Obj_PassSelected;
  engine::Ref<engine::Object> Obj_RankSelected;
  engine::Ref<ui::Button> Btn_CollectAllReward;
  engine::Ref<engine::Object> ActivityInfoBar;
  engine::Ref<engine::Object> Obj_PassInteractBlock;
  engine::Ref<ActivityRankUI> ActivityRankUI;
  engine::Ref<ActivityClaimPanel> claimPanel;

  bool isOpenFromActivityEntrance = false;
  bool isChangedToClaim = false;
  bool isInited = false;
};

}  // namespace Tolvane
