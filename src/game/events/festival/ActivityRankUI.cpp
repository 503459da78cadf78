/*
 * Draws the leaderboard page, one row per rank with its prizes, and grants the player's own prizes
 * at the end. Init asks the rank manager for a fresh view, Draw matches the number of rows to it,
 * and Fill turns each entry into texts, colours and icons for the row's SetData. While enabled,
 * the page listens to the festival's state to show or hide its claim tips. GetRewards stands apart
 * from the drawing: it changes the save and is meant for the final claim, not for display.
 */
#include "game/events/festival/ActivityRankUI.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityRankManager.h"
#include "game/interface/hud/BufferUIPayloadShow.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using States = ActivityStates;
constexpr char kRewardReason[] = "ActivityLeaderBoardReward";

States FestivalState() {
  const ActivityFsmManager* festival = ActivityFsmManager::Instance();
  return festival ? festival->GetCurrentState() : States::Init;
}

std::string Translated(std::string_view key) { return TranslateUtil::GetTranslationByKey(key); }

}  // namespace

// A comma goes before a digit when the number of digits still to come, that one included, is a
// multiple of three. 1234567 has seven digits, so commas fall at positions 1 and 4, giving
// 1,234,567. The test for i > 0 keeps 123 from starting with a comma, and the sign is added last
// so that it isn't counted as a digit.
std::string GroupedNumber(int64_t number) {
  const std::string digits = std::to_string(number < 0 ? -number : number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return number < 0 ? "-" + grouped : grouped;
}

void RankRewardItemUI::Describe(engine::Fields<RankRewardItemUI>& fields) { ENGINE_FIELDS(fields, rewardText); }
ENGINE_REGISTER(RankRewardItemUI);

void RankRewardItemUI::SetData(const std::string& rewardStr) const { rewardText->SetText(rewardStr); }

void UIItemRank::Describe(engine::Fields<UIItemRank>& fields) {
  ENGINE_FIELDS(fields, background, rankText, rankIcon, diamondRewardItem, coinRewardItem, bufferRewardItem,
                managerTicketForever, managerTicket5min, managerTicket10min, managerTicket30min, topUI,
                totalIncomeDistanceTopText, bottomUI, currentRankText, totalIncomeText, totalIncomingIcon);
}
ENGINE_REGISTER(UIItemRank);

void UIItemRank::SetData(bool isCurrentRank, bool isTopRank, const std::string& rankStr, engine::Color backgroundColor,
                         const ui::Sprite* rankIconSprite, const std::string& totalIncomeDistanceTop,
                         const std::string& currentRankStr, const std::string& totalIncomeStr,
                         const ActivityRewardConfig& reward) const {
  // The distance to the next rank makes sense only on the player's own row, and only if there is a
  // rank above it.
  topUI->SetActive(isCurrentRank && !isTopRank);
  bottomUI->SetActive(isCurrentRank);
  // Other rows keep their old texts here, which can't be seen because both panels are off.
  if (isCurrentRank) {
    totalIncomeDistanceTopText->SetText(totalIncomeDistanceTop);
    currentRankText->SetText(currentRankStr);
    totalIncomeText->SetText(totalIncomeStr);
    // The currency icon comes from the loaded store, so without one the earlier sprite stays.
    if (const InstanceManager* store = InstanceManager::Instance()) {
      totalIncomingIcon->SetSprite(store->GetCurrentActivityStoreCurrencyIcons().SmallIcon);
    }
  }
  rankText->SetText(rankStr);
  background->color = backgroundColor;
  rankIcon->GetObject().SetActive(rankIconSprite != nullptr);
  if (rankIconSprite) rankIcon->SetSprite(*rankIconSprite);

  // A prize of zero hides its item, and its text is then left alone. Rows are reused, so the item
  // must also be switched on again when a later view has an amount.
  const auto showAmount = [](const RankRewardItemUI& item, int amount, const std::string& text) {
    item.GetObject().SetActive(amount > 0);
    if (amount > 0) item.SetData(text);
  };
  showAmount(*diamondRewardItem, reward.diamondReward, GroupedNumber(reward.diamondReward));
  showAmount(*coinRewardItem, reward.coinReward, GroupedNumber(reward.coinReward));
  showAmount(*bufferRewardItem, reward.bufferSeconds,
             Utils::UITimeUtils::TimeFormatFor2Element(engine::TimeSpan::FromSeconds(reward.bufferSeconds), false));
  // Tickets have no amount text, so a row shows just whether it brings that kind.
  managerTicketForever->SetActive(reward.managerTicketForever > 0);
  managerTicket5min->SetActive(reward.managerTicket5min > 0);
  managerTicket10min->SetActive(reward.managerTicket10min > 0);
  managerTicket30min->SetActive(reward.managerTicket30min > 0);
}

void ActivityRankUI::Describe(engine::Fields<ActivityRankUI>& fields) {
  ENGINE_FIELDS(fields, normalBgColor, currentBgColor, rankIcons, scrollContent, itemRankPrefab, claimTips);
}
ENGINE_REGISTER(ActivityRankUI);

void ActivityRankUI::OnEnable() {
  // The page redraws whenever it is enabled, so switching it off and on is enough to refresh it.
  Init();
  if (ActivityFsmManager* festival = ActivityFsmManager::Instance()) {
    // The listener needs no argument: the manager sets its current state before it tells anyone,
    // so ShowClaimTips reads the new one. OnDisable removes the listener, which keeps repeated
    // enabling from adding it twice.
    festival->RegisterOnStateChangeEvent(*this, [this] { ShowClaimTips(); });
  }
}

void ActivityRankUI::OnDisable() {
  if (ActivityFsmManager* festival = ActivityFsmManager::Instance()) festival->UnregisterOnStateChangeEvent(*this);
}

void ActivityRankUI::Init() {
  // The rows and their prizes come from the configuration, so nothing is drawn before it is there.
  if (!ConfigManager::Instance()) return;
  if (ActivityRankManager* board = ActivityRankManager::Instance()) {
    board->UpdateRankView();
    // Keeps the view this page already has if the manager has none to offer.
    if (board->CachedRankView()) cachedRankView = board->CachedRankView();
  }
  // Without a view there is nothing to draw, and the rows stay as they were.
  if (!cachedRankView || cachedRankView->RankViewDatas.empty()) return;
  try {
    Draw();
  } catch (const std::exception& error) {
    Debug::LogException(error, &GetObject());
  }
}

void ActivityRankUI::Draw() {
  const int store = ConfigManager::CurrentActivityStoreIdx();
  const std::size_t rows = cachedRankView->RankViewDatas.size();
  // Rows are made anew only for another store or another number of ranks. Otherwise the existing
  // ones are filled again, which is cheaper and keeps them in place.
  if (store != lastInitStoreIdx || itemRanks.size() != rows) {
    lastInitStoreIdx = store;
    // The children are destroyed together with the references in itemRanks, so that no reference
    // to an old row is used by Fill.
    for (engine::Object* child : scrollContent->Children()) child->Destroy();
    itemRanks.clear();
    for (std::size_t row = 0; row < rows; ++row) {
      engine::Object& item = itemRankPrefab.Instantiate(scrollContent.Get());
      item.SetName(engine::Format("Rank_{0}", row));
      itemRanks.emplace_back(item.Require<UIItemRank>());
    }
  }
  // Must follow the rebuild, because Fill reaches its row through itemRanks by the same index.
  for (std::size_t row = 0; row < rows; ++row) Fill(row);
  ShowClaimTips();
}

void ActivityRankUI::Fill(std::size_t index) {
  const ActivityRankUtils::RankView& view = *cachedRankView;
  const std::size_t rows = view.RankViewDatas.size();
  UIItemRank& item = *itemRanks.at(index);
  // The last entry of the view is never shown. It still has a row, so that itemRanks and the view
  // stay equal in size. With 8 entries, index 7 is hidden and index 6 is the last one visible.
  item.GetObject().SetActive(index + 1 < rows);
  if (index + 1 >= rows) return;

  const ActivityRankUtils::RankViewData& row = view.RankViewDatas[index];
  const States state = FestivalState();
  // Before the player has entered there is no standing to mark, so no row counts as the player's.
  const bool isEntered = state != States::Soon && state != States::Start;
  const bool isParticipation = row.Rank == ActivityRankUtils::kParticipationRank;
  // A rank level of 0 matches no numbered rank, and such a player is placed on the participation
  // row.
  const bool isCurrent = isEntered && (row.Rank == view.RankLevel || (isParticipation && view.RankLevel == 0));
  // The distance names the row just above, hence index - 1. The first rank has nothing above it
  // and gets an empty text.
  const std::string distance = isCurrent && row.Rank != 1 && index > 0
                                   ? engine::Format(Translated("ActivityMode_RankUI_TopDistance"),
                                                    GroupedNumber(view.DistanceNextLevelIncoming), RankText(index - 1))
                                   : "";
  // A shown rank of 0 or less prints a dash in place of a number.
  const std::string position = engine::Format(Translated("ActivityMode_RankUI_CurrentPosition"),
                                              view.ShowRank > 0 ? GroupedNumber(view.ShowRank) : "-");
  // A row beyond the last icon passes null, which makes SetData hide the icon.
  item.SetData(isCurrent, row.Rank == 1, RankText(index), isCurrent ? currentBgColor : normalBgColor,
               index < rankIcons.size() ? &rankIcons[index] : nullptr, distance, position,
               GroupedNumber(view.TotalIncoming), row.Reward);
}

std::string ActivityRankUI::RankText(std::size_t index) const {
  const std::size_t rows = cachedRankView->RankViewDatas.size();
  // The last visible row is the entry before the hidden one, so it is found from the end: with 8
  // entries, index 6 gets the participation text whatever its rank number.
  if (index + 2 == rows) return Translated("ActivityMode_RankUI_TopParticipation");
  const int rank = cachedRankView->RankViewDatas.at(index).Rank;
  // Ranks below 4 have a text key of their own, as ActivityMode_RankUI_TOP2 for rank 2. Rank 50
  // would be put into the shared template instead.
  if (rank < 4) return Translated(engine::Format("ActivityMode_RankUI_TOP{0}", rank));
  return engine::Format(Translated("ActivityMode_RankUI_TopRank"), rank);
}

void ActivityRankUI::ShowClaimTips() const {
  // The tips object is optional. Once the prizes can be claimed the tips are out of date and go
  // away.
  if (claimTips) claimTips->SetActive(FestivalState() != States::Claim);
}

// Despite its name this pays: each call adds the prizes to the save again. CollectAllReward calls
// it once, within its joint save and before the festival is cleared.
ActivityRewardConfig ActivityRankUI::GetRewards() const {
  PersistenceData& save = PersistenceData::Instance();
  // Worked out afresh from the saved income and the passed hours, not from the view on screen,
  // which may be older.
  const ActivityRewardConfig reward = ActivityRankUtils::GetReward(save.CurrentActivityStoreDataGlobal().TotalIncoming,
                                                                   ActivityRankUtils::PassedHourIndex());
  if (reward.diamondReward > 0) save.AddDiamond(reward.diamondReward, kRewardReason, false, false);
  if (reward.coinReward > 0) save.AddSkillCoin(reward.coinReward, kRewardReason, false, false);
  if (reward.bufferSeconds > 0) {
    // The same number of seconds goes to both boosts in full: 600 seconds give 600 of carrying and
    // 600 of movement.
    save.AddCarryBufferSeconds(static_cast<float>(reward.bufferSeconds));
    save.AddMovementBufferSeconds(static_cast<float>(reward.bufferSeconds));
    // Published after the seconds are added, so that a listener that reads the save finds the new
    // time there.
    engine::EventBus::Publish(BufferUIPayloadShow{BoostRewardType::Carry});
    engine::EventBus::Publish(BufferUIPayloadShow{BoostRewardType::Movement});
  }
  const std::pair<int, const char*> vouchers[] = {
      {reward.managerTicketForever, PersistenceData::UnlockManagerVoucher},
      {reward.managerTicket5min, PersistenceData::TempUnlockManagerVoucher_5min},
      {reward.managerTicket10min, PersistenceData::TempUnlockManagerVoucher_10min},
      {reward.managerTicket30min, PersistenceData::TempUnlockManagerVoucher_30min},
  };
  for (const auto& [amount, id] : vouchers) {
    if (amount > 0) save.AddGlobalPlayerItem(id, 1, kRewardReason, false);
  }
  // Returned so that the claim panel can show what was granted without working it out a second
  // time.
  return reward;
}

}  // namespace Tolvane
