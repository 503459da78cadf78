/*
 * Runs the popup in which the player climbs a ladder of levels for skill coins. PlayerLevel in the
 * save counts the steps taken and is also the index of the next row, so the config table and
 * AllRewards must keep the same order. Init builds the rows once, Open draws them and lets them
 * appear, and a click on upgrade takes the free first step, buys one or opens the exchange. The
 * first two go through Climb, which raises the level and calls Refresh to redraw. Scrolling keeps
 * the shortcut to the next big reward up to date.
 */
#include "game/progression/player_level/PlayerLevelManger.h"

#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/NewItemCanvas.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/player_level/ExchangePanel.h"
#include "game/progression/player_level/PlayerLevelReward.h"
#include "game/services/Haptics.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/AutoOpenPack.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane {
namespace {

constexpr char kOpenedId[] = "FirstOpenPlayerLevelEnd";
constexpr char kFreeStepId[] = "FirstUpgradePlayerLevelEnd";
constexpr char kClosedAfterFreeStepId[] = "FirstUpgradePlayerLevelClose";

constexpr int kRowsThatFadeIn = 7;
constexpr float kSecondsBetweenRows = 0.1f;
// Lower rows are in view without scrolling.
constexpr int kFirstRowToScrollTo = 3;
constexpr int kFirstRowForShortcut = 2;
constexpr float kPauseBeforeCard = 0.5f;

const std::vector<PlayerLevelConfig>& Configs() { return ConfigManager::PlayerLevelDataBase().PlayerLevelConfigs; }
int RowCount() { return static_cast<int>(Configs().size()); }
PlayerLevelData& Data() { return Account().PlayerLevelPersistData; }
// Throws at the top level, where no row is left, so callers test isMaxLevel first.
const PlayerLevelConfig& NextRow() { return Configs().at(Data().PlayerLevel); }
bool CanAffordNextRow() { return PersistenceData::Instance().HasEnoughSkillCoin(NextRow().Cost); }

void SetShown(const engine::Component* part, bool shown) { part->GetObject().SetActive(shown); }

void CoverHud(const PlayerLevelManger& ladder, bool isCovered) {
  UIManager::Instance()->SetCoveredBy(ladder, isCovered);
  UIManager::Instance()->SetAddButton(!isCovered);
}

float HeightOnScreen(const ui::Rect& rect) {
  // Corners 0 and 1 are taken as the lower and upper end of one side.
  const auto corners = rect.Corners();
  return corners[1].y - corners[0].y;
}

}  // namespace

void PlayerLevelManger::Describe(engine::Fields<PlayerLevelManger>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, BigUpgradeSoundName, NormalUpgradeSoundName, Offset_Y, MoveTime, DiamondActiveColor,
                DiamondInActiveColor, playerLevelIconSo);
  ENGINE_FIELDS(fields, End, Head, Templates_BigReward, Templates_SmallReward, scrollRect, viewport, content);
  ENGINE_FIELDS(fields, CloseBtn, UpgradeBtn, NextBigUpgradeBtn, NextBigUpgradeIcon, SkillCoinIcon, NextBigUpgradeStr,
                PlayerLevelStr, CurrentSkillCoinStr, UpgradeCostStr, FreeUpgradeStr, MaxLevelStr, exchangePanel);
}
ENGINE_REGISTER(PlayerLevelManger);

bool PlayerLevelManger::isMaxLevel() { return Data().PlayerLevel >= RowCount(); }

void PlayerLevelManger::ActiveRedPoint() {
  // The order matters, since the price may be read only below the top level. At level 0 the point
  // stays off, however many coins there are.
  UIManager::Instance()->SerPlayLevelRedPoint(Data().PlayerLevel > 0 && !isMaxLevel() && CanAffordNextRow());
}

void PlayerLevelManger::OnWake() {
  PopCanvasPanelBase::OnWake();
  UpgradeBtn->onClick.Add(*this, &PlayerLevelManger::OnClickUpgrade);
  NextBigUpgradeBtn->onClick.Add(*this, &PlayerLevelManger::OnClickNextBigUpgrade);
  CloseBtn->onClick.Add(*this, &PlayerLevelManger::Close);
  CloseBtn->onClick.Add(*this, &OnClick);
  scrollRect->onScrolled.Add(*this, &PlayerLevelManger::SetNextBigUpgrade);
}

void PlayerLevelManger::Init() {
  // A second call would add the rows and listeners again.
  if (std::exchange(isInit, true)) return;
  AddRow(*Head);
  // Head and End stand for the first and last row of the table, so the loop makes those between.
  // With 10 rows it covers indexes 1 to 8.
  for (int idx = 1; idx < RowCount() - 1; ++idx) {
    const engine::Template& look = Configs()[idx].isBig ? Templates_BigReward : Templates_SmallReward;
    engine::Object& row = look.Instantiate(&content->GetObject());
    row.SetName(engine::Format("Level_{0}", idx + 1));
    // Each new row goes in right behind the first child and pushes the earlier ones back, so the
    // higher levels come first among the children, while AllRewards keeps the order of the table.
    row.SetSiblingIndex(1);
    AddRow(row.Require<IPlayerLevelReward>());
  }
  AddRow(*End);

  exchangePanel->Init();
  SkillCoinIcon->SetSprite(InstanceManager::Instance()->GetSkillCoin());
  PersistenceData::Instance().OnSkillCoinChange.Add(*this, &ActiveRedPoint);
  // A player who has already taken the free step gets both tutorial steps marked as done at the
  // start.
  if (Data().IsFirstUpgrade) return;
  TutorialCommonTrigger::PublishAndSave(kOpenedId);
  TutorialCommonTrigger::PublishAndSave(kClosedAfterFreeStepId);
}

void PlayerLevelManger::AddRow(IPlayerLevelReward& row) {
  // A row's index is the number of rows added before it, so they have to be added in the order of
  // the table.
  row.Init(static_cast<int>(AllRewards.size()));
  AllRewards.emplace_back(row);
}

void PlayerLevelManger::Open() {
  if (IsOpen()) return;
  UIManager::Instance()->ShowSkillCoinsAndDiamonds();
  TutorialCommonTrigger::PublishNotSave(kOpenedId);
  Analytics::OpenUI("Player");
  // Has to come before Refresh, parts of which do nothing while IsOpen is false.
  PopCanvasPanelBase::Open();
  CoverHud(*this, true);
  scrollRect->StopMovement();
  // Starts from position 0; Refresh then scrolls on if the player's row is further along.
  scrollRect->SetNormalizedPosition(0);
  Refresh();
  StartRoutine(ShowRows());
}

void PlayerLevelManger::Close() {
  ActiveRedPoint();
  CoverHud(*this, false);
  tween::Kill(*scrollRect);
  // Drops an open exchange without running its callback.
  exchangePanel->Dismiss();
  // Taken and cleared at once, so what follows the gift happens on one close only.
  const bool closesGift = std::exchange(isShowGiftPanel, false);
  if (closesGift) TutorialCommonTrigger::PublishAndSave(kClosedAfterFreeStepId);
  PopCanvasPanelBase::Close();
  if (!closesGift) return;
  // The gift has been seen: now the shop may make its first offer, and go on making them by itself.
  After(0.5f, [this] {
    StartLastingRoutine(WindowTurns::InTurn([] {
      // Reported as coming from this window's close, not from whatever opened the last offer.
      Analytics::SetShopEntrance(kClosedAfterFreeStepId);
      if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenCurrentStarterPackPanel();
    }));
    if (AutoOpenPack* opener = AutoOpenPack::Find()) opener->EnableAutoOpenPackAfterTutorial();
  });
}

engine::Routine PlayerLevelManger::ShowRows() {
  const int first = Data().PlayerLevel;
  // At level 4 of 20, rows 4 to 10 fade in one after another and rows 11 to 19 show together
  // afterwards. Near the top the row count cuts the range short.
  const int pastFading = std::min(first + kRowsThatFadeIn, RowCount());
  rowsAreAppearing = true;
  // Hides the shortcut while rows are still appearing; the call at the end brings it back if there
  // is a row to point to.
  SetNextBigUpgrade();
  for (int idx = 0; idx < RowCount(); ++idx) AllRewards[idx]->SetVisible(idx < first);
  for (int idx = first; idx < pastFading; ++idx) {
    // A quick player has bought it already, and its punch is playing.
    if (idx >= Data().PlayerLevel) AllRewards[idx]->FadeIn();
    co_await engine::Seconds(kSecondsBetweenRows);
  }
  for (int idx = pastFading; idx < RowCount(); ++idx) AllRewards[idx]->SetVisible(true);
  rowsAreAppearing = false;
  SetNextBigUpgrade();
}

void PlayerLevelManger::Refresh() {
  const int level = Data().PlayerLevel;
  const bool isFree = Data().IsFirstUpgrade;
  const bool isTop = isMaxLevel();
  // The level shown is one above the steps taken, so a new player reads 1.
  PlayerLevelStr->SetText(engine::ToText(level + 1));
  MaxLevelStr->SetActive(isTop);
  // Until the free step is taken there is no close button, and the upgrade button is the way on.
  SetShown(CloseBtn, !isFree);
  SetShown(FreeUpgradeStr, isFree);
  SetShown(UpgradeBtn, !isTop);
  SetShown(SkillCoinIcon, !isTop);
  SetShown(CurrentSkillCoinStr, !isTop && !isFree);
  SetShown(UpgradeCostStr, !isTop && !isFree);
  for (int idx = 0; idx < RowCount(); ++idx) AllRewards[idx]->SetNext(idx == level);

  RefreshCostState();
  SetNextBigUpgrade();
  // At the top, level equals the row count and is no valid index, so End is used in its place.
  if (isTop) {
    Navigate(End->GetObject());
  } else if (level >= kFirstRowToScrollTo) {
    Navigate(AllRewards[level]->Element());
  }
}

// It also gives back the close button, which the exchange and the reward card take away.
void PlayerLevelManger::RefreshCostState() {
  if (!IsOpen()) return;
  CloseBtn->interactable = true;
  // NextRow must not be read at the top level.
  if (isMaxLevel()) return;
  CurrentSkillCoinStr->SetText(engine::Format("{0}/", PersistenceData::Instance().GetSkillCoin()));
  CurrentSkillCoinStr->color = CanAffordNextRow() ? DiamondActiveColor : DiamondInActiveColor;
  UpgradeCostStr->SetText(engine::ToText(NextRow().Cost));
}

void PlayerLevelManger::OnClickUpgrade() {
  if (!IsOpen() || isMaxLevel()) return;
  OnClick();
  if (Data().IsFirstUpgrade) return TakeFreeStep();
  if (CanAffordNextRow()) return BuyStep(NextRow());
  CloseBtn->interactable = false;
  // With a price of 50 and 38 coins in hand, 12 are asked for. The callback only redraws the cost,
  // so the player still has to press upgrade afterwards.
  const int missing = NextRow().Cost - PersistenceData::Instance().GetSkillCoin();
  exchangePanel->ExchangeDiamondToSkillCoin(missing, [this] { RefreshCostState(); });
}

void PlayerLevelManger::TakeFreeStep() {
  TutorialCommonTrigger::PublishAndSave(kFreeStepId);
  // Cleared before Climb, whose Refresh reads the flag to show the close button and the prices.
  Data().IsFirstUpgrade = false;
  isShowGiftPanel = true;
  Climb();
}

void PlayerLevelManger::BuyStep(const PlayerLevelConfig& row) {
  // Payment and climb go into one save. The row refers to the config table, so it still means the
  // step just bought after the level has moved on.
  PersistenceData::Instance().SaveTogether([&] {
    PersistenceData::Instance().AddSkillCoin(-row.Cost, "PlayerLevelManager");
    Climb();
  });
  if (row.isBig) StartRoutine(ShowRewardCard(RewardId(row)));
  StartRoutine(PlayStepSound(row.isBig ? BigUpgradeSoundName : NormalUpgradeSoundName));
}

void PlayerLevelManger::Climb() {
  // The reward has to be read before the next line raises the level. From level 4, row 4 is
  // applied and marked, and the level becomes 5.
  Data().SetPlayerLevelMultiplier(NextRow().RewardType, NextRow().RewardValue);
  AllRewards[Data().PlayerLevel++]->OnUpgrade();
  Refresh();
}

engine::Routine PlayerLevelManger::ShowRewardCard(std::string rewardId) {
  // Climb's Refresh has just given the close button back, so it is locked again here until the
  // card's callback returns it.
  CloseBtn->interactable = false;
  // Lets the scrolling that Refresh started come to an end first. The id is passed by value
  // because the routine outlives the call that started it.
  co_await engine::Seconds(MoveTime + kPauseBeforeCard);
  PopPanelManager::Instance()->GetPopPanel<NewItemCanvas>().Show(
      playerLevelIconSo->GetIconById(rewardId), "Name_" + rewardId, "Des_" + rewardId,
      engine::WhileAlive(*this, [this] { RefreshCostState(); }));
}

engine::Routine PlayerLevelManger::PlayStepSound(std::string name) {
  co_await engine::Seconds(MoveTime);
  SoundManager::Instance()->Play2DRandomSound(name, false);
  LightHaptic();
}

void PlayerLevelManger::SetNextBigUpgrade() {
  if (!IsOpen()) return;
  nextBigUpgradeIdx = -1;
  // Looks for the first big reward not yet bought that lies above the view, and stops there.
  // Nearer ones already in view are passed over.
  for (int idx = Data().PlayerLevel; idx < RowCount() && nextBigUpgradeIdx < 0; ++idx) {
    if (Configs()[idx].isBig && !CheckRewardInViewPort(AllRewards[idx]->Element())) nextBigUpgradeIdx = idx;
  }
  // While rows are appearing the index is still worked out, but the button stays hidden.
  SetShown(NextBigUpgradeBtn, nextBigUpgradeIdx >= 0 && !rowsAreAppearing);
  if (nextBigUpgradeIdx < 0) return;
  const PlayerLevelConfig& milestone = Configs()[nextBigUpgradeIdx];
  NextBigUpgradeStr->SetText(engine::Format("lvl{0}", milestone.Level));
  NextBigUpgradeIcon->SetSprite(playerLevelIconSo->GetIconById(RewardId(milestone)));
}

void PlayerLevelManger::OnClickNextBigUpgrade() {
  // Also turns away -1, which stands for no target.
  if (nextBigUpgradeIdx < kFirstRowForShortcut) return;
  OnClick();
  Navigate(AllRewards[nextBigUpgradeIdx]->Element());
}

bool PlayerLevelManger::CheckRewardInViewPort(const engine::Object& item) const {
  // Tests the upper edge alone, so a row below the view counts as in view. With the viewport at
  // 200 and 900 high, a row at 1000 is in view and one at 1200 is not.
  return ui::ScreenPoint(item).y - viewport->Position().y <= HeightOnScreen(*viewport);
}

void PlayerLevelManger::Navigate(const engine::Object& item) {
  // Leftover momentum or an older scroll would pull against the new one.
  scrollRect->StopMovement();
  tween::Kill(*scrollRect);
  const float travel = HeightOnScreen(*content) - HeightOnScreen(*viewport);
  // Content no taller than the view has nowhere to scroll, and the division below would fail.
  if (travel <= 0) return;
  const float aim = ui::ScreenPoint(item).y + Offset_Y * engine::Screen::Instance().Size().y;
  // Turns a distance on screen into a share of the scrollable length. From position 0.25 with a
  // travel of 2000, a row whose aim lies 500 above the viewport's position gives 0.5. The clamp
  // keeps rows near either end within the content.
  const float target = scrollRect->NormalizedPosition() + (aim - viewport->Position().y) / travel;
  tween::Scroll(*scrollRect, engine::Clamp01(target), MoveTime).Ease(tween::Ease::InQuart);
}

}  // namespace Tolvane
