/*
 * Runs the HUD of a store scene: it ties the buttons to their popups, keeps the currency counters
 * in step with the save and decides what is visible. OnWake publishes the instance and attaches
 * the two bars; OnStart then subscribes, collects the buttons and sets the first visibility.
 * Screens that overlap are tracked in coveringScreens, while OnUpdate hands the two enable flags
 * on to the collected buttons every frame. The pass button follows its own rules, drawn from the
 * save.
 */
#include "game/interface/hud/UIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/daily/DailyTaskCanvas.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/interface/hud/MoneyVeiw.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/interface/hud/PackButtons.h"
#include "game/interface/hud/ThiefIndicator.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/map/StoreChain.h"
#include "game/progression/player_level/PlayerLevelManger.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Singleton.h"

namespace Tolvane {
namespace {

void ShowCount(ui::Text& counter, int value) { counter.SetText(std::to_string(value)); }

void OnClickMapButton() {
  ChoseScenceManager& map = *ChoseScenceManager::Instance();
  // While the next store is locked there is no way onward to show, so the map simply opens.
  IsNextStoreLocked() ? map.Show() : map.ShowWayOnward();
  PlayClickFeedback();
}

void OnClickActivityRebirthBtn() { ChoseScenceManager::Instance()->ActivityShow(); }

void OnClickDailyTaskButton() {
  PopPanelManager::Instance()->GetPopPanel<Daily::DailyTaskCanvas>().Open();
  PlayClickFeedback();
}

void OnClickActivityRankBtn() {
  // A missing panel makes the tap do nothing.
  if (auto* festival = PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>()) festival->ShowRank();
}

// A festival store's pass is the festival's own.
void OnClickHotelPassButton() {
  Analytics::SetShopEntrance("TopUIHotelPassButton");
  auto* festival = PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>();
  // Both conditions count: a festival panel may be found while the current store is an ordinary
  // one, and then the ordinary pass opens.
  if (festival && ConfigManager::CurrentStoreMode() == LevelMapperConfigDatabase::LevelMode::Activity) {
    festival->ShowPass();
  } else {
    PopPanelManager::Instance()->GetPopPanel<Pass::HotelPassCanvas>().Open();
  }
  PlayClickFeedback();
}

void OnClickPlayerLevelButton() {
  PopPanelManager::Instance()->GetPopPanel<PlayerLevelManger>().Open();
  PlayClickFeedback();
}

}  // namespace

void UIManager::Describe(engine::Fields<UIManager>& fields) {
  ENGINE_FIELDS(fields, TopUIs, AllChildrenButtonCloseObjects, StoreLevelBar, CurrencyBar, SideUI, AddMoneyButton,
                AddGemButton, MoneyView, thiefIndicator, PackButtonManager);
  ENGINE_FIELDS(fields, MapBtn, ActivityRebirthBtn, DailyTaskBtn, ActivityRankBtn, PlayerLevelBtn, StorePassBtn,
                StorePassRedPoint, DailyTaskRedPoint, PlayerLevelRedPoint);
  ENGINE_FIELDS(fields, DiamondRoot, DiamondStr, DiamondImg, SkillCoinRoot, SkillCoinStr, SkillCoinImg,
                TempUnlockManagerVoucherRoot, TempUnlockManagerVoucherStr, TempUnlockManagerVoucherImg,
                UnlockManagerVoucherRoot, UnlockManagerVoucherStr, UnlockManagerVoucherImg);
}
ENGINE_REGISTER(UIManager);

engine::Ref<UIManager> UIManager::Instance() { return LiveInstance<UIManager>(); }

void UIManager::OnWake() {
  // Instance reads this slot, so the HUD can be reached through it from here on.
  LiveInstance<UIManager>() = this;
  currencyBar.Attach(*CurrencyBar);
  storeLevelBar.Attach(*StoreLevelBar);
}

void UIManager::OnStart() {
  MapBtn->onClick.Add(*this, &OnClickMapButton);
  ActivityRebirthBtn->onClick.Add(*this, &OnClickActivityRebirthBtn);
  ActivityRankBtn->onClick.Add(*this, &OnClickActivityRankBtn);
  PlayerLevelBtn->onClick.Add(*this, &OnClickPlayerLevelButton);
  DailyTaskBtn->onClick.Add(*this, &OnClickDailyTaskButton);
  StorePassBtn->onClick.Add(*this, &OnClickHotelPassButton);
  FollowWallet();
  ShowCurrencyIcons();
  // Inactive buttons are collected too, since they may be shown later. The list is built just this
  // once, so a button added under these roots afterwards is not governed by TotalEnable.
  for (const engine::Object* root : AllChildrenButtonCloseObjects) {
    std::ranges::copy(root->GetAllInChildren<ui::Button>(engine::Inactive::Include), std::back_inserter(AllButtons));
  }
  ShowWhatIsEarned();
  // The voucher counters start hidden; building a voucher reward request brings them back through
  // EnableVoucher.
  EnableVoucher(false);
}

void UIManager::OnUpdate() {
  // Written every frame, so a value that other code gives to interactable on one of these buttons
  // lasts until the next update at most. To block them, clear one of the flags behind TotalEnable
  // instead.
  for (ui::Button* button : AllButtons) {
    if (button) button->interactable = TotalEnable();
  }
}

void UIManager::FollowWallet() {
  PersistenceData& data = PersistenceData::Instance();
  // The handlers are set before the Update calls below, so that whatever those calls raise already
  // reaches the labels and the counters do not start out with their authored text.
  data.OnDiamondChange.Replace(*this, &UIManager::UpdateDiamond);
  data.OnSkillCoinChange.Replace(*this, &UIManager::UpdateSkillCoin);
  data.OnTempUnlockManagerVoucherChange.Replace(*this, &UIManager::UpdateTempUnlockManagerVoucher);
  data.OnUnlockManagerVoucherChange.Replace(*this, &UIManager::UpdateUnlockManagerVoucher);
  data.OnStoreLevelChange.Replace(*this, &UIManager::CheckStorePassState);
  data.UpdateDiamond();
  data.UpdateSkillCoin();
  data.UpdateTempUnlockManagerVoucher();
  data.UpdateUnlockManagerVoucher();
}

void UIManager::UpdateDiamond(int value) const { ShowCount(*DiamondStr, value); }
void UIManager::UpdateSkillCoin(int value) const { ShowCount(*SkillCoinStr, value); }
void UIManager::UpdateTempUnlockManagerVoucher(int value) const { ShowCount(*TempUnlockManagerVoucherStr, value); }
void UIManager::UpdateUnlockManagerVoucher(int value) const { ShowCount(*UnlockManagerVoucherStr, value); }

void UIManager::ShowCurrencyIcons() const {
  const IDtoSpriteScriptObject& icons = *InstanceManager::Instance()->RewardIconSo;
  DiamondImg->SetSprite(icons.GetIconById("Diamond"));
  SkillCoinImg->SetSprite(icons.GetIconById("SkillCoin"));
  TempUnlockManagerVoucherImg->SetSprite(icons.GetIconById("TempUnlockManagerVoucher"));
  UnlockManagerVoucherImg->SetSprite(icons.GetIconById("UnlockManagerVoucher"));
}

// Evaluated once, at start. What is earned later in the same scene has to be shown by other calls,
// such as ShowSkillCoinsAndDiamonds for those two counters.
void UIManager::ShowWhatIsEarned() const {
  const PersistenceData& data = PersistenceData::Instance();
  const bool festival = IsInFestivalStore();
  MapBtn->GetObject().SetActive(!festival && TutorialCommonTrigger::IsPublished(ChoseScenceManager::kTravelledId));
  SkillCoinRoot->SetActive(TutorialCommonTrigger::IsPublished("FirstUpgradePlayerLevelEnd"));
  DiamondRoot->SetActive(data.GlobalData.ShopSaveData.CanShowShop);
  ActivityRankBtn->GetObject().SetActive(data.CurrentActivityStoreIndex() == ConfigManager::CurrentStoreIndex());
}

// The bars switch without a fade. The side UI goes through EnableSideUI, which can still refuse to
// show it.
void UIManager::EnableAllUI(bool enable) {
  for (const auto& container : TopUIs) container->SetActive(enable);
  EnableSideUI(enable);
  EnableTopCurrencyBar(enable, false);
  EnableStoreLevelBar(enable, false);
}

void UIManager::SetCoveredBy(const engine::Component& screen, bool isCovered) {
  // Removing the screen first means that one announcing itself twice is listed once, and one that
  // was not listed does no harm by leaving. If A and B cover the HUD and A goes, B keeps it
  // hidden; when B goes too, it returns. The list must be up to date before EnableAllUI, because
  // EnableSideUI reads it.
  std::erase(coveringScreens, &screen);
  if (isCovered) coveringScreens.emplace_back(screen);
  EnableAllUI(coveringScreens.empty());
}

// A request to show is dropped, not remembered, while a screen covers the HUD. The side UI then
// comes back when the last screen leaves, even if it had been switched off separately before.
void UIManager::EnableSideUI(bool enable) { SideUI->SetEnabled(enable && coveringScreens.empty()); }

void UIManager::EnableTutorialUI(bool enable) {
  // The canvas is null in a scene without a tutorial.
  if (tutorialHintCanvas) tutorialHintCanvas->SetEnabled(enable);
}

void UIManager::EnableVoucher(bool enable) {
  TempUnlockManagerVoucherRoot->SetActive(enable);
  UnlockManagerVoucherRoot->SetActive(enable);
}

void UIManager::ShowSkillCoinsAndDiamonds() {
  SkillCoinRoot->SetActive(true);
  DiamondRoot->SetActive(true);
}

void UIManager::SetAddButton(bool enable) {
  if (enable) {
    // Asks the save instead of simply showing the pass button, so that closing a popup does not
    // reveal it to a player who has not got it yet.
    CheckStorePassState();
  } else {
    StorePassBtnState(false);
  }
  AddMoneyButton->SetVisible(enable);
  AddGemButton->SetVisible(enable);
}

// Once the player has the pass button it keeps its place in the column while a window hides it, so that the buttons
// under it stay where he knows them rather than close up into its place and drop back when the window goes.
void UIManager::StorePassBtnState(bool enable) {
  engine::Object& button = StorePassBtn->GetObject();
  // Three outcomes: enabled gives an active, visible button; disabled but owned gives an active,
  // transparent one; disabled and not owned gives an inactive one, which takes up no place.
  const bool holdsItsPlace = !enable && PersistenceData::Instance().GlobalData.isStorePassButtonActive;
  button.SetActive(enable || holdsItsPlace);
  ui::Group& shown = button.Require<ui::Group>();
  shown.alpha = holdsItsPlace ? 0.f : 1.f;
  // Transparency alone would leave the button tappable. The group's flags are used because
  // OnUpdate may rewrite the button's own interactable; without raycasts, touches go through to
  // what lies behind.
  shown.interactable = shown.blocksRaycasts = !holdsItsPlace;
}

// Brings the pass button and its red point in line with the save. It runs when the store level
// changes and when SetAddButton restores the buttons.
void UIManager::CheckStorePassState() {
  PersistenceData& data = PersistenceData::Instance();
  StorePassBtnState(data.GlobalData.isStorePassButtonActive);
  StorePassRedPoint->SetActive(data.CurrentStoreDataGlobal().HasUncollectedHotelPassRewards());
}

void UIManager::SetDailyTaskRedPoint(bool enable) { DailyTaskRedPoint->SetActive(enable); }

void UIManager::SerPlayLevelRedPoint(bool enable) { PlayerLevelRedPoint->SetActive(enable); }

void UIManager::UpdateButtonText(const ui::Button& button, std::string newText) {
  // Changes the first text found under the button; a button without one, such as a plain icon, is
  // left as it is.
  if (auto* label = button.GetObject().GetInChildren<ui::Text>()) label->SetText(std::move(newText));
}

}  // namespace Tolvane
