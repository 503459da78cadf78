/*
 * Runs the small festival pieces of the HUD: the way back to the main store, the time left, the
 * rank, the closing alert and a tap bubble. The back button and both labels switch their objects
 * off outside a festival store. Time comes from the level catalogue's clock, and the standing from
 * the view cached by ActivityRankManager, which is empty at first. The back button and the closing
 * alert both leave through GoBackToMainStore.
 */
#include "game/events/festival/FestivalHud.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityRankManager.h"
#include "game/events/festival/ActivityRankUI.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/views/Payloads.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using States = ActivityStates;
constexpr auto kTracking = Analytics::ReportPlatform::TrackingSdk;
// Reports of the standing come at least this often while the player stays.
constexpr float kRankReportSeconds = 600;
constexpr float kBubbleGraceSeconds = 0.1f;

// Without a manager the state reads as Init, so no play time is counted.
States FestivalState() {
  const ActivityFsmManager* festival = ActivityFsmManager::Instance();
  return festival ? festival->GetCurrentState() : States::Init;
}

int FestivalLevelID() { return ConfigManager::CurrentActivityStoreIdx(); }
// Only a store entered without the festival's schedule, as a developer may, has none.
bool IsFestivalKnown() { return FestivalLevelID() >= 0; }

// Callers check IsFestivalKnown first, because the rank lookup throws when there is no festival
// store. ACT_FINISH joins the store level and the number of pass entries: level 12 of 30 gives
// "12_30". ACT_RANK goes by the table at the last hour point, not by the gliding number on the
// HUD.
AnalyticsEvent& WithFestival(AnalyticsEvent& event) {
  const StoreDataGlobal& festival = PersistenceData::Instance().CurrentActivityStoreDataGlobal();
  return event.Record("ACT_TYPE", FestivalLevelID())
      .Record("ACT_ID", FestivalLevelID())
      .Record("ACT_FINISH", engine::Format("{0}_{1}", festival.StoreLevel(),
                                           ConfigManager::ActivityHotelPassDataBase().TotalConfigCount()))
      .Record("ACT_SCORE", festival.TotalIncoming)
      .Record("ACT_RANK",
              ActivityRankUtils::GetRankByTotalIncoming(festival.TotalIncoming, ActivityRankUtils::PassedHourIndex()));
}

}  // namespace

void GoBackToMainStore() {
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  OnSwitchSceneLoad::SaveAndSwitchTo(catalogue.GetLevelMapperConfig(Account().LastVisitStoreIndex));
}

void ActivityBackMainModeButton::Describe(engine::Fields<ActivityBackMainModeButton>& fields) {
  fields.Operation<&ActivityBackMainModeButton::OnClick>("OnClick");
}
ENGINE_REGISTER(ActivityBackMainModeButton);

void ActivityBackMainModeButton::OnStart() {
  // Kept for OnFocus and OnClick, which do nothing outside a festival store.
  isInFestival = IsInFestivalStore();
  GetObject().SetActive(isInFestival);
  if (!isInFestival) return;
  if (IsFestivalKnown()) WithFestival(Analytics::CreateEvent("T07")).Send(kTracking);
  StartLastingRoutine(CountPlayTime());
}

// Ticks in real seconds, but adds to the play time only while the festival is running. The total
// is kept in the account's data, so it carries on from earlier visits.
engine::Routine ActivityBackMainModeButton::CountPlayTime() {
  ReportRank();
  while (true) {
    co_await engine::RealSeconds(1);
    // Any report restarts the wait: one sent on losing focus at 500 seconds puts the next timed
    // one after 1100.
    if (engine::Time::Real() - _lastReportRankTime > kRankReportSeconds) ReportRank();
    if (FestivalState() == States::CountDown) ++Account().ActivityModeData.PlayTimeInSec;
  }
}

void ActivityBackMainModeButton::OnFocus(bool focused) {
  if (!focused && isInFestival) ReportRank();
}

void ActivityBackMainModeButton::ReportRank() {
  // Stamped before the early returns, so an attempt that finds no standing also waits the full
  // interval instead of trying again every second.
  _lastReportRankTime = engine::Time::Real();
  ActivityRankManager* board = ActivityRankManager::Instance();
  if (!board) return;
  // Straight after the entry there is no standing yet to report.
  if (!board->CachedRankView()) board->UpdateRankView();
  const auto& view = board->CachedRankView();
  if (!view) return;
  Analytics::CreateEvent("activity_current_rank", Analytics::ReportLevel::Verbose)
      .Record("i_current_rank", view->RankLevel)
      .Record("i_current_points", view->TotalIncoming)
      .Record("i_levelup_points", view->DistanceNextLevelIncoming)
      .Record("i_activity_remain_time", ConfigManager::LevelMapperConfigDatabase().GetEndRemainSpan().TotalMinutes())
      .Send(Analytics::ReportPlatform::EventAnalytics);
}

void ActivityBackMainModeButton::OnClick() {
  if (!isInFestival) return;
  if (IsFestivalKnown()) {
    WithFestival(Analytics::CreateEvent("T07F"))
        .Record("S", 1)
        .Record("T", Account().ActivityModeData.PlayTimeInSec)
        .Send(kTracking);
  }
  // Sent before the switch, while this store's standing is still at hand.
  ReportRank();
  GoBackToMainStore();
}

void ActivityModeCountDownUI::Describe(engine::Fields<ActivityModeCountDownUI>& fields) {
  ENGINE_FIELDS(fields, countDownText);
}
ENGINE_REGISTER(ActivityModeCountDownUI);

void ActivityModeCountDownUI::OnEnable() {
  if (!IsInFestivalStore()) return GetObject().SetActive(false);
  StartRoutine(Tick());
}

engine::Routine ActivityModeCountDownUI::Tick() {
  while (true) {
    // Held at zero, so an overrun never shows as negative time.
    const engine::TimeSpan left =
        std::max(ConfigManager::LevelMapperConfigDatabase().GetEndRemainSpan(), engine::TimeSpan());
    // The key counts from 1 while stores count from 0: store 0 uses the template ending in _1.
    const std::string pattern = TranslateUtil::GetTranslationByKey(
        engine::Format("ActivityEndRemainTimeHintTemplate_{0}", FestivalLevelID() + 1));
    countDownText->SetText(engine::Format(pattern, Utils::UITimeUtils::TimeFormatFor2Element(left, true)));
    co_await engine::Seconds(1);
  }
}

void RankTextUI::Describe(engine::Fields<RankTextUI>& fields) { ENGINE_FIELDS(fields, rankText); }
ENGINE_REGISTER(RankTextUI);

void RankTextUI::OnEnable() {
  if (!IsInFestivalStore()) return GetObject().SetActive(false);
  StartRoutine(Follow());
}

engine::Routine RankTextUI::Follow() {
  rankText->SetText("-");
  // The loop below reads the cached view without checking it, so it must not start before a view
  // exists, and the view has to stay set from then on.
  co_await engine::Until([] {
    const ActivityRankManager* board = ActivityRankManager::Instance();
    return board && board->CachedRankView();
  });
  ActivityRankManager& board = *ActivityRankManager::Instance();
  // The view found may have been made earlier; this refreshes it before the first number is shown.
  board.UpdateRankView();
  while (true) {
    const int shown = board.CachedRankView()->ShowRank;
    // Both -1 (the two lowest rows) and 0 (no row reached) show a dash; 1234 shows as "1,234".
    rankText->SetText(shown > 0 ? GroupedNumber(shown) : "-");
    co_await engine::Seconds(board.updateInterval);
  }
}

void ActivityModeRebirthBtn::Describe(engine::Fields<ActivityModeRebirthBtn>& fields) {
  fields.Operation<&ActivityModeRebirthBtn::OnClick>("OnClick");
}
ENGINE_REGISTER(ActivityModeRebirthBtn);

void ActivityModeRebirthBtn::OnClick() { ChoseScenceManager::Instance()->ActivityShow(); }

void ActivityGameManager::Describe(engine::Fields<ActivityGameManager>& fields) {
  ENGINE_FIELDS(fields, CountDownSeconds);
}
ENGINE_REGISTER(ActivityGameManager);

void ActivityGameManager::OnEnable() {
  ActivityFsmManager* festival = ActivityFsmManager::Instance();
  if (!IsInFestivalStore() || !festival) return;
  // The festival may already be over when the store opens, and no state change would then come to
  // tell of it.
  ApplyState(festival->GetCurrentState());
  festival->RegisterOnStateChangeEvent(*this, [this](States state) { ApplyState(state); });
}

void ActivityGameManager::OnDisable() {
  if (ActivityFsmManager* festival = ActivityFsmManager::Instance()) festival->UnregisterOnStateChangeEvent(*this);
}

// Soon and Claim both mean that the festival is not running, so the player is sent out of its
// store.
void ActivityGameManager::ApplyState(States state) {
  if (state != States::Soon && state != States::Claim) return;
  // Never reset, so a Claim followed by Soon raises one alert, not two.
  if (std::exchange(isLeaving, true)) return;
  engine::EventBus::Publish(AlertPayload{
      .Title = TranslateUtil::GetTranslationByKey("ActivityModeEndPopup_Title"),
      .Description = TranslateUtil::GetTranslationByKey("ActivityModeEndPopup_CountDownDescription"),
      .OnOK =
          [] {
            // Popups are closed before the scene is left. The callback captures nothing, so it
            // does not depend on this component still being there.
            PopPanelManager::Instance()->CloseAll();
            GoBackToMainStore();
          },
      .CountDownSeconds = CountDownSeconds,
  });
}

void BubbleUI::Describe(engine::Fields<BubbleUI>& fields) {
  ENGINE_FIELDS(fields, _bubble);
  fields.Operation<&BubbleUI::OnClick>("OnClick");
}
ENGINE_REGISTER(BubbleUI);

void BubbleUI::OnEnable() { _bubble->SetActive(false); }
void BubbleUI::OnDisable() { _bubble->SetActive(false); }

void BubbleUI::OnClick() {
  _bubble->SetActive(true);
  lastActivateTime = engine::Time::Unscaled();
}

// Any press closes the bubble, wherever it lands. The grace time keeps the tap that opened it from
// closing it: opened at 5.00, it ignores a press at 5.05 and closes on one at 5.20. Unscaled time
// keeps this working while the game is paused or slowed.
void BubbleUI::OnUpdate() {
  if (!_bubble->IsActive()) return;
  const engine::Input& input = engine::Input::Instance();
  if (input.PointerDown() && engine::Time::Unscaled() - lastActivateTime > kBubbleGraceSeconds) {
    _bubble->SetActive(false);
  }
}

}  // namespace Tolvane
