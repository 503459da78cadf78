#include "game/events/festival/ActivityHotelPassCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityClaimPanel.h"
#include "game/events/festival/ActivityEntranceCanvas.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityRankUI.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using States = ActivityStates;
constexpr auto kTracking = Analytics::ReportPlatform::TrackingSdk;

States FestivalState() {
  const ActivityFsmManager* festival = ActivityFsmManager::Instance();
  return festival ? festival->GetCurrentState() : States::Init;
}

// The grants of a claim save as they go; held back, the claim is written whole or not at all.
class SavesHeld {
 public:
  SavesHeld() : wasDisabled(std::exchange(PersistenceData::Instance().isDisableSave, true)) {}
  ~SavesHeld() { PersistenceData::Instance().isDisableSave = wasDisabled; }
  SavesHeld(const SavesHeld&) = delete;

 private:
  bool wasDisabled;
};

}  // namespace

void ActivityHotelPassCanvas::Describe(engine::Fields<ActivityHotelPassCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, Text_ActivityTitle, Text_ActivityTime, Btn_CloseAll, Btn_Pass, Btn_Rank, Obj_Pass, Obj_Rank,
                Obj_PassSelected, Obj_RankSelected, Btn_CollectAllReward, ActivityInfoBar, Obj_PassInteractBlock,
                ActivityRankUI, claimPanel);
}
ENGINE_REGISTER(ActivityHotelPassCanvas);

void ActivityHotelPassCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  Btn_CloseAll->onClick.Add(*this, &ActivityHotelPassCanvas::Close);
  Btn_Pass->onClick.Add(*this, &ActivityHotelPassCanvas::ClickPass);
  Btn_Rank->onClick.Add(*this, &ActivityHotelPassCanvas::ClickRank);
  Btn_CollectAllReward->onClick.Add(*this, &ActivityHotelPassCanvas::CollectAllReward);
}

void ActivityHotelPassCanvas::Init() {
  isInited = true;
  ActivityRankUI->Init();
}

void ActivityHotelPassCanvas::Open() {
  Init();
  ActivityInfoBar->SetActive(true);
  claimPanel->GetObject().SetActive(false);
  if (UIManager* hud = UIManager::Instance()) {
    hud->SetCoveredBy(*this, true);
    hud->EnableTopCurrencyBar(true, false);
    hud->EnableVoucher(false);
    hud->SetAddButton(false);
  }
  Text_ActivityTitle->SetText(
      TranslateUtil::GetTranslationByKey(engine::Format("ActivityName_{0}", ConfigManager::CurrentActivityStoreIdx())));
  UpdateRemainText();
  PopCanvasPanelBase::Open();
  TutorialCommonTrigger::PublishNotSave("FirstStorePassOpen");
}

void ActivityHotelPassCanvas::Close() {
  PopCanvasPanelBase::Close();
  OnClick();
  if (UIManager* hud = UIManager::Instance()) {
    hud->EnableVoucher(false);
    hud->SetCoveredBy(*this, false);
    hud->SetAddButton(true);
  }
  isOpenFromActivityEntrance = false;
  isChangedToClaim = false;
}

void ActivityHotelPassCanvas::ShowPass() {
  Open();
  ClickPass();
}

void ActivityHotelPassCanvas::ShowPassFromActivityEntrance() {
  isOpenFromActivityEntrance = true;
  ShowPass();
}

void ActivityHotelPassCanvas::ShowRank() {
  Open();
  ActivityRankUI->Init();
  ClickRank();
}

void ActivityHotelPassCanvas::ClickPass() {
  // Until the festival has a pass of its own to show, its leaderboard is the page.
  if (!Obj_Pass) return ClickRank();
  if (UIManager* hud = UIManager::Instance()) hud->EnableVoucher(false);
  Obj_Pass->SetActive(true);
  ActivityInfoBar->SetActive(true);
  Obj_Rank->SetActive(false);
  Obj_PassSelected->SetActive(true);
  Obj_RankSelected->SetActive(false);
  if (Obj_PassInteractBlock) Obj_PassInteractBlock->SetActive(!PersistenceData::Instance().IsInActivityStore());
  Analytics::OpenUI("EventBP", "");
}

void ActivityHotelPassCanvas::ClickRank() {
  if (UIManager* hud = UIManager::Instance()) hud->EnableVoucher(true);
  ActivityInfoBar->SetActive(true);
  if (Obj_Pass) Obj_Pass->SetActive(false);
  // Off and on again, which draws the page afresh.
  Obj_Rank->SetActive(false);
  Obj_Rank->SetActive(true);
  if (Obj_PassSelected) Obj_PassSelected->SetActive(false);
  Obj_RankSelected->SetActive(true);
  Analytics::OpenUI("EventLeaderBoard", "");
}

void ActivityHotelPassCanvas::OnLateUpdate() {
  if (IsShowing()) UpdateRemainText();
}

void ActivityHotelPassCanvas::UpdateRemainText() {
  const States state = FestivalState();
  if (state == States::Init) return;
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  const int n = ConfigManager::CurrentActivityStoreIdx() + 1;
  const bool isSoon = state == States::Soon;
  const std::string key = isSoon ? "ActivityStartRemainTimeTemplateBP_{0}" : "ActivityEndRemainTimeTemplateBP_{0}";
  engine::TimeSpan span;
  if (isSoon) span = catalogue.GetStartRemainSpan();
  if (state == States::Start || state == States::CountDown) span = catalogue.GetEndRemainSpan();
  Text_ActivityTime->SetText(engine::Format(TranslateUtil::GetTranslationByKey(engine::Format(key, n)),
                                            Utils::UITimeUtils::TimeFormatFor2Element(span, true)));
  const bool isClaim = state == States::Claim;
  Btn_CollectAllReward->GetObject().SetActive(isClaim && !claimPanel->GetObject().IsActive());
  if (!isClaim) return;
  // Only a main store has the entrance popup, and closing it saves: close it once, when it shows.
  auto* entrance = PopPanelManager::Instance()->FindPopPanel<ActivityEntranceCanvas>();
  if (entrance && entrance->IsShowing() && !entrance->IsPlayingHideAnim()) entrance->CloseOnly();
  isChangedToClaim = true;
}

void ActivityHotelPassCanvas::CollectAllReward() {
  ActivityFsmManager* festival = ActivityFsmManager::Instance();
  if (!festival || festival->GetCurrentState() != States::Claim) return;
  OnClick();
  {
    const SavesHeld held;
    const HotelPassConfBase::RewardStruct pass =
        ConfigManager::ActivityHotelPassDataBase().CollectAllUnCollectRewardsInActivityStore();
    const ActivityRewardConfig rank = ActivityRankUI->GetRewards();
    claimPanel->Init(rank, pass);
    if (Obj_Pass) Obj_Pass->SetActive(false);
    Obj_Rank->SetActive(false);
    ActivityInfoBar->SetActive(false);
    claimPanel->GetObject().SetActive(true);
    const int64_t income = PersistenceData::Instance().CurrentActivityStoreDataGlobal().TotalIncoming;
    ReportClaim(ActivityRankUtils::GetRankByTotalIncoming(income, ActivityRankUtils::PassedHourIndex()));
    festival->RewardClaimed();
  }
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::Manually);
  Init();
}

void ActivityHotelPassCanvas::ReportClaim(int rank) const {
  PersistenceData& save = PersistenceData::Instance();
  const int store = ConfigManager::CurrentActivityStoreIdx();
  const StoreDataGlobal& festival = save.CurrentActivityStoreDataGlobal();
  Analytics::OpenUI("EventClaim", "");
  Analytics::CreateEvent("T07F")
      .Record("ACT_TYPE", store)
      .Record("ACT_ID", store)
      .Record("ACT_FINISH", engine::Format("{0}_{1}", festival.StoreLevel(),
                                           ConfigManager::ActivityHotelPassDataBase().TotalConfigCount()))
      .Record("ACT_SCORE", festival.TotalIncoming)
      .Record("ACT_RANK", rank)
      .Record("S", 1)
      .Record("T", Account().ActivityModeData.PlayTimeInSec)
      .Send(kTracking);
  try {
    Analytics::CreateEvent("activity_claim")
        .Record("i_final_rank", rank)
        .Record("i_activity_store_id", store)
        .Record("i_current_points", festival.TotalIncoming)
        .Send(Analytics::ReportPlatform::EventAnalytics);
  } catch (const std::exception& error) {
    Debug::LogError(engine::Format("report activity_claim Error:{0}", error.what()));
  }
}

}  // namespace Tolvane
