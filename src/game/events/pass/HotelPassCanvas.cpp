#include "game/events/pass/HotelPassCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/pass/HotelPassArea.h"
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

std::optional<int64_t> SpecialEventEnd() {
  const auto period = ShopItemManager::GetCurrentSpecialEventPeriod();
  if (!period) return std::nullopt;
  return period->EndTime.ToUniversalTime().ToUnixSeconds();
}

std::vector<bool>& FlagsOf(StoreDataGlobal& store, Track track) {
  switch (track) {
    case Track::Expert:
      return store.StorePassExpertRewards;
    case Track::Elite:
      return store.StorePassEliteRewards;
    case Track::Free:
      break;
  }
  return store.StorePassFreeRewards;
}

bool Owns(const StoreDataGlobal& store, Track track) {
  return track == Track::Free || (track == Track::Expert ? store.IsBuyStoreExpertPass : store.IsBuyStoreElitePass);
}

const char* PassTypeName(Track track) {
  switch (track) {
    case Track::Expert:
      return "Pro";
    case Track::Elite:
      return "Elite";
    case Track::Free:
      break;
  }
  return "Free";
}

}  // namespace

float HotelPassCanvas::CanvasHeight() const { return ui::PlacementOf(GetObject()).size.y; }

void HotelPassCanvas::Describe(engine::Fields<HotelPassCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, ExpertPassIapPrefix, EliteIapPrefix, ExpertPassDiscountIapPrefix, EliteDiscountIapPrefix,
                discountSchedule, PassPreview_Expert, PassPreview_Elite, areaList, Obj_CollectExpertIcon,
                Obj_CollectEliteIcon, Btn_PreviewExpert, Btn_PreviewElite, BtnEffect_PreviewExpert,
                BtnEffect_PreviewElite, Btn_JumpNextArea, Btn_CloseAll, scrollRect, Imgs_Diamond, Imgs_SkillCoin,
                Imgs_Money, Obj_DiscountRoot, Text_DiscountTime, Text_JumpNextArea, Img_JumpNextArea,
                Text_HotelPassTitle, rootGameObject, FrontExtraSpaceHeight, BackExtraSpaceHeight);
}
ENGINE_REGISTER(HotelPassCanvas);

std::string HotelPassCanvas::TitleOf(int storeIndex) {
  return TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_Name", storeIndex + 1)) + " " +
         TranslateUtil::GetTranslationByKey("HotelPass_Title");
}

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
  PopCanvasPanelBase::OnWake();
  Btn_CloseAll->onClick.Add(*this, &HotelPassCanvas::Close);
  Btn_PreviewExpert->onClick.Add(*this, &HotelPassCanvas::OnClickPreviewExpertPass);
  Btn_PreviewElite->onClick.Add(*this, &HotelPassCanvas::OnClickPreviewElitePass);
  Btn_JumpNextArea->onClick.Add(*this, &HotelPassCanvas::OnJumpNextArea);
  JumpOffsetY = static_cast<int>(CanvasHeight() / 4);
  source.record = []() -> StoreDataGlobal& { return PersistenceData::Instance().CurrentStoreDataGlobal(); };
  source.table = []() -> const HotelPassConfBase& { return ConfigManager::HotelPassDataBase(); };
  source.levels = []() -> const StoreLevelConfigDatabase& { return ConfigManager::StoreLevelConfigDatabase(); };
  source.press = [this](HotelPassItem& row, Track track) { OnClickReward(row, track); };
}

StoreDataGlobal& HotelPassCanvas::Store() const { return PersistenceData::Instance().CurrentStoreDataGlobal(); }

void HotelPassCanvas::Init() {
  const HotelPassConfBase& table = ConfigManager::HotelPassDataBase();
  Store().InitHotelPassUpgradeState(table.TotalConfigCount());
  SetIapIds(false);

  AreaCount = static_cast<int>(ConfigManager::StoreLevelConfigDatabase().StoreRebrithThresholds.size());
  GetAreaHeight();
  const auto length = [this](int area) {
    const StoreDataGlobal& store = Store();
    return HotelPassAreaLayout::Of(area, ConfigManager::StoreLevelConfigDatabase().StoreRebrithThresholds,
                                   store.RebirthLevel, FrontExtraSpaceHeight, BackExtraSpaceHeight)
        .Height(kRowHeight);
  };
  areaList->SetLengths(length);
  if (!isListReady) {
    areaList->Init(AreaCount, [this](ui::RecyclingList& list, int index) { return OnGetItemByIndex(list, index); });
    isListReady = true;
  } else {
    areaList->SetCount(AreaCount);
  }

  const InstanceManager& scene = *InstanceManager::Instance();
  for (const auto& image : Imgs_Diamond) image->SetSprite(scene.RewardIconSo->GetIconById(PersistenceData::DIAMOND));
  for (const auto& image : Imgs_SkillCoin)
    image->SetSprite(scene.RewardIconSo->GetIconById(PersistenceData::SKILLCOIN));
  for (const auto& image : Imgs_Money) image->SetSprite(scene.GetCurrentStoreCurrencyIcons().SmallIcon);
  ShopName =
      TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_Name", ConfigManager::CurrentStoreIndex() + 1));

  const HotelPassConfBase::TrackTotal expert = table.GetRewardsCountInExpert(), elite = table.GetRewardsCountInElite();
  PassPreview_Expert.InitAll(true, ShopName, "ExpertPass", expert.diamonds, expert.skillCoins, expert.money,
                             [this] { OnBuyExpertPass(); });
  PassPreview_Elite.InitAll(false, ShopName, "ElitePass", elite.diamonds, elite.skillCoins, elite.money,
                            [this] { OnBuyElitePass(); });
  if (UIManager* hud = UIManager::Instance(); hud && !discountButton) {
    discountButton = hud->GetObject().GetInChildren<HotelPassDiscountButton>(engine::Inactive::Include);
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

void HotelPassCanvas::GetAreaHeight() {
  AreaBeginEndPosList.clear();
  const std::vector<int>& thresholds = ConfigManager::StoreLevelConfigDatabase().StoreRebrithThresholds;
  const int rebirths = Store().RebirthLevel;
  int a = 100, begin = 0;
  for (int area = 0; area < std::ssize(thresholds); ++area) {
    if (area > rebirths) a += FrontExtraSpaceHeight;
    const int end = thresholds[area] * kRowHeight + a - JumpOffsetY;
    AreaBeginEndPosList.emplace_back(begin, end);
    begin = end;
  }
  MaxHeight = thresholds.empty() ? 0 : thresholds.back() * kRowHeight + a - static_cast<int>(CanvasHeight()) / 2;
}

engine::Object* HotelPassCanvas::OnGetItemByIndex(ui::RecyclingList& list, int index) {
  if (index < 0 || index >= AreaCount) return nullptr;
  engine::Object& block = list.NewItem();
  HotelPassArea& area = block.Require<HotelPassArea>();
  if (std::ranges::find(hotelPassAreas, engine::Ref(&area)) == hotelPassAreas.end()) {
    area.Init(FrontExtraSpaceHeight, BackExtraSpaceHeight, source);
    hotelPassAreas.emplace_back(area);
  }
  area.SetItemData(index);
  return &block;
}

void HotelPassCanvas::Open() {
  rootGameObject->SetActive(true);
  CurAreaIdx = ConfigManager::StoreLevelConfigDatabase().GetCurStoreLevelThresholdIdx();
  GetAreaHeight();
  areaList->Refresh();
  Text_HotelPassTitle->SetText(TitleOf(ConfigManager::CurrentStoreIndex()));
  Navigate(static_cast<float>((Store().StoreLevel() - 1) * kRowHeight));
  RefreshTrackButtons();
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
  scrollRect->scrollable =
      ConfigManager::CurrentStoreIndex() != 0 || TutorialCommonTrigger::IsPublished(kFirstOpenPreviewElitePass);
}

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

void HotelPassCanvas::RefreshTrackButtons() {
  const StoreDataGlobal& store = Store();
  Obj_CollectExpertIcon->SetActive(store.IsBuyStoreExpertPass);
  Obj_CollectEliteIcon->SetActive(store.IsBuyStoreElitePass);
  Btn_PreviewExpert->GetObject().SetActive(!store.IsBuyStoreExpertPass);
  Btn_PreviewElite->GetObject().SetActive(!store.IsBuyStoreElitePass);
  BtnEffect_PreviewExpert->SetActive(!store.IsBuyStoreExpertPass);
  BtnEffect_PreviewElite->SetActive(!store.IsBuyStoreElitePass);
}

void HotelPassCanvas::RefreshAllAreas() {
  for (const auto& area : hotelPassAreas) {
    if (area) area->RefreshAll();
  }
}

void HotelPassCanvas::OnClickReward(HotelPassItem& row, Track track) {
  OnClick();
  if (row.Level() > Store().StoreLevel()) return;
  if (!Owns(Store(), track)) return track == Track::Expert ? OnClickPreviewExpertPass() : OnClickPreviewElitePass();
  if (!ClaimPassCell(source, row, track)) return;
  SendClaimEvent(RewardOf(ConfigManager::HotelPassDataBase(), {row.Level(), track}), track);
}

void HotelPassCanvas::SendClaimEvent(const RewardData& reward, Track track) const {
  const StoreDataGlobal& store = Store();
  Analytics::CreateEvent("shop_pass_reward", Analytics::ReportLevel::Basic)
      .Record("i_store_idx", int64_t{store.StoreIdx})
      .Record("i_store_level", int64_t{store.StoreLevel()})
      .Record("s_reward_type", reward.GetRewardTypeString())
      .Record("s_pass_type", std::string(PassTypeName(track)))
      .Send(Analytics::ReportPlatform::EventAnalytics);
}

void HotelPassCanvas::OnClickPreviewExpertPass() {
  HotelPassPreviewPanel& preview = PassPreview_Expert.Current();
  preview.GetObject().SetActive(true);
  preview.Open();
}

void HotelPassCanvas::OnClickPreviewElitePass() {
  PassPreview_Elite.Current().Open();
  TutorialCommonTrigger::PublishAndSave(kFirstOpenPreviewElitePass);
  scrollRect->scrollable = true;
}

void HotelPassCanvas::OnBuyExpertPass() {
  IAPManager::Instance()->PurchaseProduct(ExpertIapId, WhileAlive(*this, [this] { OnBuyExpertPassSuccess(); }),
                                          nullptr);
}

void HotelPassCanvas::OnBuyElitePass() {
  IAPManager::Instance()->PurchaseProduct(EliteIapId, WhileAlive(*this, [this] { OnBuyElitePassSuccess(); }), nullptr);
}

void HotelPassCanvas::OnBuyExpertPassSuccess() { OnTrackBought(Track::Expert); }

void HotelPassCanvas::OnBuyElitePassSuccess() { OnTrackBought(Track::Elite); }

void HotelPassCanvas::OnTrackBought(Track track) {
  StoreDataGlobal& store = Store();
  const bool isExpert = track == Track::Expert;
  if (!Account().HasPurchaseRemoveAD()) {
    Account().SetHasPurchaseRemoveAD(true);
    (isExpert ? store.IsPurchaseRemoveADInExpertPass : store.IsPurchaseRemoveADInElitePass) = true;
    std::vector<bool>& flags = FlagsOf(store, track);
    if (!flags.empty()) flags[0] = true;
  }
  (isExpert ? store.IsBuyStoreExpertPass : store.IsBuyStoreElitePass) = true;
  ShopItemManager::Instance()->UpdateAllShopItemContent();
  RefreshTrackButtons();
  PassPreview_Expert.ForEach([](HotelPassPreviewPanel& panel) { panel.ShowAdsNote(false); });
  PassPreview_Elite.ForEach([](HotelPassPreviewPanel& panel) { panel.ShowAdsNote(false); });
  (isExpert ? PassPreview_Expert : PassPreview_Elite).ForEach([](HotelPassPreviewPanel& panel) { panel.Close(); });
  RefreshAllAreas();
  // A track paid for is kept on disk at once, not at the next save.
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::AfterInteractiveWithShop);
}

void HotelPassCanvas::SetIapIds(bool discount) {
  const int store = ConfigManager::CurrentStoreIndex();
  ExpertIapId = engine::Format("{0}{1}", discount ? ExpertPassDiscountIapPrefix : ExpertPassIapPrefix, store);
  EliteIapId = engine::Format("{0}{1}", discount ? EliteDiscountIapPrefix : EliteIapPrefix, store);
}

void HotelPassCanvas::RefreshPrices() {
  PassPreview_Expert.ForEach([](HotelPassPreviewPanel& panel) { panel.RefreshPrice(); });
  PassPreview_Elite.ForEach([](HotelPassPreviewPanel& panel) { panel.RefreshPrice(); });
}

void HotelPassCanvas::Navigate(float distance) {
  scrollRect->StopMovement();
  const float travel = std::max(scrollRect->content->Size().y - ui::PlacementOf(scrollRect->GetObject()).size.y, 0.f);
  scrollRect->content->at.y = std::clamp(distance, 0.f, travel);
}

void HotelPassCanvas::NavigateTweened(float distance) {
  scrollRect->StopMovement();
  tween::MoveAnchoredY(*scrollRect->content, -distance, 0.5f).Ease(Ease::InQuart).OnComplete(WhileAlive(*this, [this] {
    RefreshJumpButton();
  }));
}

int HotelPassCanvas::AreaAtScroll(bool noneIsFirst) const {
  const float y = scrollRect->content->at.y;
  if (CurAreaIdx >= std::ssize(AreaBeginEndPosList)) return 0;
  for (int area = CurAreaIdx; area < std::ssize(AreaBeginEndPosList); ++area) {
    const auto [begin, end] = AreaBeginEndPosList[area];
    if (static_cast<float>(begin) < y && y < static_cast<float>(end)) return area;
  }
  return noneIsFirst ? 0 : static_cast<int>(AreaBeginEndPosList.size()) - 1;
}

void HotelPassCanvas::RefreshJumpButton() {
  if (AreaBeginEndPosList.empty()) return Btn_JumpNextArea->GetObject().SetActive(false);
  const int current = AreaAtScroll(false);
  if (scrollRect->NormalizedPosition() <= 0.05f) return Btn_JumpNextArea->GetObject().SetActive(false);
  const int area = scrollRect->content->at.y <= 0 ? 0 : current;
  const StoreLevelConfigDatabase& levels = ConfigManager::StoreLevelConfigDatabase();
  const int lastRow = levels.GetBeginAndEndStoreLevelThreshold(area).second - 1;
  const HotelPassConfBase& table = ConfigManager::HotelPassDataBase();
  const int row = std::clamp(lastRow, 0, std::max(table.TotalConfigCount() - 1, 0));
  const RewardData& reward = table.ElitePassRewardConf.at(row);
  Text_JumpNextArea->SetText(engine::Format("{0} {1}: {2}", TranslateUtil::GetTranslationByKey("Level"), row,
                                            reward.GetHotelRewardCountString()));
  Img_JumpNextArea->SetSprite(reward.GetRewardIcon());
  Btn_JumpNextArea->GetObject().SetActive(true);
}

void HotelPassCanvas::OnJumpNextArea() {
  OnClick();
  if (AreaBeginEndPosList.empty()) return;
  const int area = AreaAtScroll(true);
  const float target = area == std::ssize(AreaBeginEndPosList) - 1
                           ? static_cast<float>(MaxHeight)
                           : static_cast<float>(AreaBeginEndPosList[area].second + 10);
  NavigateTweened(-target);
}

std::string HotelPassCanvas::DiscountTimeLeft() const {
  const auto special = ShopItemManager::GetCurrentSpecialEventPeriod();
  const engine::DateTime end =
      special ? ServerTimeLoader::CalculateLocalDateTime(special->EndTime.ToUniversalTime().ToUnixSeconds())
              : ServerTimeLoader::CalculateLocalDateTime(Store().CurPassDiscountTimeStamp);
  return Utils::UITimeUtils::GetTimeString(end - ServerTimeLoader::NowLocalDateTime());
}

void HotelPassCanvas::SetDiscountState() {
  const std::string left = isDiscount ? DiscountTimeLeft() : std::string();
  for (const auto& root : Obj_DiscountRoot) root->SetActive(isDiscount);
  if (isDiscount) {
    for (const auto& text : Text_DiscountTime) text->SetText(left);
  }
  PassPreview_Expert.Current().ShowDiscount(isDiscount, left);
  PassPreview_Elite.Current().ShowDiscount(isDiscount, left);
}

void HotelPassCanvas::StepDiscount() {
  if (!isInit || !TutorialCommonTrigger::IsPublished(kFirstCollectFreeReward)) return;
  StoreDataGlobal& store = Store();
  if (store.IsBuyStoreExpertPass && store.IsBuyStoreElitePass) {
    if (isDiscount) {
      isDiscount = false;
      SetIapIds(false);
      RefreshPrices();
    }
  } else if (const bool open = discountSchedule.CheckDiscount(store, SpecialEventEnd()); open != isDiscount) {
    isDiscount = open;
    SetIapIds(open);
    RefreshPrices();
  }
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
  Store().CurPassDiscountTimeStamp = StoreDataGlobal::kNoDiscount;
  Store().NextPassDiscountTimeStamp = StoreDataGlobal::kNoDiscount;
}

void HotelPassCanvas::debugStartDiscount() { discountSchedule.StartDiscount(Store()); }

}  // namespace Tolvane::Pass
