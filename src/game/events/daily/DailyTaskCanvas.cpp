/*
 * Shows the day's tasks as rows with progress and rewards, plus one reward for finishing them all.
 * The account's record holds progress and collected marks by slot, and todaysTasks holds the
 * matching requirements; ReadTodaysTasks must run whenever the choice of tasks changes. Init
 * subscribes to progress changes, which then reach the rows, the HUD's red point and the total
 * bar. Rows and bar are redrawn only while the panel is open, and Open rebuilds them; the red
 * point is kept up to date even when it is closed. The tutorial's tasks stay until the first
 * reward is collected, and daily refreshing begins after that.
 */
#include "game/events/daily/DailyTaskCanvas.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Daily {
namespace {

const DailyTaskConfigDataBase& Tasks() { return ConfigManager::DailyTaskConfigDB(); }

// Gives an empty sprite when no store stands.
ui::Sprite RewardIcon(const std::string& id) {
  const InstanceManager* store = InstanceManager::Instance();
  return store ? store->RewardIconSo->GetIconById(id) : ui::Sprite{};
}

void SetAddButtons(bool enable) {
  if (UIManager* hud = UIManager::Instance()) hud->SetAddButton(enable);
}

// Uses the total hours, so a wait of a day or more is not cut: 1 day, 2 hours, 3 minutes and 4
// seconds reads 26:03:04.
std::string ClockText(engine::TimeSpan left) {
  return engine::Format("{0:00}:{1:00}:{2:00}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

}  // namespace

void DailyTaskCanvas::TaskItem::Describe(engine::Fields<TaskItem>& fields) {
  ENGINE_FIELDS(fields, Text_Name, Text_Progress, Text_RewardAmount, Img_ProgressBar, Img_RewardIcon,
                Obj_CompleteOutline, Obj_CollectedMask, Btn_Reward, Text_BtnLabel, Obj_CollectedLabel);
}

void DailyTaskCanvas::Describe(engine::Fields<DailyTaskCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, TaskProgressBar_Normal, TaskProgressBar_Complete, TaskProgressBar_Collect, TaskItemBtnState_Go,
                TaskItemBtnState_Complete, AllTaskCompleteRewardCount, AllTaskCompleteRewardKey, TaskCompleteRewardKey,
                FirstCompleteDailyTaskIdx, Img_TotalBar, Img_TotalRewardIcon, Text_TotalRewardAmount, Btn_TotalClaim,
                Text_TotalClaim, Text_TotalCount, Text_RefreshTime, Obj_RefreshRoot, Btn_Close, TaskItems);
}
ENGINE_REGISTER(DailyTaskCanvas);

// Click handlers are added here and not in Init, which runs again for each store scene and would
// add them a second time.
void DailyTaskCanvas::OnStart() {
  PopCanvasPanelBase::OnStart();
  for (TaskItem& item : TaskItems) item.Init(*this);
  Text_TotalRewardAmount->SetText(std::to_string(AllTaskCompleteRewardCount));
  Btn_TotalClaim->onClick.Add(*this, &DailyTaskCanvas::GetAllDailyTaskCompleteReward);
  Btn_Close->onClick.Add(*this, &DailyTaskCanvas::Close);
  GetObject().KeepAcrossScenes();
}

DailyTaskData& DailyTaskCanvas::Record() const { return Account().DailyTaskPersistData; }

void DailyTaskCanvas::Init() {
  // The account's record is replaced by a cloud load or a deletion, and the next store scene comes through here.
  Record().OnTaskProgressChanged.Replace(*this, &DailyTaskCanvas::OnDailyTaskValueChange);
  Img_TotalRewardIcon->SetSprite(RewardIcon(AllTaskCompleteRewardKey));
  // Comes before the red point, which is worked out from todaysTasks.
  ReadTodaysTasks();
  CheckAndSetRedPoint();
}

// Call this again after changing IsInTutorialDailyTask or clearing expired tasks, or the slots in
// the record will be measured against the wrong requirements.
void DailyTaskCanvas::ReadTodaysTasks() {
  todaysTasks = Record().IsInTutorialDailyTask ? Tasks().GetTutorialDailyTasks() : Tasks().GetTodayDailyTasks();
}

void DailyTaskCanvas::Open() {
  PopCanvasPanelBase::Open();
  Analytics::OpenUI("DailyTask", "");
  SetAddButtons(false);
  DailyTaskData& record = Record();
  // The countdown stays hidden until the first reward is collected, because until then the tasks
  // do not refresh.
  Obj_RefreshRoot->SetActive(record.FirstTaskCompleteRewardCollect);
  // The day may have turned while the panel was closed. Old tasks are cleared before ResetAllTask
  // reads the list and the progress.
  if (Tasks().IsPastRefreshTime() && record.FirstTaskCompleteRewardCollect) {
    record.IsInTutorialDailyTask = false;
    Tasks().ClearExpiredTask();
  }
  ResetAllTask();
  TutorialCommonTrigger::PublishAndSave("FirstOpenDailyTaskEnd");
  if (!record.FirstTaskCompleteRewardCollect) TutorialCommonTrigger::PublishAndSave("FirstCollectDailyTaskReward");
}

void DailyTaskCanvas::Close() {
  PopCanvasPanelBase::Close();
  OnClick();
  SetAddButtons(true);
}

// Forces a refresh without asking whether the time has come or the first reward has been
// collected.
void DailyTaskCanvas::ResetTask() {
  Record().IsInTutorialDailyTask = false;
  Tasks().ClearExpiredTask();
  ResetAllTask();
}

void DailyTaskCanvas::ResetAllTask() {
  ReadTodaysTasks();
  // Stops at the shorter of the two lists: 5 rows with 3 tasks fills rows 0 to 2.
  for (int slot = 0; slot < std::ssize(TaskItems) && slot < std::ssize(todaysTasks); ++slot) {
    TaskItems[slot].Show(slot, todaysTasks[slot], Record().NowDayTaskProgress.at(slot));
  }
  CheckAndSetRedPoint();
  RefreshTotalDailyTaskBar();
}

void DailyTaskCanvas::OnDailyTaskValueChange(int slot, int progress) {
  // Each row is told and ignores slots other than its own. The progress is passed on uncapped; the
  // row caps it for display.
  for (TaskItem& item : TaskItems) item.RefreshProgress(slot, progress);
  CheckAndSetRedPoint();
  RefreshTotalDailyTaskBar();
}

// A slot past today's tasks is not done. Callers keep the slot below kSlots as well, since the
// record is indexed by it.
bool DailyTaskCanvas::IsDone(int slot) const {
  return slot < std::ssize(todaysTasks) && Record().NowDayTaskProgress.at(slot) >= todaysTasks[slot].RequiredValue;
}

void DailyTaskCanvas::CheckAndSetRedPoint() const {
  UIManager* hud = UIManager::Instance();
  if (!hud) return;
  // The point shows while at least one finished task is uncollected; the reward for all tasks does
  // not light it.
  bool waits = false;
  for (int slot = 0; slot < std::ssize(todaysTasks) && slot < DailyTaskData::kSlots; ++slot) {
    waits = waits || (IsDone(slot) && !Record().NowDayTaskCollectSate.at(slot));
  }
  hud->SetDailyTaskRedPoint(waits);
}

void DailyTaskCanvas::RefreshTotalDailyTaskBar() {
  // Nothing is lost by skipping a closed panel, as Open works the bar out again.
  if (!IsShowing()) return;
  const int rows = static_cast<int>(todaysTasks.size());
  int finished = 0;
  for (int slot = 0; slot < rows && slot < DailyTaskData::kSlots; ++slot) finished += IsDone(slot);
  Text_TotalCount->SetText(engine::Format("{0}/{1}", finished, rows));
  // 2 of 5 finished fills 0.4; an empty list gives 0 and avoids dividing by zero.
  Img_TotalBar->SetFill(rows > 0 ? static_cast<float>(finished) / static_cast<float>(rows) : 0.f);
  const bool collected = Record().AllTaskCompleteRewardCollect;
  // Counts finished tasks, not collected ones, so the total reward can be claimed while single
  // rewards still wait.
  Btn_TotalClaim->interactable = finished == rows && !collected;
  Text_TotalClaim->SetText(TranslateUtil::GetTranslationByKey(collected ? "DailyTaskClaimed" : "Claim"));
}

void DailyTaskCanvas::GetAllDailyTaskCompleteReward() {
  DailyTaskData& record = Record();
  // The button's state, set by the last refresh, stands for "all finished" here; the record's mark
  // stops a second claim.
  if (record.AllTaskCompleteRewardCollect || !Btn_TotalClaim->interactable) return;
  // The mark and the items share one save, so an interrupted game cannot keep one without the
  // other.
  PersistenceData::Instance().SaveTogether([&] {
    record.AllTaskCompleteRewardCollect = true;
    PersistenceData::Instance().AddGlobalPlayerItem(AllTaskCompleteRewardKey, AllTaskCompleteRewardCount, "DailyTask");
  });
  Btn_TotalClaim->interactable = false;
  Text_TotalClaim->SetText(TranslateUtil::GetTranslationByKey("DailyTaskClaimed"));
  OnClick();
  engine::EventBus::Publish(TinyAttractionPayload({ui::ScreenPoint(Btn_TotalClaim->GetObject()), 0},
                                                  PersistenceData::DIAMOND, AllTaskCompleteRewardCount));
}

void DailyTaskCanvas::RefreshCountdown() { Text_RefreshTime->SetText(ClockText(Tasks().GetNextRefreshTime())); }

void DailyTaskCanvas::OnUpdate() {
  if (!IsShowing() || !Record().FirstTaskCompleteRewardCollect) return;
  // The refresh time can pass while the panel is open. The rows are then replaced in place, in the
  // same order of steps as in Open.
  if (Tasks().IsPastRefreshTime()) {
    Record().IsInTutorialDailyTask = false;
    Tasks().ClearExpiredTask();
    ResetAllTask();
  }
  RefreshCountdown();
}

void DailyTaskCanvas::TaskItem::Init(DailyTaskCanvas& owner) {
  canvas = &owner;
  // The handler holds this row's address, so rows must not be moved or reallocated after this
  // call.
  Btn_Reward->onClick.Add(owner, [this] { OnClickReward(); });
}

void DailyTaskCanvas::TaskItem::Show(int newSlot, const DailyTaskConfig& row, int progress) {
  // Set together with slot before RefreshProgress, which drops changes for other slots and
  // measures against config.
  config = row;
  slot = newSlot;
  // Task names differ by store; without a configuration the key falls back to store 0.
  const int store = ConfigManager::Instance() ? ConfigManager::CurrentStoreIndex() : 0;
  Text_Name->SetKey(engine::Format("DailyTask_Store{0}_{1}", store, engine::EnumName(row.Type)));
  Text_Name->SetParameter("0", std::to_string(row.RequiredValue));
  Text_RewardAmount->SetText(std::to_string(row.RewardValue));
  RefreshProgress(slot, std::min(progress, row.RequiredValue));
  // Follows RefreshProgress because the bar's colour depends on the isComplete value set there.
  SetCollectState(canvas->Record().NowDayTaskCollectSate.at(slot));
  Img_RewardIcon->SetSprite(RewardIcon(canvas->TaskCompleteRewardKey));
}

void DailyTaskCanvas::TaskItem::RefreshProgress(int changedSlot, int progress) {
  // A closed panel's rows are left stale on purpose and filled again by Show at the next opening.
  // A negative slot is turned away before it can index the record.
  if (changedSlot != slot || slot < 0 || !canvas->IsShowing()) return;
  // Progress may run past the goal: 12 of 10 shows as 10/10.
  const int shown = std::min(progress, config.RequiredValue);
  Text_Progress->SetText(engine::Format("{0}/{1}", shown, config.RequiredValue));
  // A requirement of 0 counts as met, giving a full bar here and a complete task below.
  const float share =
      config.RequiredValue > 0 ? static_cast<float>(shown) / static_cast<float>(config.RequiredValue) : 1.f;
  Img_ProgressBar->SetFill(share);
  isComplete = shown >= config.RequiredValue;
  Obj_CompleteOutline->SetActive(isComplete && !canvas->Record().NowDayTaskCollectSate.at(slot));
  Text_BtnLabel->SetText(TranslateUtil::GetTranslationByKey(isComplete ? "Reward" : "Go"));
  Btn_Reward->GetObject().Require<ui::Image>().color =
      isComplete ? canvas->TaskItemBtnState_Complete : canvas->TaskItemBtnState_Go;
  SetCollectState(canvas->Record().NowDayTaskCollectSate.at(slot));
}

void DailyTaskCanvas::TaskItem::SetCollectState(bool collected) {
  Btn_Reward->GetObject().SetActive(!collected);
  if (engine::Object* amount = Text_RewardAmount->GetObject().Parent()) amount->SetActive(!collected);
  Obj_CollectedLabel->SetActive(collected);
  Obj_CollectedMask->SetActive(collected);
  // Collected takes precedence over complete, since a collected task is normally complete as well.
  Img_ProgressBar->color = collected    ? canvas->TaskProgressBar_Collect
                           : isComplete ? canvas->TaskProgressBar_Complete
                                        : canvas->TaskProgressBar_Normal;
  // Only ever switches the outline off; RefreshProgress is what lights it.
  if (collected) Obj_CompleteOutline->SetActive(false);
}

void DailyTaskCanvas::TaskItem::OnClickReward() {
  // On an unfinished task the button reads "Go" and just closes the panel, back to the store.
  if (!isComplete) return canvas->Close();
  DailyTaskData& record = canvas->Record();
  // Guards against paying a task twice, should another click arrive after its mark is set.
  if (slot < 0 || record.NowDayTaskCollectSate.at(slot)) return;
  // The task's mark and its reward reach the disk in one save.
  PersistenceData::Instance().SaveTogether([&] {
    // Collecting this one task's reward ends the tutorial stage: the flag starts the daily refresh
    // in Open and OnUpdate, and the countdown appears.
    if (slot == canvas->FirstCompleteDailyTaskIdx && !record.FirstTaskCompleteRewardCollect) {
      TutorialCommonTrigger::PublishAndSave("FirstCollectDailyTaskRewardEnd");
      record.FirstTaskCompleteRewardCollect = true;
      canvas->Obj_RefreshRoot->SetActive(true);
    }
    record.NowDayTaskCollectSate[slot] = true;
    PersistenceData::Instance().AddGlobalPlayerItem(canvas->TaskCompleteRewardKey, config.RewardValue, "DailyTask");
  });
  SetCollectState(true);
  OnClick();
  // Must follow the mark, or this task would still count as waiting. The total bar needs no
  // refresh because collecting does not change how many tasks are finished.
  canvas->CheckAndSetRedPoint();
  engine::EventBus::Publish(TinyAttractionPayload({ui::ScreenPoint(Btn_Reward->GetObject()), 0},
                                                  PersistenceData::SKILLCOIN, config.RewardValue));
  Analytics::CreateEvent("daily_mission_collect", Analytics::ReportLevel::Basic)
      .Record("s_mission_id", config.ID)
      .Record("i_mission_reward", int64_t{config.RewardValue})
      .Record("i_collected_mission", int64_t{record.GetCollectTaskCount()})
      .Send(Analytics::ReportPlatform::EventAnalytics);
}

}  // namespace Tolvane::Daily
