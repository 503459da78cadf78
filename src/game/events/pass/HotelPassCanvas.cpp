/*
 * Runs the pass screen of the current store: claims, previews, purchases and the discount offer.
 * OnWake fills the source through which the rows read their data and report presses. Init then
 * prepares the saved flags, product ids, list and previews, and StepDiscount does nothing before
 * it has run. A press on a cell arrives in OnClickReward, which claims it or opens the preview of
 * a track not yet owned; a purchase made there comes back to OnTrackBought. On each late update
 * StepDiscount compares isDiscount with the schedule and brings ids, prices and badges into line.
 */
#include "game/events/pass/HotelPassCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/pass/HotelPassItem.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane::Pass {
namespace {

using Track = StoreDataGlobal::PassTrack;
using Daily::RewardData;

// The end in Unix seconds, or nothing when no special event is on; StepDiscount hands it to the
// discount schedule.
std::optional<int64_t> SpecialEventEnd() {
  const auto period = ShopItemManager::GetCurrentSpecialEventPeriod();
  if (!period) return std::nullopt;
  return period->EndTime.ToUniversalTime().ToUnixSeconds();
}

bool Owns(const StoreDataGlobal& store, Track track) {
  return track == Track::Free || (track == Track::Expert ? store.IsBuyStoreExpertPass : store.IsBuyStoreElitePass);
}

}  // namespace

void HotelPassCanvas::Describe(engine::Fields<HotelPassCanvas>& fields) {
  fields.Inherit<PassScreen>();
  ENGINE_FIELDS(fields, ExpertPassIapPrefix, EliteIapPrefix, ExpertPassDiscountIapPrefix, EliteDiscountIapPrefix,
                PassPreview_Expert, PassPreview_Elite, Text_HotelPassTitle, rootGameObject);
}
ENGINE_REGISTER(HotelPassCanvas);

// The name keys count stores from one: index 0 reads Store_1_Name.
std::string HotelPassCanvas::TitleOf(int storeIndex) {
  return TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_Name", storeIndex + 1)) + " " +
         TranslateUtil::GetTranslationByKey("HotelPass_Title");
}

// The result refers into the table and is not a copy, so it is good only as long as the table is.
const RewardData& HotelPassCanvas::RewardOf(const HotelPassConfBase& table, StoreDataGlobal::PassReward cell) {
  switch (cell.track) {
    case Track::Expert:
      return table.ExpertPassRewardConf.at(cell.level);
    case Track::Elite:
      return table.ElitePassRewardConf.at(cell.level);
    case Track::Free:
      break;
  }
  return table.FreePassRewardConf.at(cell.level);
}

void HotelPassCanvas::OnWake() {
  PassScreen::OnWake();
  // These look up the current store's data at each call and hold no reference to it, so the rows
  // follow a change of store.
  source.record = []() -> StoreDataGlobal& { return PersistenceData::Instance().CurrentStoreDataGlobal(); };
  source.table = []() -> const HotelPassConfBase& { return ConfigManager::HotelPassDataBase(); };
  source.levels = []() -> const StoreLevelConfigDatabase& { return ConfigManager::StoreLevelConfigDatabase(); };
  source.press = [this](HotelPassItem& row, Track track) { OnClickReward(row, track); };
}

StoreDataGlobal& HotelPassCanvas::Store() const { return PersistenceData::Instance().CurrentStoreDataGlobal(); }

void HotelPassCanvas::Init() {
  const HotelPassConfBase& table = ConfigManager::HotelPassDataBase();
  // The saved flags are sized before the list is built and before any press, because ClaimPassCell
  // refuses a row that has no flag.
  Store().InitHotelPassUpgradeState(table.TotalConfigCount());
  SetIapIds(false);

  InitList();
  ShowRewardIcons(InstanceManager::Instance()->GetCurrentStoreCurrencyIcons());
  ShopName =
      TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_Name", ConfigManager::CurrentStoreIndex() + 1));

  const HotelPassConfBase::TrackTotal expert = table.GetRewardsCountInExpert(), elite = table.GetRewardsCountInElite();
  PassPreview_Expert.InitAll(true, ShopName, "ExpertPass", expert.diamonds, expert.skillCoins, expert.money,
                             [this] { OnBuyExpertPass(); });
  PassPreview_Elite.InitAll(false, ShopName, "ElitePass", elite.diamonds, elite.skillCoins, elite.money,
                            [this] { OnBuyElitePass(); });
  // Init runs again at later store starts. A button already found keeps its one handler, so a
  // press does not open the pass twice.
  if (!discountButton) {
    FindDiscountButton();
    // In a festival store the button leads to the festival's own pass.
    const auto open = [this] {
      auto* festivalPass = PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>();
      if (IsInFestivalStore() && festivalPass) return festivalPass->ShowPass();
      Open();
    };
    if (discountButton) discountButton->GetObject().Require<ui::Button>().onClick.Add(*this, open);
  }
  isInit = true;
}

void HotelPassCanvas::Open() {
  rootGameObject->SetActive(true);
  ShowFromArea(ConfigManager::StoreLevelConfigDatabase().GetCurStoreLevelThresholdIdx());
  Text_HotelPassTitle->SetText(TitleOf(ConfigManager::CurrentStoreIndex()));
  const bool showsAdverts = !Account().HasPurchaseRemoveAD();
  PassPreview_Expert.Current().ShowAdsNote(showsAdverts);
  PassPreview_Elite.Current().ShowAdsNote(showsAdverts);
  if (UIManager* hud = UIManager::Instance()) {
    hud->StorePassBtnState(false);
    hud->EnableAllUI(false);
    hud->EnableTopCurrencyBar(true, false);
    hud->SetAddButton(false);
    hud->EnableStoreLevelBar(true, false);
  }
  Analytics::OpenUI("ShopPass", "");
  PopCanvasPanelBase::Open();
  TutorialCommonTrigger::PublishNotSave(kFirstStorePassOpen);
  // The first store's lesson holds the list still, and it points at the first free reward: the list opens at its start,
  // where that reward stands whatever the store's level.
  const bool taught =
      ConfigManager::CurrentStoreIndex() == 0 && !TutorialCommonTrigger::IsPublished(kFirstOpenPreviewElitePass);
  // OnClickPreviewElitePass gives the scrolling back once the elite preview has been opened.
  scrollRect->scrollable = !taught;
  // This has to follow ShowFromArea, which was given the area of the store's level, so that the
  // start of the list wins.
  if (taught) Navigate(0);
}

// Gives back the HUD that Open took away, leaving the pass button to CheckStorePassState. The
// previews are closed as well, so that none stays up without the pass.
void HotelPassCanvas::Close() {
  PopCanvasPanelBase::Close();
  OnClick();
  PassPreview_Expert.ForEach([](HotelPassPreviewPanel& panel) { panel.Close(); });
  PassPreview_Elite.ForEach([](HotelPassPreviewPanel& panel) { panel.Close(); });
  if (UIManager* hud = UIManager::Instance()) {
    hud->EnableAllUI(true);
    hud->SetAddButton(true);
    hud->CheckStorePassState();
  }
}

void HotelPassCanvas::CheckAndShow() {
  if (TutorialCommonTrigger::IsPublished(kFirstOpenPreviewElitePass) && Store().HasUncollectedHotelPassRewards()) {
    Open();
  }
}

// The level is checked before ownership. At store level 7 a press on row 9 ends at once, even on a
// track not owned, while a press on row 5 of an unowned elite track opens the elite preview. The
// free track counts as owned, so it goes straight on to the claim.
void HotelPassCanvas::OnClickReward(HotelPassItem& row, Track track) {
  OnClick();
  if (row.Level() > Store().StoreLevel()) return;
  if (!Owns(Store(), track)) return track == Track::Expert ? OnClickPreviewExpertPass() : OnClickPreviewElitePass();
  if (!ClaimPassCell(source, row, track)) return;
  // Reached only when the claim has paid, so pressing a collected cell again reports nothing.
  SendClaimEvent(Store().StoreIdx, {row.Level(), track});
}

void HotelPassCanvas::OnClickPreviewExpertPass() {
  HotelPassPreviewPanel& preview = PassPreview_Expert.Current();
  preview.GetObject().SetActive(true);
  preview.Open();
}

void HotelPassCanvas::OnClickPreviewElitePass() {
  PassPreview_Elite.Current().Open();
  // CheckAndShow and the reminder panel both wait for this milestone, so neither appears before
  // the elite preview has been opened once.
  TutorialCommonTrigger::PublishAndSave(kFirstOpenPreviewElitePass);
  scrollRect->scrollable = true;
}

void HotelPassCanvas::OnBuyExpertPass() {
  // The id is read at the press, so it is the discounted one while an offer is on. The answer may
  // come after this screen is gone, and WhileAlive ties the callback to the screen's life.
  IAPManager::Instance()->PurchaseProduct(ExpertIapId, WhileAlive(*this, [this] { OnBuyExpertPassSuccess(); }),
                                          nullptr);
}

void HotelPassCanvas::OnBuyElitePass() {
  IAPManager::Instance()->PurchaseProduct(EliteIapId, WhileAlive(*this, [this] { OnBuyElitePassSuccess(); }), nullptr);
}

void HotelPassCanvas::OnBuyExpertPassSuccess() { OnTrackBought(Track::Expert); }

void HotelPassCanvas::OnBuyElitePassSuccess() { OnTrackBought(Track::Elite); }

// The order has already given the track all it brings, saved it and said so; the pass shows it as owned.
void HotelPassCanvas::OnTrackBought(Track track) {
  RefreshTrackButtons();
  // Buying either track leaves no adverts to remove, so the note goes from both previews and not
  // just from the one bought.
  PassPreview_Expert.ForEach([](HotelPassPreviewPanel& panel) { panel.ShowAdsNote(false); });
  PassPreview_Elite.ForEach([](HotelPassPreviewPanel& panel) { panel.ShowAdsNote(false); });
  (track == Track::Expert ? PassPreview_Expert : PassPreview_Elite).ForEach([](HotelPassPreviewPanel& panel) {
    panel.Close();
  });
  // Ownership changes the lock on this track's cell in every row, and in the first row the other
  // track may now show its reward in place of the ad removal.
  RefreshAllAreas();
}

// The id is the prefix followed by the store index, counted from zero: store 2 ends in 2, though
// its name key is Store_3_Name. StepDiscount follows each switch with RefreshPrices so that the
// panels keep pace.
void HotelPassCanvas::SetIapIds(bool discount) {
  const int store = ConfigManager::CurrentStoreIndex();
  ExpertIapId = engine::Format("{0}{1}", discount ? ExpertPassDiscountIapPrefix : ExpertPassIapPrefix, store);
  EliteIapId = engine::Format("{0}{1}", discount ? EliteDiscountIapPrefix : EliteIapPrefix, store);
}

void HotelPassCanvas::RefreshPrices() {
  PassPreview_Expert.ForEach([](HotelPassPreviewPanel& panel) { panel.RefreshPrice(); });
  PassPreview_Elite.ForEach([](HotelPassPreviewPanel& panel) { panel.RefreshPrice(); });
}

// While a special event is on, its end takes the place of the store's own discount end. Both pass
// through the same conversion to local time, so they can be set against NowLocalDateTime.
std::string HotelPassCanvas::DiscountTimeLeft() const {
  const auto special = ShopItemManager::GetCurrentSpecialEventPeriod();
  const engine::DateTime end =
      special ? ServerTimeLoader::CalculateLocalDateTime(special->EndTime.ToUniversalTime().ToUnixSeconds())
              : ServerTimeLoader::CalculateLocalDateTime(Store().CurPassDiscountTimeStamp);
  return Utils::UITimeUtils::GetTimeString(end - ServerTimeLoader::NowLocalDateTime());
}

void HotelPassCanvas::SetDiscountState() {
  // The end time is read only during an offer, since outside one the saved stamp may be
  // kNoDiscount.
  const std::string left = isDiscount ? DiscountTimeLeft() : std::string();
  ShowDiscountBadges(left);
  PassPreview_Expert.Current().ShowDiscount(isDiscount, left);
  PassPreview_Elite.Current().ShowDiscount(isDiscount, left);
}

void HotelPassCanvas::StepDiscount() {
  if (!isInit || !TutorialCommonTrigger::IsPublished(kFirstCollectFreeReward)) return;
  StoreDataGlobal& store = Store();
  // With both tracks owned there is nothing left to sell: the schedule is no longer asked, and an
  // offer still on is withdrawn once.
  if (store.IsBuyStoreExpertPass && store.IsBuyStoreElitePass) {
    if (isDiscount) {
      isDiscount = false;
      SetIapIds(false);
      RefreshPrices();
    }
  } else if (const bool open = discountSchedule.CheckDiscount(store, SpecialEventEnd()); open != isDiscount) {
    // Only a change of state gets here, so ids and prices switch once at the start and once at the
    // end of an offer, not on every frame.
    isDiscount = open;
    SetIapIds(open);
    RefreshPrices();
  }
  // The time left keeps running down, so it is drawn again on each late update while the screen
  // shows.
  if (IsShowing()) SetDiscountState();
  if (discountButton) {
    discountButton->Enable(isDiscount);
    if (isDiscount) discountButton->SetRefreshTime();
  }
}

void HotelPassCanvas::OnLateUpdate() {
  if (IsShowing()) RefreshJumpButton();
  StepDiscount();
}

void HotelPassCanvas::debugReset() {
  // Only the saved stamps change here; button, ids and prices follow when StepDiscount next gets a
  // different answer from the schedule.
  Store().CurPassDiscountTimeStamp = StoreDataGlobal::kNoDiscount;
  Store().NextPassDiscountTimeStamp = StoreDataGlobal::kNoDiscount;
}

void HotelPassCanvas::debugStartDiscount() { discountSchedule.StartDiscount(Store()); }

}  // namespace Tolvane::Pass
