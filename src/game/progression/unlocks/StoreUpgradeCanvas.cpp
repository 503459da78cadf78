/*
 * Opens when the store level changes, shows the reward and offers to pay it again for an advert or
 * diamonds. Show fixes the reward and the price, and ReShow opens the panel, also on the way back
 * from the diamond shop. awaitsChoice is true while a choice is still open: the buttons and the
 * advert's callback check it and FlyReward clears it, so a second tap or a late advert pays
 * nothing.
 */
#include "game/progression/unlocks/StoreUpgradeCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/NumberToString.h"

namespace Tolvane {
namespace {

constexpr char kPlacement[] = "StoreUpgrade";
constexpr char kDoubleReason[] = "StoreUpgradeDouble";

// The save model doubles this one by itself.
bool IsFirstLevelUpOfFirstStore() {
  return ConfigManager::CurrentStoreIndex() == 0 && PersistenceData::Instance().CurrentStoreLevel() == 2;
}

}  // namespace

void StoreUpgradeCanvas::Describe(engine::Fields<StoreUpgradeCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, LevelStr, MoneyStr, TokenStr, DiamondStr, AdsBtn, DiamondBtn, NormalBtn, MoneyImg, TokenImg,
                DiamondImg, tokenCell, adIcon, freeStr, DiamondActiveColor, DiamondInActiveColor);
}
ENGINE_REGISTER(StoreUpgradeCanvas);

void StoreUpgradeCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  AdsBtn->onClick.Add(*this, &StoreUpgradeCanvas::WatchAdGetDouble);
  DiamondBtn->onClick.Add(*this, &StoreUpgradeCanvas::GetDoubleByCostDiamond);
  NormalBtn->onClick.Add(*this, &StoreUpgradeCanvas::GetNormalRewardMoney);
  // The panel is kept across scenes, so this one subscription serves the stores that are loaded
  // later too.
  PersistenceData::Instance().DontDestroy_OnStoreLevelChange.Add(*this, &StoreUpgradeCanvas::Show);
  GetObject().KeepAcrossScenes();
  // The reward is paid already, and doubling it now would pay the next store.
  engine::World::Instance().sceneUnloaded.Add(*this, [this] {
    // Clearing the flag also makes an advert that is still running return without paying.
    if (std::exchange(awaitsChoice, false)) Withdraw();
  });
}

void StoreUpgradeCanvas::Show(int /*oldLevel*/, int newLevel) {
  UIManager::Instance()->OnStoreUpgradeCanvasOpen.Emit();

  // Read and cleared in one step, so only one popup is free, even if the player leaves it without
  // choosing.
  const bool isFree = std::exchange(Account().isFirstUpgradeStore, false);
  if (isFree) TutorialCommonTrigger::PublishAndSave("FirstStoreUpgradeAdButton");
  adIcon->SetActive(!isFree);
  // This label also serves as state: WatchAdGetDouble reads its visibility to tell a free offer
  // from an advert.
  freeStr->SetActive(isFree);
  ShowReward(newLevel);
  Analytics::RewardAdButtonShow(kPlacement, true);

  Analytics::OpenUI(kPlacement);
  ReShow();
}

void StoreUpgradeCanvas::ReShow() {
  // A level-up may arrive during a visit to the shop; dropping the pending return keeps it from
  // opening the panel again later.
  backFromShop.Cancel();
  UIManager& hud = *UIManager::Instance();
  hud.SetCoveredBy(*this, true);
  hud.EnableTopCurrencyBar(true, false);
  hud.EnableStoreLevelBar(true, false);
  hud.SetAddButton(false);
  ShowDiamondPrice(*DiamondStr, _diamondPrice, DiamondActiveColor, DiamondInActiveColor);
  awaitsChoice = true;
  Open();
}

// Only the level that is reached pays, however many were skipped on the way.
void StoreUpgradeCanvas::ShowReward(int level) {
  _diamondPrice = AdvertPriceInDiamonds();
  // Rewards are looked up by the level that was left: reaching level 5 reads the entry for 4.
  _rewardMoney = ConfigManager::StoreLevelConfigDatabase().GetLevelRewardMoney(level - 1);
  _rewardToken = ConfigManager::StoreLevelConfigDatabase().GetLevelRewardToken(level - 1);

  LevelStr->SetText(engine::ToText(level));
  MoneyImg->SetSprite(InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().SmallIcon);
  MoneyStr->SetText(NumberToString::ToString(_rewardMoney));
  tokenCell->SetActive(_rewardToken > 0);
  TokenStr->SetText(engine::ToText(_rewardToken));
  DiamondImg->SetSprite(InstanceManager::Instance()->GetDiamondIcon());
}

void StoreUpgradeCanvas::GetNormalRewardMoney() {
  if (!awaitsChoice) return;
  OnClick();
  // awaitsChoice is still true here, so Close itself flies the single reward.
  Close();
}

void StoreUpgradeCanvas::WatchAdGetDouble() {
  if (!awaitsChoice) return;
  OnClick();
  // The free offer shows no advert and pays nothing here; only the flying icons are doubled.
  if (freeStr->ActiveSelf()) return CloseDoubled();
  AdManager::Instance()->ShowReward(kPlacement, engine::WhileAlive(*this, [this](float /*seconds*/) {
                                      // The advert ends some time after the tap, and the player
                                      // may have closed the panel or paid with diamonds by then.
                                      if (!awaitsChoice) return;
                                      if (!IsFirstLevelUpOfFirstStore()) PayAgain(kDoubleReason);
                                      CloseDoubled();
                                    }));
}

void StoreUpgradeCanvas::GetDoubleByCostDiamond() {
  if (!awaitsChoice) return;
  OnClick();
  PersistenceData& save = PersistenceData::Instance();
  if (!save.HasEnoughDiamond(_diamondPrice)) {
    // Without a shop to go to, the panel stays open and the choice stands.
    if (!ShopPanel::Find()) return;
    // Close ends the choice and flies the single reward; ReShow then offers the doubling again
    // with the same reward and price.
    Close();
    backFromShop = LeaveForDiamonds(kPlacement, *this, [this] { ReShow(); });
    return;
  }
  // The charge and the payment share one save, so that a quit between them cannot take the
  // diamonds and leave the reward unpaid. PayAgain's own SaveTogether nests inside this one.
  save.SaveTogether([&] {
    save.AddDiamond(-_diamondPrice, kDoubleReason);
    PayAgain("StoreUpgradeRewardDiamond");
  });
  CloseDoubled();
}

void StoreUpgradeCanvas::PayAgain(const std::string& reason) const {
  PersistenceData& save = PersistenceData::Instance();
  save.SaveTogether([&] {
    save.AddMoney(_rewardMoney, reason, false);
    save.AddSkillCoin(_rewardToken, reason, false);
  });
}

void StoreUpgradeCanvas::CloseDoubled() {
  // A reward of 3 tokens flies 6 icons. The money icons are a fixed number, 40 here and 25 for a
  // single reward, whatever the amount.
  FlyReward(40, 2 * _rewardToken);
  Close();
}

void StoreUpgradeCanvas::FlyReward(int moneyIcons, int tokenIcons) {
  // Cleared before Close runs, which would otherwise fly the single reward on top.
  awaitsChoice = false;
  FlyToCounter(TinyAttractionType::Money, ui::ScreenPoint(MoneyImg->GetObject()), moneyIcons);
  FlyToCounter(TinyAttractionType::SkillCoin, ui::ScreenPoint(TokenImg->GetObject()), tokenIcons);
}

void StoreUpgradeCanvas::Close() {
  if (awaitsChoice) FlyReward(25, _rewardToken);
  if (UIManager* hud = UIManager::Instance()) {
    if (!TutorialCommonTrigger::IsPublished(kFirstCloseId)) {
      TutorialCommonTrigger::PublishAndSave(kFirstCloseId);
      // Set before CheckStorePassState, so that the HUD's check already finds the button allowed.
      // SceneEventManager makes the same two changes on loading, for a player who quit before this
      // close.
      Account().isStorePassButtonActive = true;
      hud->CheckStorePassState();
    }
    hud->SetCoveredBy(*this, false);
    hud->SetAddButton(true);
    hud->OnStoreUpgradeCanvasClose.Emit();
  }
  PopCanvasPanelBase::Close();
}

}  // namespace Tolvane
