/*
 * Runs the popup in which a shelf's new look is picked. Init grants the plain stars, fills the
 * cards and opens; a preview changes just the model on show, and a choice ends in
 * OnUpgradeSelected, which saves the look, closes and sends the stars flying. A choice is open
 * while isUndecided is set and UpgradeTarget exists. The diamond route can leave for the shop and
 * come back through ReShow with the same shelf still waiting.
 */
#include "game/progression/unlocks/ChoseUpgradeCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/UpgradeShelfDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/services/Haptics.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

constexpr char kPlacement[] = "ChoseUpgrade";

}  // namespace

void ChoseUpgradeCanvas::Card::Describe(engine::Fields<Card>& fields) {
  ENGINE_FIELDS(fields, PreviewBtn, PreviewImg, RewardStar, RewardSlot, SelectImg);
}

void ChoseUpgradeCanvas::Describe(engine::Fields<ChoseUpgradeCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, SoundName, Color_DiamondEnough, Color_DiamondNotEnough, LevelStr, DiamondCostStr, cards,
                NormalUpgradeOneBtn, NormalUpgradeTwoBtn, AdvanceUpgradeAdBtn, AdvanceUpgradeDiamondBtn,
                AdvanceUpgradeDiamondImg, WatchAdRoot, NoWatchAdRoot, StarStarAnchor);
}
ENGINE_REGISTER(ChoseUpgradeCanvas);

void ChoseUpgradeCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  // The index is the look itself: 0 and 1 are the plain ones, 2 the advanced one. The same number
  // is saved in IDtoModels and passed to RefreshModel.
  for (int type = 0; type <= kAdvanced; ++type) {
    cards[type].PreviewBtn->onClick.Add(*this, [this, type] { PreiviousUpgrade(type); });
  }
  NormalUpgradeOneBtn->onClick.Add(*this, &ChoseUpgradeCanvas::NormalLevelUpOne);
  NormalUpgradeTwoBtn->onClick.Add(*this, &ChoseUpgradeCanvas::NormalLevelUpTwo);
  AdvanceUpgradeAdBtn->onClick.Add(*this, &ChoseUpgradeCanvas::WatchAdLevelUp);
  AdvanceUpgradeDiamondBtn->onClick.Add(*this, &ChoseUpgradeCanvas::SpendDiamondLevelUp);
  GetObject().KeepAcrossScenes();
  // A shelf that is gone has no look to choose.
  engine::World::Instance().sceneUnloaded.Add(*this, [this] {
    // The flag is cleared before Withdraw runs, and nothing is withdrawn if no choice was open.
    if (std::exchange(isUndecided, false)) Withdraw();
  });
}

void ChoseUpgradeCanvas::Init(Unlockable& upgradeTarget) {
  const int level = upgradeTarget.Level();
  // The config lists are read at level - 1, so level 1 uses entry 0 and level 0 has none.
  if (level < 1) return;
  // Settles a shelf that still waits, and so must come before UpgradeTarget and the star counts
  // are replaced. Does nothing if no choice is open.
  OnUpgradeSelected(0);

  const ShelfConfig* config = ConfigManager::UpgradeShelfDB().GetShelfConfigByID(upgradeTarget.ID);
  if (!config) return Debug::LogError("货架升级UI没有配置，ID: " + upgradeTarget.ID);
  UpgradeTarget = upgradeTarget;
  _normalUpgradeStar = config->NormalUpgradeStarList.at(level - 1);
  _advanceUpgradeStar = config->AdvanceUpgradeStarList.at(level - 1);
  ShowCards(level, config->AddItamSlotList.at(level - 1));
  ShowPrices();
  // From here on, Close takes the first look instead of just closing.
  isUndecided = true;
  // OnUpgradeSelected turned this off after the previous choice.
  _canvasGroup->interactable = true;

  // The plain stars are granted before any choice is made; the advanced look later adds just the
  // difference.
  PersistenceData::Instance().AddStar(_normalUpgradeStar, false);
  TutorialCommonTrigger::PublishNotSave(engine::Format("upgrade_open_{0}_{1}", upgradeTarget.ID, level));
  SoundManager::Instance()->Play2DRandomSound(SoundName, true);
  Open();
  Analytics::OpenUI(kPlacement);
  UIManager::Instance()->EnableSideUI(false);
  UIManager::Instance()->EnableTutorialUI(false);
}

// Players count levels from 1.
void ChoseUpgradeCanvas::ShowCards(int level, int addedSlots) {
  LevelStr->SetText(engine::Format("{0} {1}", engine::ToUpper(TranslateUtil::GetTranslationByKey("Level")), level + 1));
  // For level 1 the title says 2, while the icons are asked for with 0.
  const auto icons = InstanceManager::Instance()->UpgradeIconSo->GetUpgradeIcons(UpgradeTarget->ID, level - 1);
  const ui::Sprite pictures[] = {icons.normalOne, icons.normalTwo, icons.advance};
  for (int type = 0; type <= kAdvanced; ++type) {
    cards[type].PreviewImg->SetSprite(pictures[type]);
    // Shows the whole reward: with 5 plain and 12 advanced stars the cards read x5, x5 and x12.
    // The added slots are the same for the three looks.
    cards[type].RewardStar->SetText(engine::Format("x{0}", StarsFor(type)));
    cards[type].RewardSlot->SetText(engine::Format("+{0}", addedSlots));
  }
  MarkSelected(0);
}

void ChoseUpgradeCanvas::ShowPrices() {
  const globalData& account = Account();
  // SpendDiamondLevelUp charges this stored price, so the player pays what the button shows.
  _diamondPrice = AdvertPriceInDiamonds();
  AdvanceUpgradeDiamondBtn->GetObject().SetActive(account.ShopSaveData.CanShowShop);
  AdvanceUpgradeDiamondImg->SetSprite(InstanceManager::Instance()->GetDiamondIcon());
  ShowDiamondPrice(*DiamondCostStr, _diamondPrice, Color_DiamondEnough, Color_DiamondNotEnough);
  NoWatchAdRoot->SetActive(account.IsFirstChooseUpgrade);
  WatchAdRoot->SetActive(!account.IsFirstChooseUpgrade);
}

void ChoseUpgradeCanvas::MarkSelected(int type) {
  for (const Card& card : cards) card.SelectImg->SetActive(&card == &cards[type]);
}

void ChoseUpgradeCanvas::Open() {
  PopCanvasPanelBase::Open();
  UIManager::Instance()->SetAddButton(false);
  Analytics::RewardAdButtonShow(kPlacement, true);
  UIManager::Instance()->OnChoseUpgradeCanvasOpen.Emit();
}

void ChoseUpgradeCanvas::ReShow() {
  // The way back from the shop is used once. The scene may have been unloaded in the meantime,
  // hence the check that follows.
  backFromShop.Cancel();
  if (!AwaitsChoice()) return;
  UIManager::Instance()->SetAddButton(false);
  ShowPrices();
  // The base Open, so that the advert analytics and the open signal of this class's Open are not
  // repeated.
  PopCanvasPanelBase::Open();
}

void ChoseUpgradeCanvas::Close() {
  // OnUpgradeSelected clears isUndecided and calls Close again, and that second call goes on to
  // the real closing below.
  if (AwaitsChoice()) return OnUpgradeSelected(0);
  PopCanvasPanelBase::Close();
  // Gives back what Init and Open took from the HUD.
  if (UIManager* hud = UIManager::Instance()) {
    hud->OnChoseUpgradeCanvasClose.Emit();
    hud->SetAddButton(true);
    hud->EnableSideUI(true);
    hud->EnableTutorialUI(true);
  }
}

void ChoseUpgradeCanvas::PreiviousUpgrade(int type) {
  // Nothing is saved here; OnUpgradeSelected sets the model again to the look that is really
  // chosen.
  UpgradeTarget->RefreshModel(type);
  SoundManager::Instance()->Play2DRandomSound("UpgradePerview", true);
  LightHaptic();
  MarkSelected(type);
}

void ChoseUpgradeCanvas::SpendDiamondLevelUp() {
  PersistenceData& save = PersistenceData::Instance();
  if (!save.HasEnoughDiamond(_diamondPrice)) {
    OnClick();
    if (!ShopPanel::Find()) return;
    // The base Close, because this class's own would take the first look and end the choice before
    // the player is back with diamonds.
    PopCanvasPanelBase::Close();
    backFromShop = LeaveForDiamonds("SpendDiamondLevelUp", *this, [this] { ReShow(); });
    return;
  }
  save.SaveTogether([&] {
    // OnUpgradeSelected writes the look as well, but writing it here puts it in the same
    // SaveTogether call as the stars and the payment.
    save.SceneData.IDtoModels[UpgradeTarget->ID] = kAdvanced;
    GrantAdvancedStars();
    save.AddDiamond(-_diamondPrice, "SpendDiamond3C1LevelUp");
  });
  OnUpgradeSelected(kAdvanced);
}

void ChoseUpgradeCanvas::WatchAdLevelUp() {
  TutorialComplete();
  const auto takeAdvanced = [this, shelf = UpgradeTarget](float /*secondsWatched*/ = 0) {
    // The advert ends later, when the choice may be settled or Init may have brought another
    // shelf. Comparing with the captured shelf keeps the reward from going to the wrong one.
    if (!AwaitsChoice() || UpgradeTarget != shelf) return;
    GrantAdvancedStars();
    OnUpgradeSelected(kAdvanced);
  };
  // Reads the flag and clears it in one step, so the free advanced look is given once.
  if (std::exchange(Account().IsFirstChooseUpgrade, false)) return takeAdvanced();
  OnClick();
  AdManager::Instance()->ShowReward(kPlacement, engine::WhileAlive(*this, takeAdvanced));
}

void ChoseUpgradeCanvas::GrantAdvancedStars() const {
  // Init has already added the plain stars: with 5 plain and 12 advanced, this adds 7 to make 12.
  PersistenceData::Instance().AddStar(_advanceUpgradeStar - _normalUpgradeStar, false);
}

void ChoseUpgradeCanvas::OnUpgradeSelected(int type) {
  // Drops a second click, and calls from Init or Close when nothing waits.
  if (!AwaitsChoice()) return;
  // Must precede Close, which would otherwise call back into this method.
  isUndecided = false;
  _canvasGroup->interactable = false;
  TutorialComplete();
  PersistenceData::Instance().SceneData.IDtoModels[UpgradeTarget->ID] = type;
  UpgradeTarget->RefreshModel(type);
  UpgradeTarget->PlayUpgradeVFX();
  Close();
  OnClick();
  // Last, because stars that cannot fly are announced at once, and a level-up must find the HUD given back.
  FlyToCounter(TinyAttractionType::Star, ui::ScreenPoint(*StarStarAnchor), StarsFor(type));
}

void ChoseUpgradeCanvas::TutorialComplete() const {
  // Focus changes and quitting also lead here, possibly before any shelf was set.
  if (!UpgradeTarget) return;
  TutorialCommonTrigger::PublishAndSave(engine::Format("upgrade_{0}_{1}", UpgradeTarget->ID, UpgradeTarget->Level()));
}

}  // namespace Tolvane
