#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Daily {

// Five goals a day, one from each tier, counted from what the player and the staff do. Each finished goal pays skill
// coins when collected, and all five together pay a bonus once. The first day's goals are a fixed set for beginners.
// Goals are drawn anew at the first 09:00 that the popup sees.
class DailyTaskCanvas final : public PopCanvasPanelBase {
 public:
  // One row of the popup.
  struct TaskItem {
    static void Describe(engine::Fields<TaskItem>& fields);

    void Init(DailyTaskCanvas& owner);
    void Show(int slot, const DailyTaskConfig& row, int progress);
    void RefreshProgress(int slot, int progress);
    void SetCollectState(bool collected);
    void OnClickReward();

    engine::Ref<ui::Text> Text_Name;
    engine::Ref<ui::Text> Text_Progress;
    engine::Ref<ui::Text> Text_RewardAmount;
    engine::Ref<ui::Image> Img_ProgressBar;
    engine::Ref<ui::Image> Img_RewardIcon;
    engine::Ref<engine::Object> Obj_CompleteOutline;
    engine::Ref<engine::Object> Obj_CollectedMask;
    engine::Ref<ui::Button> Btn_Reward;
    engine::Ref<ui::Text> Text_BtnLabel;
    engine::Ref<engine::Object> Obj_CollectedLabel;

    DailyTaskCanvas* canvas = nullptr;
    DailyTaskConfig config;
    int slot = -1;
    bool isComplete = false;
  };

  static void Describe(engine::Fields<DailyTaskCanvas>& fields);

  // Once a store scene has loaded: today's goals, and the HUD's red point.
  void Init();
  void Open() override;
  void Close() override;
  bool PausesCameraFocus() const override { return true; }
  // Leaves the beginners' goals and draws today's afresh.
  void ResetTask();

  engine::Color TaskProgressBar_Normal;
  engine::Color TaskProgressBar_Complete;
  engine::Color TaskProgressBar_Collect;
  engine::Color TaskItemBtnState_Go;
  engine::Color TaskItemBtnState_Complete;
  int AllTaskCompleteRewardCount = 3;
  std::string AllTaskCompleteRewardKey = "Diamond";
  std::string TaskCompleteRewardKey = "SkillCoin";
  // The beginners' goal whose collection ends the beginning.
  int FirstCompleteDailyTaskIdx = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  DailyTaskData& Record() const;
  void ReadTodaysTasks();
  void ResetAllTask();
  void OnDailyTaskValueChange(int slot, int progress);
  void CheckAndSetRedPoint() const;
  void RefreshTotalDailyTaskBar();
  void RefreshCountdown();
  void GetAllDailyTaskCompleteReward();
  bool IsDone(int slot) const;

  engine::Ref<ui::Image> Img_TotalBar;
  engine::Ref<ui::Image> Img_TotalRewardIcon;
  engine::Ref<ui::Text> Text_TotalRewardAmount;
  engine::Ref<ui::Button> Btn_TotalClaim;
  engine::Ref<ui::Text> Text_TotalClaim;
  engine::Ref<ui::Text> Text_TotalCount;
  engine::Ref<ui::Text> Text_RefreshTime;
  engine::Ref<engine::Object> Obj_RefreshRoot;
  engine::Ref<ui::Button> Btn_Close;
  std::vector<TaskItem> TaskItems;

  std::vector<DailyTaskConfig> todaysTasks;
};

}  // namespace Tolvane::Daily
