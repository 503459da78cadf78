/*
 * Plays the shipped game through its player level window with scripted taps, then checks the saved
 * level, the skill coins and what stands on screen. The fixture walks into store 1 and answers the
 * windows that come up there; a test then writes the level, the first-step flag and the coins into
 * the save data before it opens the window, so it starts from a known row. Costs and rewards are
 * read from the configured ladder, not written out here. The last test checks the price of an
 * exchange alone, with no game running.
 */
#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/progression/player_level/ExchangePanel.h"
#include "game/progression/player_level/PlayerLevelReward.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ShopItemManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using testing::Contains;
using testing::Not;

// In the second store, where the skills button is out from the start.
class PlayerLevelTest : public PlayTest {
 protected:
  PlayerLevelTest() {
    Run("console GoToShop 1\nwait 3");
    // The tests count open popups, so none may be left over from the arrival.
    AnswerTheWindows();
  }

  static PlayerLevelData& Level() { return Data().GlobalData.PlayerLevelPersistData; }
  // The row at index n is the step from level n to n + 1: a player at level 5 pays the cost of row
  // 5 and comes out at level 6.
  static const auto& Rows() { return ConfigManager::PlayerLevelDataBase().PlayerLevelConfigs; }
  static int LastRow() { return static_cast<int>(Rows().size()) - 1; }
  static bool HudShows() { return Named("SettingsButton").IsActive(); }

  // The data is written before the tap, so that the window opens on it. With the first-step flag
  // cleared even row 0 costs coins and the window has its close button. A test that calls this
  // twice has to close the window in between.
  void OpenAt(int row, int skillCoins) {
    Level().PlayerLevel = row;
    Level().IsFirstUpgrade = false;
    Data().SetSkillCoin(skillCoins);
    Run("tap PlayerLevelButton\nwait 1");
  }

  // Where each pack window came from, as its opening was reported.
  std::vector<std::string> PackOpenings() const {
    std::vector<std::string> sources;
    // Read from the top at every call, so a caller who wants just the new openings has to remember
    // how many there were.
    std::ifstream lines(dataFolder.Path() / "analytics" / "events.jsonl");
    for (std::string line; std::getline(lines, line);) {
      const engine::Json entry = engine::Json::Parse(line);
      // The call is tested first, so a line of another kind is passed over before its name is
      // looked up.
      if (entry.At("call") != "event" || entry.At("name") != "open_page") continue;
      const engine::Json& values = entry.At("values");
      if (values.At("s_page_type") == "Pack") sources.push_back(values.At("s_open_source").AsString());
    }
    return sources;
  }

  // Judged by the height of a single point of the row, so a row cut by the window's edge can still
  // count as in view.
  static bool IsInView(int row) {
    const auto window = Named("Ladder").Require<ui::Rect>().Corners();
    // The rungs are held from the top step down: on a ladder of 20 rows, row 0 is child 19 and row
    // 19 is child 0.
    const float y = ui::ScreenPoint(*Named("Rungs").Children()[LastRow() - row]).y;
    return y > window[0].y && y < window[1].y;
  }
};

TEST_F(PlayerLevelTest, TheFirstStepIsFreeAndBringsOutTheSkillCoins) {
  // Exactly the price of the second step. As the first takes nothing, the red dot lights
  // afterwards, and one coin less puts it out again.
  Data().SetSkillCoin(Rows()[1].Cost);
  EXPECT_FALSE(Named("SkillCoins").IsActive());
  EXPECT_FALSE(Named("PlayerLevelButton/RedDot").ActiveSelf());
  Run("tap PlayerLevelButton\nwait 0.2");
  EXPECT_THAT(ui::TappableNames(), Not(Contains("Close")));
  // The checks below come after the crash, so the free step must already have been saved by then.
  Run("tap LevelUp\nwait 2\ntap Close\nwait 0.2\nexpect popups == 0\ncrash\nwait 5");

  EXPECT_EQ(Level().PlayerLevel, 1);
  EXPECT_EQ(Data().GetSkillCoin(), Rows()[1].Cost);
  EXPECT_GT(Level().GetPlayerLevelMultiplier(Rows()[0].RewardType), 0);
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("FirstUpgradePlayerLevelClose"));
  EXPECT_TRUE(Named("SkillCoins").IsActive());
  EXPECT_TRUE(Named("PlayerLevelButton/RedDot").ActiveSelf());
  Data().AddSkillCoin(-1, "test");
  EXPECT_FALSE(Named("PlayerLevelButton/RedDot").ActiveSelf());
}

// The starter pack that the close of the first step's window brings is reported as coming from that close, not from
// whatever opened an offer before it.
TEST_F(PlayerLevelTest, TheStarterPackThatTheFirstStepsCloseBringsIsReportedAsComingFromIt) {
  // As paying for the first cashier does.
  Data().GlobalData.ShopSaveData.HasUnlockStarterPack = true;
  // Without a pack on offer the close would have nothing to bring.
  ASSERT_NE(ShopItemManager::Instance()->GetCurrentAvaliableStartPackShopItemId().value_or(""), "");
  // The count so far is also the index of the first opening that this test causes.
  const std::size_t earlier = PackOpenings().size();
  // As a tap on the pack button leaves it.
  Analytics::SetShopEntrance("TopUIPackButton");
  Data().SetSkillCoin(Rows()[1].Cost);
  Run("tap PlayerLevelButton\nwait 0.2\ntap LevelUp\nwait 2\ntap Close");
  EXPECT_THAT(AnswerTheWindows(), Contains(testing::HasSubstr("Starter")));
  const std::vector<std::string> sources = PackOpenings();
  ASSERT_GT(sources.size(), earlier);
  EXPECT_EQ(sources[earlier], "FirstUpgradePlayerLevelClose");
}

TEST_F(PlayerLevelTest, HurriedTapsPayForEachStepOnceAndBonusesReplaceEachOther) {
  OpenAt(0, 1000);
  PlayerLevelData expected;
  int left = 1000;
  for (const PlayerLevelConfig& row : Rows()) {
    // The ladder's own window counts as one popup; a second one is a reward that has to be
    // collected before the next step can be tapped.
    if (Reading("popups") > 1) Run("tap Collect\nwait 0.2");
    Run("tap LevelUp");
    left -= row.Cost;
    // A second copy takes each row's reward once, so the whole table of bonuses can be compared
    // after every step. The 1000 coins have to cover the full ladder.
    expected.SetPlayerLevelMultiplier(row.RewardType, row.RewardValue);
    ASSERT_EQ(Data().GetSkillCoin(), left);
    ASSERT_EQ(Level().Dic_UpgradeValue, expected.Dic_UpgradeValue);
  }
  EXPECT_THAT(ui::TappableNames(), Not(Contains("LevelUp")));
}

TEST_F(PlayerLevelTest, TheLastMilestoneGivesTheCloseButtonBack) {
  OpenAt(LastRow(), 1000);
  Run("tap LevelUp\nwait 1");
  EXPECT_THAT(ui::TappableNames(), Not(Contains("Close")));
  Run("wait 0.6\ntap Collect\nwait 0.3");
  // The reward is collected but the ladder is still open, and the HUD stays away until that closes
  // too.
  EXPECT_FALSE(HudShows());
  Run("tap Close\nwait 0.2\nexpect popups == 0");
  EXPECT_TRUE(HudShows());
}

TEST_F(PlayerLevelTest, TheBackKeyLeavesNothingHalfDone) {
  OpenAt(LastRow(), 0);
  Run("tap LevelUp\nwait 0.3\nkey escape\nwait 0.6\nexpect popups == 0");
  OpenAt(LastRow(), 1000);
  // No wait between the tap and the back key: the step is interrupted just as it starts.
  Run("tap LevelUp\nkey escape\nwait 2\nexpect popups == 0");
  Run("tap PlayerLevelButton\nwait 0.3\ntap Close\nwait 0.2\nexpect popups == 0");
  EXPECT_TRUE(HudShows());
}

TEST_F(PlayerLevelTest, TheExchangeSellsTheMissingCoinsOnceAndNeverOnCredit) {
  const int cost = Rows()[5].Cost;
  OpenAt(5, 1);
  // One coin in hand and no diamonds: the trade leads to the shop and must not hand over any
  // coins.
  Run("console ShopUnlock\ntap LevelUp\nwait 0.2\ntap Trade\nwait 0.3\nexpect shop == 1");
  EXPECT_EQ(Data().GetSkillCoin(), 1);
  Run("tap ShopPanel/Close\nwait 0.3\nexpect shop == 0");
  EXPECT_THAT(ui::TappableNames(), testing::IsSupersetOf({"Trade", "Cancel"}));

  Run("tap Cancel\nconsole AddDiamond100\nwait 0.2\ntap LevelUp\nwait 0.2\ntap Trade");
  EXPECT_THAT(ui::TappableNames(), Not(Contains("Trade")));
  EXPECT_EQ(Data().GetSkillCoin(), cost);
  // Two diamonds for each missing coin. Were the cost 10, the 9 missing coins would take 18 and
  // leave 82.
  EXPECT_EQ(Data().GetDiamond(), 100 - 2 * (cost - 1));
  Run("wait 1.3\ntap LevelUp\nexpect skill_coins == 0\ntap Close");
  EXPECT_EQ(Level().PlayerLevel, 6);
}

TEST_F(PlayerLevelTest, TheLadderScrollsToTheNextStepAndOnToAMilestone) {
  OpenAt(9, 0);
  EXPECT_TRUE(IsInView(9));
  // From here the search climbs to the nearest milestone that is out of view, so that seeing it
  // after the tap proves that the ladder scrolled.
  int milestone = 9;
  while (IsInView(milestone) || !Rows()[milestone].isBig) ++milestone;
  Run("tap Milestone\nwait 1");
  EXPECT_TRUE(IsInView(milestone));
}

// The level-up button reads from left to right as the step and its price, the coin with the price by it; what he holds
// stands apart on its own plate before the button, level with it, so that the two figures never read as one. No part
// of the button stands over another.
TEST_F(PlayerLevelTest, TheLevelUpButtonReadsAsTheStepAndItsPriceWithWhatHeHoldsApart) {
  const std::string price = engine::ToText(Rows()[1].Cost);
  struct Case {
    const char* name;
    int row;
    int skillCoins;
    bool free;
    std::vector<std::string> reads;
    std::string holds;
  };
  // The free step comes last: it has no close button.
  const Case cases[] = {{"short of coins", 1, 0, false, {"Level up", "(coin)", price}, "0/"},
                        {"coins to spare", 1, 7, false, {"Level up", "(coin)", price}, "7/"},
                        {"the free first step", 0, 0, true, {"Level up", "(coin)", "FREE"}, ""}};
  for (const Case& step : cases) {
    SCOPED_TRACE(step.name);
    // Set by hand because OpenAt would clear the flag that makes the step free.
    Level().PlayerLevel = step.row;
    Level().IsFirstUpgrade = step.free;
    Data().SetSkillCoin(step.skillCoins);
    Run("tap PlayerLevelButton\nwait 1");

    std::vector<std::pair<ui::Placement, std::string>> parts;
    // Collects the visible texts and the coin with their places. A hidden part is left out with
    // everything under it. It is a std::function so that it can call itself for the children.
    const std::function<void(const engine::Object&)> look = [&](const engine::Object& part) {
      if (!part.IsActive()) return;
      if (const auto* text = part.Get<ui::Text>(); text && !text->GetText().empty()) {
        parts.emplace_back(ui::PlacementOf(part), text->GetText());
      } else if (part.Name() == "Icon") {
        parts.emplace_back(ui::PlacementOf(part), "(coin)");
      }
      for (const engine::Object* child : part.Children()) look(*child);
    };
    const engine::Object& button = Named("LevelUp");
    look(button);
    // Sorted by left edge, so the order compared is the one on screen and not that of the object
    // tree.
    std::ranges::sort(parts, {}, [](const auto& part) { return part.first.ScreenPoint({0, 0}).x; });
    std::vector<std::string> reads;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      reads.push_back(parts[i].second);
      if (i > 0) {
        // Half a pixel of overlap is allowed for rounding: after a part that ends at 100, the next
        // may begin at 99.5.
        EXPECT_GE(parts[i].first.ScreenPoint({0, 0}).x, parts[i - 1].first.ScreenPoint({1, 1}).x - 0.5f)
            << parts[i].second << " stands over " << parts[i - 1].second;
      }
    }
    EXPECT_EQ(reads, step.reads);

    const engine::Object& held = *Named("PlayerLevels").Find("#Footer/Wallet");
    // A free step has no price to hold coins against, so the plate must be hidden.
    ASSERT_EQ(held.IsActive(), !step.holds.empty());
    if (held.IsActive()) {
      EXPECT_EQ(held.Require<ui::Text>().GetText(), step.holds);
      const ui::Placement plate = ui::PlacementOf(held), face = ui::PlacementOf(button);
      EXPECT_LE(ui::PlacementOf(*held.Find("Coin")).ScreenPoint({1, 1}).x, face.ScreenPoint({0, 0}).x)
          << "what he holds stands on the button";
      EXPECT_LE(plate.ScreenPoint({1, 1}).x, face.ScreenPoint({0, 0}).x) << "what he holds stands on the button";
      // Level means that the middle of the plate lies between the button's lower and upper edges;
      // the two heights need not match.
      EXPECT_GT(plate.ScreenPoint({0.5f, 0.5f}).y, face.ScreenPoint({0, 0}).y);
      EXPECT_LT(plate.ScreenPoint({0.5f, 0.5f}).y, face.ScreenPoint({1, 1}).y) << "what he holds is not level with it";
    }
    if (!step.free) Run("tap Close\nwait 0.5");
  }
}

TEST_F(PlayerLevelTest, TheShippedLadderHasItsTextsAndNeverLowersABonus) {
  EXPECT_FALSE(Rows().front().isBig);
  EXPECT_TRUE(Rows().back().isBig);
  std::map<PlayerLevelRewardType, float> totals;
  for (const PlayerLevelConfig& row : Rows()) {
    // The exchange stores this row's value and gives back the previous one of the same type, or 0
    // for the first. Values of 5 and then 8 pass, while 8 and then 8 would fail.
    EXPECT_GT(row.RewardValue, std::exchange(totals[row.RewardType], row.RewardValue)) << row.Level;
    for (const std::string prefix : {"PlayerLevel_", "Name_", "Des_"}) {
      EXPECT_TRUE(ui::Localization::Instance().Find(prefix + RewardId(row))) << row.Level;
      // An ordinary step needs just the first text; a milestone needs a name and a description as
      // well.
      if (!row.isBig) break;
    }
  }
}

TEST(ExchangeTest, ThePriceRoundsDownButNotToNothing) {
  // Coins, coins per diamond, diamonds: 10 / 3 is 3.33 and goes down to 3, 2 / 3 would go down to
  // 0 and is raised to 1, and 3 / 0.5 is 6 exactly.
  const std::tuple<int, float, int> cases[] = {{10, 3, 3}, {2, 3, 1}, {3, 0.5f, 6}};
  for (const auto& [coins, rate, diamonds] : cases) EXPECT_EQ(DiamondsForSkillCoins(coins, rate), diamonds);
}

}  // namespace
}  // namespace Tolvane
