/*
 * Shows one store on the map: the money waiting there, two upgrade rows and the progress towards a
 * rebirth. Init picks the store, and the accessors look up its save data and config through
 * _storeIdx, so the store has to be set before anything is drawn. Collecting by advert and by
 * diamonds both end in Collect, which empties the storage, redraws the amount and sends the money
 * flying. While the mask image is enabled, OnUpdate repeats the money refresh on a timer. The
 * rebirth button hides the background and hands over to the rebirth panel.
 */
#include "game/progression/offline/OfflineRewardPanel.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/MoneyVeiw.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/map/ChoseSceneCanvas.h"
#include "game/progression/map/RebirthPanel.h"
#include "game/progression/map/StoreNames.h"
#include "game/progression/offline/OfflineUpgradeItem.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"
#include "game/tutorial/TutorialUnlockerTrigger.h"
#include "game/util/NumberToString.h"
#include "game/util/StoreIndexSwitchObjects.h"

namespace Tolvane {
namespace {

constexpr char kPlacement[] = "Offline";
constexpr char kRebirthReadyId[] = "RebirthCouldClick";
// The gate's store opens rebirths at this level even without its row.
constexpr int kLevelThatOpensRebirths = 3;

const std::vector<int>& ThresholdsOf(int storeIdx) {
  return ConfigStoresManager::Store(storeIdx).StoreLevelConfigDatabase().StoreRebrithThresholds;
}

// A store with no entry in the save counts as below the level. The entry is tested first, so the
// getter is not called for a store that has none.
bool HasReachedLevel(int storeIdx, int level) {
  PersistenceData& save = PersistenceData::Instance();
  return save.GlobalData.GlobalStoreDatas.contains(storeIdx) &&
         save.GetStoreDataGlobalByIdx(storeIdx).StoreLevel() >= level;
}

}  // namespace

void OfflineRewardPanel::Describe(engine::Fields<OfflineRewardPanel>& fields) {
  ENGINE_FIELDS(fields, RefreshTime, DiamondActiveColor, DiamondInActiveColor, fillRateAreas, rebirthOpenStoreIdx,
                rebirthOpenBranch, rebirthOpenOrder, rebirthOpenId);
  ENGINE_FIELDS(fields, choseSceneCanvas, _rebirthPanel, BG1, TopUIMainMode, TopUIMainActivity, GoBottom, ExtraInfo,
                storePictures, CanvasGroup, currentStoreNote, UpgradeItems);
  ENGINE_FIELDS(fields, Text_StoreName, Text_StoreActivityName, Text_StoreCounrty, Text_StoreLevel,
                Text_StoreActivityLevel, Text_TotalStorageMoney, Text_StorageMoneyLimit, Text_OfflineRewardSpeed,
                Text_DiamondCost, Text_OfflineUpgradeMaxTip, LocPara_RebrithTip);
  ENGINE_FIELDS(fields, Img_MoneyIcons, Img_SkillCoinIcons, Img_DiamondIcon, Img_ReBrithBar, Btn_Diamond, Btn_Ads,
                Btn_ReBrith);
}
ENGINE_REGISTER(OfflineRewardPanel);

StoreDataGlobal& OfflineRewardPanel::StoreDataGlobal() const {
  return PersistenceData::Instance().GetStoreDataGlobalByIdx(_storeIdx);
}

const OfflineRewardConfig& OfflineRewardPanel::OfflineRewardConfig() const {
  return ConfigManager::OfflineRewardConfDB().OfflineRewardConfigs.at(_storeIdx);
}

const std::vector<int>& OfflineRewardPanel::StoreRebrithThresholds() const { return ThresholdsOf(_storeIdx); }

void OfflineRewardPanel::OnWake() {
  Mask = GetObject().Require<ui::Image>();
  Btn_Ads->onClick.Add(*this, &OfflineRewardPanel::CollectByAd);
  Btn_Diamond->onClick.Add(*this, &OfflineRewardPanel::CollectByDiamond);
  Btn_ReBrith->onClick.Add(*this, &OfflineRewardPanel::StoreBrith);
}

void OfflineRewardPanel::OnUpdate() {
  // The clock stands still too while the mask is off, so hidden time does not count towards the
  // next refresh.
  if (!Mask->Enabled()) return;
  _time += engine::Time::Delta();
  // The refresh sets the clock back to zero, so one made elsewhere, such as after collecting, also
  // puts off the next timed one.
  if (_time > RefreshTime) RefreshOfflineRewardInfo();
}

void OfflineRewardPanel::Init(int storeIdx) {
  _storeIdx = storeIdx;
  // Read once and kept until the next Init, so the label, the balance check and the charge agree
  // on one price.
  _diamondPrice = AdvertPriceInDiamonds();
  // StoreBrith may have left the background hidden.
  BG1->SetActive(true);
  // Has to come before SetOfflineUpgrade, which looks through these states for the upgrades still
  // to be sold.
  StoreDataGlobal().InitOfflineUpgradeState(OfflineRewardConfig().MaxLevel);
  UIManager::Instance()->MoneyView->ChangeMoneyType(storeIdx);
  SetStoreBaseInfo();
  SetOfflineUpgrade();
  RefreshOfflineRewardInfo();
  ExtraInfo->SetActive(!IsInFestivalStore());
  Analytics::OpenUI("NewOffline");
}

void OfflineRewardPanel::SetStoreBaseInfo() const {
  // One flag decides whether the group takes input, whether the note is hidden and what analytics
  // hears about the advert button.
  const bool isElsewhere = _storeIdx != ConfigManager::CurrentStoreIndex();
  CanvasGroup->interactable = isElsewhere;
  currentStoreNote->SetActive(!isElsewhere);
  Analytics::RewardAdButtonShow(kPlacement, isElsewhere);

  TopUIMainActivity->SetActive(IsInFestivalStore());
  TopUIMainMode->SetActive(!IsInFestivalStore());
  GoBottom->SetActive(!IsInFestivalStore());
  for (const auto& name : {Text_StoreName, Text_StoreActivityName}) name->SetText(StoreName(_storeIdx));
  for (const auto& level : {Text_StoreLevel, Text_StoreActivityLevel}) {
    level->SetText(engine::ToText(StoreDataGlobal().StoreLevel()));
  }
  Text_StoreCounrty->SetText(StoreCountry(_storeIdx));
  ShowLimitAndSpeed();
  ShowIcons();
  ShowRebirthProgress();
}

void OfflineRewardPanel::ShowLimitAndSpeed() const {
  // An upgrade row calls this method as well, once its purchase has raised the speed.
  Text_StorageMoneyLimit->SetText(NumberToString::ToString(StoreDataGlobal().OfflineRewardLimit));
  Text_OfflineRewardSpeed->SetText(HourlyGainText(StoreDataGlobal().GetTotalOfflineRewardSpeed()));
}

void OfflineRewardPanel::ShowIcons() const {
  const InstanceManager& icons = *InstanceManager::Instance();
  for (const auto& image : Img_MoneyIcons) image->SetSprite(icons.CurrencyIconSo->GetCurrencyIcon(_storeIdx).SmallIcon);
  for (const auto& image : Img_SkillCoinIcons) image->SetSprite(icons.GetSkillCoin());
  Img_DiamondIcon->SetSprite(icons.GetDiamondIcon());
  storePictures->SetStoreIndexObjectsEnable(_storeIdx);
}

void OfflineRewardPanel::ShowRebirthProgress() const {
  Img_ReBrithBar->SetFill(RebirthBarFill(StoreDataGlobal().StoreLevel(), StoreRebrithThresholds(), fillRateAreas));
  // Offered and open differ by the store's own level. A main store that passes the gate but is
  // short of its level shows the button greyed out, with the tip naming the level it needs. A
  // festival store is both at once, so its tip stays hidden.
  const bool isOffered = IsInFestivalStore() || (!IsReachMaxRebirthCount() && IsReachRebirthLevelCondition());
  Btn_ReBrith->interactable = IsRebirthOpen();
  Btn_ReBrith->GetObject().SetActive(isOffered);
  const int neededLevel = LevelOfCycle(StoreRebrithThresholds(), StoreDataGlobal().RebirthLevel);
  LocPara_RebrithTip->SetParameter("level", engine::ToText(neededLevel));
  LocPara_RebrithTip->GetObject().SetActive(isOffered && !Btn_ReBrith->interactable);
}

void OfflineRewardPanel::SetOfflineUpgrade() {
  // A negative index leaves its row empty. A negative first index is taken to mean that nothing is
  // left to buy, and the tip appears.
  const auto [first, second] = StoreDataGlobal().GetFirstTwoOfflineUpgradeIdx();
  UpgradeItems.at(0)->Init(0, first, *this);
  UpgradeItems.at(1)->Init(1, second, *this);
  ShowMaxTip(first < 0);
}

void OfflineRewardPanel::ShowMaxTip(bool show) const { Text_OfflineUpgradeMaxTip->GetObject().SetActive(show); }

void OfflineRewardPanel::RefreshOfflineRewardInfo() {
  _time = 0;
  ShowDiamondPrice(*Text_DiamondCost, _diamondPrice, DiamondActiveColor, DiamondInActiveColor);
  const int money = StoreDataGlobal().GetStorageAndOfflineMoney();
  // With nothing waiting, both ways of collecting are closed, so neither an advert nor diamonds go
  // on an empty storage.
  Btn_Ads->interactable = money != 0;
  Btn_Diamond->interactable = money != 0;
  // The limit after the slash is a text of its own, written by ShowLimitAndSpeed.
  Text_TotalStorageMoney->SetText(NumberToString::ToString(money) + "/");
}

void OfflineRewardPanel::CollectByAd() {
  // The reward arrives later and uses the panel's members, so WhileAlive ties the callback to the
  // panel's life.
  AdManager::Instance()->ShowReward(
      kPlacement, engine::WhileAlive(*this, [this](float /*seconds*/) { Collect(*Btn_Diamond, 40); }));
}

void OfflineRewardPanel::CollectByDiamond() {
  PersistenceData& save = PersistenceData::Instance();
  // With too few diamonds, this press leads to the shop and neither collects nor charges anything.
  if (!save.HasEnoughDiamond(_diamondPrice)) return choseSceneCanvas->JumpToShop();
  // Collecting and paying share one SaveTogether, so that they are saved as one change.
  save.SaveTogether([&] {
    Collect(*Btn_Ads, 25);
    save.AddDiamond(-_diamondPrice, "GetOfflineByDiamond");
  });
}

void OfflineRewardPanel::Collect(const ui::Button& flyFrom, int icons) {
  // The heap that greets a new owner counts as picked up with the rest of the floor.
  TutorialCommonTrigger::PublishAndSave(FirstMoneyTakenId(_storeIdx));
  // The storage is emptied before the refresh, which then reads the new amount and sets both
  // buttons by it.
  StoreDataGlobal().CollectStorageAndOfflineMoney();
  RefreshOfflineRewardInfo();

  // By the time the money lands, the counter may have gone back to the store being played.
  const auto onLanding = engine::WhileAlive(*this, [this, store = _storeIdx] {
    // The store was copied at the moment of collecting, because Init may point the panel at
    // another one during the flight.
    if (choseSceneCanvas->IsOpenFor(store)) UIManager::Instance()->MoneyView->ChangeMoneyType(store);
  });
  TinyAttractionPayload flight({ui::ScreenPoint(flyFrom.GetObject()), 0}, TinyAttractionType::Money, icons, onLanding);
  flight.StoreIndx = _storeIdx;
  engine::EventBus::Publish(flight);
}

void OfflineRewardPanel::StoreBrith() {
  PlayClickFeedback();
  // Asked for its side effect too: a yes publishes the ready step, which so comes before the click
  // step.
  if (IsTutorialRebirthOpen()) TutorialCommonTrigger::PublishNotSave("RebirthPanelOpenClicked");
  BG1->SetActive(false);
  _rebirthPanel->Show(_storeIdx, *this);
}

// Counterpart of StoreBrith; apart from this, Init is what brings the background back.
void OfflineRewardPanel::OpenByCloseStoreBirth() const { BG1->SetActive(true); }

// Not a plain query, since a yes for a main store publishes the ready step. ShowRebirthProgress
// asks it, so merely drawing the panel can publish. A festival store answers before the checks and
// the publishing.
bool OfflineRewardPanel::IsRebirthOpen() const {
  if (IsInFestivalStore()) return true;
  const int neededLevel = LevelOfCycle(StoreRebrithThresholds(), StoreDataGlobal().RebirthLevel);
  // A main store needs a rebirth left to do, its own level for the current cycle and the gate that
  // is shared by the stores.
  if (IsReachMaxRebirthCount() || !HasReachedLevel(_storeIdx, neededLevel) || !IsReachRebirthLevelCondition()) {
    return false;
  }
  TutorialCommonTrigger::PublishNotSave(kRebirthReadyId);
  return true;
}

bool OfflineRewardPanel::IsTutorialRebirthOpen() const {
  // Asks for the unlock row itself; the level that IsReachRebirthLevelCondition accepts in its
  // place does not count here.
  if (!HasReachedLevel(0, LevelOfCycle(ThresholdsOf(0), 0)) || !IsRebirthRowUnlocked()) return false;
  TutorialCommonTrigger::PublishNotSave(kRebirthReadyId);
  return true;
}

bool OfflineRewardPanel::IsRebirthRowUnlocked() const {
  return TutorialUnlockerTrigger::IsUnlocked(rebirthOpenStoreIdx, rebirthOpenBranch, rebirthOpenOrder, rebirthOpenId);
}

bool OfflineRewardPanel::IsReachRebirthLevelCondition() const {
  // Either is enough. With the default gate, store 1 at level 3 opens rebirths while its row is
  // still locked, but at level 2 the row has to be unlocked.
  return IsRebirthRowUnlocked() || HasReachedLevel(rebirthOpenStoreIdx, kLevelThatOpensRebirths);
}

// With a maximum of 2, a store that has done 0 or 1 rebirths may go on, and one that has done 2
// may not.
bool OfflineRewardPanel::IsReachMaxRebirthCount() const { return StoreDataGlobal().RebirthLevel >= RebirthMaxLevel; }

}  // namespace Tolvane
