/*
 * Shows the festival store's pass and leaderboard in one popup and pays out what is left at the
 * end. OnWake hands the shared pass screen its record, tables and rules as functions, and Open
 * calls Init to build rows and previews before the popup shows. OnLateUpdate then follows the
 * festival: the remaining time, the collect button, and the discount that picks the product ids
 * for a purchase. CollectAllReward must pay and report before it ends the festival, because ending
 * it clears the data that both of them read.
 */
#include "game/events/festival/ActivityHotelPassCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityClaimPanel.h"
#include "game/events/festival/ActivityEntranceCanvas.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityRankUI.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/events/pass/HotelPassItem.h"
#include "game/events/pass/HotelPassPreviewPanel.h"
#include "game/interface/hud/MoneyVeiw.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/IAPManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using States = ActivityStates;
using Track = StoreDataGlobal::PassTrack;
using Pass::HotelPassCanvas;
using Pass::HotelPassItem;
constexpr auto kTracking = Analytics::ReportPlatform::TrackingSdk;

States FestivalState() {
  const ActivityFsmManager* festival = ActivityFsmManager::Instance();
  return festival ? festival->GetCurrentState() : States::Init;
}

// A negative index means that no festival store is set, and then there is no table or record to
// draw from.
bool IsFestivalKnown() { return ConfigManager::CurrentActivityStoreIdx() >= 0; }

// The festival store's record, once the player has been in it. Before that the pass is drawn from an untouched one,
// so that a look at the pass makes no record that would outlive the festival.
StoreDataGlobal& FestivalRecord(StoreDataGlobal& untouched) {
  PersistenceData& save = PersistenceData::Instance();
  // Looked up with contains first, so that asking for the record can't be what creates it.
  if (save.GlobalData.GlobalStoreDatas.contains(ConfigManager::CurrentActivityStoreIdx())) {
    return save.CurrentActivityStoreDataGlobal();
  }
  return untouched;
}

// Before the festival begins and until the player has entered it, its tracks cannot be bought.
bool CanBuyTracks() {
  const States state = FestivalState();
  // The same two states in which the previews' notes are empty and a festival is under way or
  // waiting to be claimed.
  return state == States::CountDown || state == States::Claim;
}

}  // namespace

void ActivityHotelPassCanvas::Describe(engine::Fields<ActivityHotelPassCanvas>& fields) {
  fields.Inherit<PassScreen>();
  ENGINE_FIELDS(fields, Text_ActivityTitle, Text_ActivityTime, Btn_Pass, Btn_Rank, Obj_Pass, Obj_Rank, Obj_PassSelected,
                Obj_RankSelected, Btn_CollectAllReward, ActivityInfoBar, Obj_PassInteractBlock, ActivityRankUI,
                claimPanel, ExpertPassIapID, EliteIapID, ExpertPassDiscountIapID, EliteDiscountIapID,
                PreviewExpertPanel, PreviewElitePanel);
}
ENGINE_REGISTER(ActivityHotelPassCanvas);

void ActivityHotelPassCanvas::OnWake() {
  PassScreen::OnWake();
  Btn_Pass->onClick.Add(*this, &ActivityHotelPassCanvas::ClickPass);
  Btn_Rank->onClick.Add(*this, &ActivityHotelPassCanvas::ClickRank);
  Btn_CollectAllReward->onClick.Add(*this, &ActivityHotelPassCanvas::CollectAllReward);
  // These are functions and not stored references because their answers change while the popup
  // lives: the record switches from the untouched one to the saved one when the player first
  // enters the store, and the tables follow the current festival.
  source.record = [this]() -> StoreDataGlobal& { return FestivalRecord(untouchedRecord); };
  source.table = []() -> const HotelPassConfBase& { return ConfigManager::ActivityHotelPassDataBase(); };
  source.levels = []() -> const StoreLevelConfigDatabase& { return ConfigManager::ActivityStoreLevelConfigDatabase(); };
  source.press = [this](HotelPassItem& row, Track track) { OnClickReward(row, track); };
  // Only Soon shuts the pass. In Start it is open to look at, though its tracks can't be bought
  // yet.
  source.isShut = [] { return FestivalState() == States::Soon; };
  source.isFestival = true;
}

// Runs at each Open and again after the final claim, so everything here must bear being repeated.
void ActivityHotelPassCanvas::Init() {
  // Set even when no festival is known. OnLateUpdate therefore tests the festival and the row
  // count as well before it touches the record.
  isInited = true;
  if (IsFestivalKnown()) {
    const HotelPassConfBase& table = ConfigManager::ActivityHotelPassDataBase();
    source.record().InitHotelPassUpgradeState(table.TotalConfigCount());
    InitList();
    ShowRewardIcons(InstanceManager::Instance()->GetCurrentActivityStoreCurrencyIcons());
    const std::string title = TranslateUtil::GetTranslationByKey(
        engine::Format("ActivityName_{0}", ConfigManager::CurrentActivityStoreIdx()));
    const HotelPassConfBase::TrackTotal expert = table.GetRewardsCountInExpert(),
                                        elite = table.GetRewardsCountInElite();
    PreviewExpertPanel->Init(true, title, "ExpertPass", expert.diamonds, expert.skillCoins, expert.money,
                             [this] { OnBuyExpertPass(); });
    PreviewElitePanel->Init(false, title, "ElitePass", elite.diamonds, elite.skillCoins, elite.money,
                            [this] { OnBuyElitePass(); });
    // Makes a note function from the text key to use in Soon. The state is read when the note is
    // asked for, not here: the same function gives the coming-soon text in Soon, the not-open text
    // in Start, and an empty string from CountDown on.
    const auto shutNote = [](const char* soon) {
      return [soon] {
        const States state = FestivalState();
        if (state == States::Soon) return TranslateUtil::GetTranslationByKey(soon);
        if (state == States::Start) return TranslateUtil::GetTranslationByKey("ActivityNotOpen");
        return std::string();
      };
    };
    // The festival's tracks bring no ad removal.
    PreviewExpertPanel->ShowAdsNote(false);
    PreviewElitePanel->ShowAdsNote(false);
    // The product id is passed as a function too, because it changes whenever a discount starts or
    // ends while the preview exists.
    PreviewExpertPanel->SetProduct([this] { return ExpertIapId(); }, shutNote("ActivityComingSoon"));
    PreviewElitePanel->SetProduct([this] { return EliteIapId(); }, shutNote("Activity coming Soon"));
    RefreshTrackButtons();
  }
  FindDiscountButton();
  ActivityRankUI->Init();
}

void ActivityHotelPassCanvas::OnClickReward(HotelPassItem& row, Track track) {
  OnClick();
  // A row pays into the store that is open, so only the festival store's own scene pays its rows.
  if (!PersistenceData::Instance().IsInActivityStore()) return;
  const StoreDataGlobal& store = source.record();
  // A row opens once the store has reached its level: at store level 12, row 12 can be claimed and
  // row 13 can't.
  if (row.Level() > store.StoreLevel() || source.IsShut()) return;
  const bool owns =
      track == Track::Free || (track == Track::Expert ? store.IsBuyStoreExpertPass : store.IsBuyStoreElitePass);
  // A press on a track the player doesn't own leads to its preview instead of a claim. The free
  // track counts as owned.
  if (!owns) return track == Track::Expert ? OnClickPreviewExpertPass() : OnClickPreviewElitePass();
  // The claim event is sent only if the cell was really claimed, so a refused claim leaves no
  // report.
  if (!ClaimPassCell(source, row, track)) return;
  SendClaimEvent(ConfigManager::CurrentActivityStoreIdx(), {row.Level(), track});
}

void ActivityHotelPassCanvas::OnClickPreviewExpertPass() { PreviewExpertPanel->Open(); }

void ActivityHotelPassCanvas::OnClickPreviewElitePass() {
  TutorialCommonTrigger::PublishAndSave(HotelPassCanvas::kFirstOpenPreviewElitePass);
  scrollRect->scrollable = true;
  PreviewElitePanel->Open();
}

void ActivityHotelPassCanvas::OnBuyExpertPass() {
  // Checked at the moment of buying, since the preview can be opened from Soon or Start, when the
  // tracks are not yet for sale.
  if (!CanBuyTracks()) return;
  // The store's answer can come after this popup has been destroyed. WhileAlive drops the call
  // then, which loses only the redraw, as the track itself is given by the order.
  IAPManager::Instance()->PurchaseProduct(ExpertIapId(), WhileAlive(*this, [this] { OnBuyExpertPassSuccess(); }),
                                          nullptr);
}

void ActivityHotelPassCanvas::OnBuyElitePass() {
  if (!CanBuyTracks()) return;
  IAPManager::Instance()->PurchaseProduct(EliteIapId(), WhileAlive(*this, [this] { OnBuyElitePassSuccess(); }),
                                          nullptr);
}

void ActivityHotelPassCanvas::OnBuyExpertPassSuccess() { OnTrackBought(Track::Expert); }

void ActivityHotelPassCanvas::OnBuyElitePassSuccess() { OnTrackBought(Track::Elite); }

// The order has already given the track, saved it and said so; the pass shows it as owned.
void ActivityHotelPassCanvas::OnTrackBought(Track track) {
  // The buttons, the preview and the rows each show ownership on their own, so all three are
  // brought up to date.
  RefreshTrackButtons();
  (track == Track::Expert ? PreviewExpertPanel : PreviewElitePanel)->Close();
  RefreshAllAreas();
}

// Needed after a change of discount or of festival state, since the product ids depend on the
// first and the notes on the second.
void ActivityHotelPassCanvas::RefreshPrices() {
  PreviewExpertPanel->RefreshPrice();
  PreviewElitePanel->RefreshPrice();
}

// Runs each frame, even while the popup is hidden, because the discount button outside the popup
// follows the same flag.
void ActivityHotelPassCanvas::StepDiscount() {
  StoreDataGlobal& store = source.record();
  // Once both tracks are owned the schedule isn't asked at all and the discount is off. The
  // exchange stores the new flag and returns the one before, so prices are refreshed only on a
  // change: going from false to true refreshes once, and the next frame, with true on both sides,
  // does nothing.
  const bool wasDiscount = std::exchange(isDiscount, !(store.IsBuyStoreExpertPass && store.IsBuyStoreElitePass) &&
                                                         discountSchedule.CheckDiscount(store, std::nullopt));
  if (isDiscount != wasDiscount) RefreshPrices();
  // Counts down to the discount's end stamp in the record. Both times are taken as local, so their
  // difference is a true length of time.
  const std::string left =
      isDiscount
          ? Utils::UITimeUtils::GetTimeString(ServerTimeLoader::CalculateLocalDateTime(store.CurPassDiscountTimeStamp) -
                                              ServerTimeLoader::NowLocalDateTime())
          : std::string();
  if (IsShowing()) {
    ShowDiscountBadges(left);
    PreviewExpertPanel->ShowDiscount(isDiscount, left);
    PreviewElitePanel->ShowDiscount(isDiscount, left);
  }
  // The button belongs to the open store's screen, so this pass may switch it only inside the
  // festival store. Elsewhere it is left as it is.
  if (discountButton && PersistenceData::Instance().IsInActivityStore()) {
    discountButton->Enable(isDiscount);
    if (isDiscount) discountButton->SetRefreshTime();
  }
}

void ActivityHotelPassCanvas::Open() {
  Init();
  ActivityInfoBar->SetActive(true);
  // Hidden before UpdateRemainText runs, which shows the collect button only while the claim panel
  // is inactive. In the other order, a panel left open from an earlier claim would keep the button
  // away at first.
  claimPanel->GetObject().SetActive(false);
  if (UIManager* hud = UIManager::Instance()) {
    hud->SetCoveredBy(*this, true);
    hud->EnableTopCurrencyBar(true, false);
    hud->EnableVoucher(false);
    hud->SetAddButton(false);
    if (PersistenceData::Instance().IsInActivityStore()) hud->EnableStoreLevelBar(true, false);
    // The money on show is the festival store's, which its pass pays in; before the player has been there it has none
    // and no record, which a look must not make.
    const int festivalStore = ConfigManager::CurrentActivityStoreIdx();
    if (hud->MoneyView && PersistenceData::Instance().GlobalData.GlobalStoreDatas.contains(festivalStore)) {
      hud->MoneyView->ChangeMoneyType(festivalStore);
    }
  }
  Text_ActivityTitle->SetText(
      TranslateUtil::GetTranslationByKey(engine::Format("ActivityName_{0}", ConfigManager::CurrentActivityStoreIdx())));
  // ShowFromArea needs rows to scroll to. Without a festival, or before Init has built a list, the
  // position is left alone.
  if (IsFestivalKnown() && AreaCount > 0) {
    ShowFromArea(ConfigManager::ActivityStoreLevelConfigDatabase().GetActivityStoreLevelThresholdIdx());
  }
  // Called before the popup shows, so that its first frame already has the right time and buttons.
  UpdateRemainText();
  PopCanvasPanelBase::Open();
  TutorialCommonTrigger::PublishNotSave("FirstStorePassOpen");
}

// Undoes what Open did to the HUD: the cover is lifted, the add button comes back, and the money
// on show returns to the store that is open. What Open sets there needs its counterpart here.
void ActivityHotelPassCanvas::Close() {
  PopCanvasPanelBase::Close();
  OnClick();
  // The previews are closed too, so that neither is still open when the popup is next shown.
  PreviewExpertPanel->Close();
  PreviewElitePanel->Close();
  if (UIManager* hud = UIManager::Instance()) {
    hud->EnableVoucher(false);
    hud->SetCoveredBy(*this, false);
    hud->SetAddButton(true);
    hud->CheckStorePassState();
    if (hud->MoneyView) hud->MoneyView->ChangeMoneyType(ConfigManager::CurrentStoreIndex());
  }
  isOpenFromActivityEntrance = false;
  isChangedToClaim = false;
}

void ActivityHotelPassCanvas::ShowPass() {
  // Open comes first because it builds the rows and resets the claim panel. ClickPass then chooses
  // the page.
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
  if (UIManager* hud = UIManager::Instance()) hud->EnableVoucher(false);
  Obj_Pass->SetActive(true);
  ActivityInfoBar->SetActive(true);
  Obj_Rank->SetActive(false);
  Obj_PassSelected->SetActive(true);
  Obj_RankSelected->SetActive(false);
  // Outside the festival store the rows are covered, which matches the test in OnClickReward: a
  // look is allowed, a claim is not.
  Obj_PassInteractBlock->SetActive(!PersistenceData::Instance().IsInActivityStore());
  Analytics::OpenUI("EventBP", "");
}

void ActivityHotelPassCanvas::ClickRank() {
  if (UIManager* hud = UIManager::Instance()) hud->EnableVoucher(true);
  ActivityInfoBar->SetActive(true);
  Obj_Pass->SetActive(false);
  // Off and on again, which draws the page afresh.
  Obj_Rank->SetActive(false);
  Obj_Rank->SetActive(true);
  Obj_PassSelected->SetActive(false);
  Obj_RankSelected->SetActive(true);
  Analytics::OpenUI("EventLeaderBoard", "");
}

void ActivityHotelPassCanvas::OnLateUpdate() {
  if (IsShowing()) {
    UpdateRemainText();
    // At the festival's end the collect-all button takes the jump button's place. The popup can outlive a store
    // while the next one loads, and its rewards' icons live in the store.
    if (FestivalState() == States::Claim) {
      HideJumpButton();
    } else if (IsFestivalKnown() && AreaCount > 0 && Obj_Pass->IsActive() && InstanceManager::Instance()) {
      RefreshJumpButton();
    }
  }
  // From here on the hidden popup works as well. In Soon the discount isn't stepped, so no offer
  // can start before the festival does.
  if (!isInited || AreaCount == 0 || !IsFestivalKnown() || FestivalState() == States::Soon) return;
  StepDiscount();
}

void ActivityHotelPassCanvas::UpdateRemainText() {
  const States state = FestivalState();
  // With no festival there is nothing to count down to, and the last text stays.
  if (state == States::Init) return;
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  // Store indexes start at 0 but these text keys at 1: index 2 reads the key
  // ActivityEndRemainTimeTemplateBP_3.
  const int n = ConfigManager::CurrentActivityStoreIdx() + 1;
  const bool isSoon = state == States::Soon;
  const std::string key = isSoon ? "ActivityStartRemainTimeTemplateBP_{0}" : "ActivityEndRemainTimeTemplateBP_{0}";
  engine::TimeSpan span;
  if (isSoon) span = catalogue.GetStartRemainSpan();
  // In Claim neither line sets the span, so the text is made from the span as it was constructed.
  if (state == States::Start || state == States::CountDown) span = catalogue.GetEndRemainSpan();
  // Two steps: the inner Format completes the key, and the outer one puts the time into the
  // translated template.
  Text_ActivityTime->SetText(engine::Format(TranslateUtil::GetTranslationByKey(engine::Format(key, n)),
                                            Utils::UITimeUtils::TimeFormatFor2Element(span, true)));
  // Init has returned above, so the first state shown after creation differs from shownState and
  // refreshes the prices. Later frames do so only when the state has moved.
  if (state != shownState) {
    shownState = state;
    RefreshPrices();
  }
  const bool isClaim = state == States::Claim;
  // The button makes way for the claim panel once the prizes are shown, so the two are not on
  // screen together.
  Btn_CollectAllReward->GetObject().SetActive(isClaim && !claimPanel->GetObject().IsActive());
  if (!isClaim) return;
  // Only a main store has the entrance popup, and closing it saves: close it once, when it shows.
  auto* entrance = PopPanelManager::Instance()->FindPopPanel<ActivityEntranceCanvas>();
  if (entrance && entrance->IsShowing() && !entrance->IsPlayingHideAnim()) entrance->CloseOnly();
  isChangedToClaim = true;
}

void ActivityHotelPassCanvas::CollectAllReward() {
  ActivityFsmManager* festival = ActivityFsmManager::Instance();
  // The button could still be pressed in the frame in which the state moves on. This test keeps
  // the prizes from being paid outside Claim.
  if (!festival || festival->GetCurrentState() != States::Claim) return;
  OnClick();
  // The prizes and the end of the festival are written whole or not at all.
  PersistenceData::Instance().SaveTogether([&] {
    const HotelPassConfBase::RewardStruct pass =
        ConfigManager::ActivityHotelPassDataBase().CollectAllUnCollectRewardsInActivityStore();
    // GetRewards grants the leaderboard prizes and returns them. The claim panel is given the
    // result for display.
    const ActivityRewardConfig rank = ActivityRankUI->GetRewards();
    claimPanel->Init(rank, pass);
    Obj_Pass->SetActive(false);
    Obj_Rank->SetActive(false);
    ActivityInfoBar->SetActive(false);
    claimPanel->GetObject().SetActive(true);
    const int64_t income = PersistenceData::Instance().CurrentActivityStoreDataGlobal().TotalIncoming;
    // The rank is worked out from the income and the passed hours, the same inputs GetRewards
    // uses, so report and prize go by the same standing.
    ReportClaim(ActivityRankUtils::GetRankByTotalIncoming(income, ActivityRankUtils::PassedHourIndex()));
    // Must come last: it moves the machine to Init at once, which deletes the festival store's
    // save and clears the festival's record. The prizes and the report above read both.
    festival->RewardClaimed();
  });
  // Builds the popup again, since the festival its rows were drawn from has just been cleared.
  Init();
}

// Reads the level, income and play time straight from the saves, so it has to run before
// RewardClaimed.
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
  // An error let through here would leave CollectAllReward's callback before RewardClaimed, with
  // prizes granted and the festival not ended. So it is logged and the claim goes on.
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
