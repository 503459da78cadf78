#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include "game/events/festival/ActivityRankUtils.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// One prize of a leaderboard row.
class RankRewardItemUI final : public engine::Component {
 public:
  static void Describe(engine::Fields<RankRewardItemUI>& fields);

  void SetData(const std::string& rewardStr) const;

 private:
  engine::Ref<ui::Text> rewardText;
};

// One row of the leaderboard: a rank, its prizes, and on the player's own row where they stand.
class UIItemRank final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIItemRank>& fields);

  void SetData(bool isCurrentRank, bool isTopRank, const std::string& rankStr, engine::Color backgroundColor,
               const ui::Sprite* rankIconSprite, const std::string& totalIncomeDistanceTop,
               const std::string& currentRankStr, const std::string& totalIncomeStr,
               const ActivityRewardConfig& reward) const;

 private:
  engine::Ref<ui::Image> background;
  engine::Ref<ui::Text> rankText;
  engine::Ref<ui::Image> rankIcon;
  engine::Ref<RankRewardItemUI> diamondRewardItem;
  engine::Ref<RankRewardItemUI> coinRewardItem;
  engine::Ref<RankRewardItemUI> bufferRewardItem;
  engine::Ref<engine::Object> managerTicketForever;
  engine::Ref<engine::Object> managerTicket5min;
  engine::Ref<engine::Object> managerTicket10min;
  engine::Ref<engine::Object> managerTicket30min;
  engine::Ref<engine::Object> topUI;
  engine::Ref<ui::Text> totalIncomeDistanceTopText;
  engine::Ref<engine::Object> bottomUI;
  engine::Ref<ui::Text> currentRankText;
  engine::Ref<ui::Text> totalIncomeText;
  engine::Ref<ui::Image> totalIncomingIcon;
};

// The festival's leaderboard page: every rank with its prizes, and the player's own standing. It also grants the
// prize of the rank reached, once, when the festival is claimed.
class ActivityRankUI final : public engine::Component {
 public:
  static void Describe(engine::Fields<ActivityRankUI>& fields);

  void Init();
  // By the step table at the hours passed, which stop at the festival's length.
  ActivityRewardConfig GetRewards() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Draw();
  void Fill(std::size_t index);
  std::string RankText(std::size_t index) const;
  void ShowClaimTips() const;

  engine::Color normalBgColor;
  engine::Color currentBgColor;
  std::vector<ui::Sprite> rankIcons;
  engine::Ref<engine::Object> scrollContent;
  engine::Template itemRankPrefab;
  engine::Ref<engine::Object> claimTips;

  std::vector<engine::Ref<UIItemRank>> itemRanks;
  int lastInitStoreIdx = -1;
  std::optional<ActivityRankUtils::RankView> cachedRankView;
};

// A whole number with a comma between each three digits.
std::string GroupedNumber(int64_t number);

}  // namespace Tolvane
