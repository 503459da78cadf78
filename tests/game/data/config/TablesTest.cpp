#include "engine/core/Content.h"
#include "engine/core/EventBus.h"
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/config/PlayerLevelDataBase.h"
#include "game/data/config/ShopTables.h"
#include "game/data/config/StaffTables.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/debug/Console.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

class TablesTest : public SaveTest {
 protected:
  // Every call takes the next number for its name, so two documents in one test can't replace each
  // other. The result is a reference to the table Content returns, which lets a test go on to
  // prepare it with Init.
  template <class Table>
  Table& Load(const std::string& json) {
    const std::string path = "table" + std::to_string(loaded++);
    engine::Content::Instance().Put("tables/" + path + ".json", json);
    return engine::Content::Load<Table>(path);
  }

  // Both arguments are the inside of a JSON array, without brackets; an empty levels text gives a
  // level table with no rows. The unlock rows are resolved against the levels first and linked by
  // Init afterwards, and the tests rely on the graph being ready when it is returned.
  UnlockConfigDatabase& Graph(const std::string& rows, const std::string& levels = "") {
    auto& graph = Load<UnlockConfigDatabase>(R"({"UnlockConfigs": [)" + rows + "]}");
    graph.ResolveUnlockConfigs(Load<StoreLevelConfigDatabase>(R"({"StoreLevelConfigs": [)" + levels + "]}"));
    graph.Init();
    return graph;
  }

  // Joins the IDs without a separator, which stays readable because the graph tests use single
  // letters: rows B and C give "BC".
  static std::string IdsOf(const UnlockConfig::Rows& rows) {
    std::string ids;
    for (const UnlockConfig* row : rows) ids += row->ID;
    return ids;
  }

  int loaded = 0;
};

TEST(ConfigTierTest, IsTheLastVersionNotAboveTheOneFirstPlayed) {
  const std::vector<std::string> versions{"1.0.0", "1.3.0", "1.10.0"};
  // Parts compare as numbers, so 1.9.2 lies below 1.10.0 and gets tier 1. A missing third part
  // ranks below a written 0: "1.3" stays under "1.3.0" and falls back to tier 0. A version older
  // than the whole list gives no tier.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1.3.0", 1}, {"1.3", 0}, {"1.9.2", 1}, {"2.0", 2}, {"0.9", {}}};
  for (const auto& [version, tier] : cases) EXPECT_EQ(FindConfigTier(versions, version), tier) << version;
  // The search ends at the first version above the one asked for. 2.0.0 stops it at index 0,
  // although 1.5.0 further on would also fit, so the list has to be in ascending order.
  EXPECT_EQ(FindConfigTier(std::vector<std::string>{"1.0.0", "2.0.0", "1.5.0"}, "1.6.0"), 0);
  // Refused are an empty text, a single part, a letter, a negative part and five parts.
  for (const char* text : {"", "1", "1.x", "1.-2", "1.2.3.4.5"}) {
    EXPECT_THROW(FindConfigTier(versions, text), engine::FormatError);
  }
}

TEST_F(TablesTest, StartUpFixesTheTierAndPublishesTheProducts) {
  // The console command refuses 0.1, so the next line writes the field directly to bring such a
  // version before ApplyConfigIdx.
  EXPECT_THROW(Console::Instance().Execute("ChangeFirstPlayVersion 0.1"), engine::ArgumentError);
  Data().GlobalData.FirstPlayAppVersion = "0.1";
  EXPECT_EQ(GlobalConfigManager::Instance()->ApplyConfigIdx(), 0);
  EXPECT_THAT(*engine::EventBus::Last<IAPConfigsPayload>(),
              testing::FieldsAre(ElementsAre("quib.gems"), ElementsAre("quib.noads"), IsEmpty()));
}

TEST_F(TablesTest, SettingsParseStrictlyAndDefaultOnlyWhenMissing) {
  // The values are strings and are parsed at each GetValue. Spaces around them and the case of a
  // bool are ignored, while a decimal comma is an error.
  const auto& settings =
      Load<MiscConfig>(R"({"_configs": {"rate": "12.5", "comma": "12,5", "n": " -7 ", "on": " TRUE "}})");
  EXPECT_EQ(settings.GetValue<float>("rate"), 12.5f);
  EXPECT_EQ(settings.GetValue("n", 0), -7);
  EXPECT_EQ(settings.GetValue("absent", 3), 3);
  EXPECT_TRUE(settings.GetValue<bool>("on"));
  EXPECT_THROW(settings.GetValue<float>("comma"), engine::ArgumentError);
  // A default covers an absent key, not an unreadable value: "12.5" can't be an int, so this
  // throws although 0 was offered. The type comes from the default, here int.
  EXPECT_THAT([&] { settings.GetValue("rate", 0); },
              ThrowsMessage<engine::ArgumentError>(HasSubstr("key 'rate' with value '12.5' to type int: ")));
  // Keys are case sensitive, and without a default a missing one throws.
  EXPECT_THAT([&] { settings.GetValue<float>("Rate"); },
              ThrowsMessage<engine::KeyNotFound>(testing::StrEq("Config with key: Rate not found.")));
}

TEST_F(TablesTest, FestivalOrdersWrapAndMainOrdersEnd) {
  // Rows that leave out orderID act as order 0 of their mode, so levels 0 and 1 form the main
  // sequence and levels 5 and 6 the festival one.
  auto& catalogue = Load<LevelMapperConfigDatabase>(R"({"configs": [
    {"levelID": 0}, {"levelID": 1, "orderID": 1},
    {"levelID": 5, "levelMode": "Activity"}, {"levelID": 6, "orderID": 1, "levelMode": "Activity"}]})");
  catalogue.Init();
  EXPECT_EQ(catalogue.GetNextLevelMapperConfig(0)->levelID, 1);
  // From the last festival level the next is the first again. The last main level has no next and
  // throws, and going back from the first festival level throws too, so wrapping works forwards
  // but not backwards. An unknown level gives null instead.
  EXPECT_EQ(catalogue.GetNextLevelMapperConfig(6)->levelID, 5);
  EXPECT_EQ(catalogue.GetNextLevelMapperConfig(9), nullptr);
  EXPECT_THROW(catalogue.GetNextLevelMapperConfig(1), engine::KeyNotFound);
  EXPECT_THROW(catalogue.GetPreviousLevelMapperConfig(5), engine::KeyNotFound);
  EXPECT_TRUE(catalogue.IsReachMaxOrder(LevelMode::Main, 1) && catalogue.IsReachMinOrder(LevelMode::Main, 0));
  EXPECT_FALSE(catalogue.IsReachMaxOrder(LevelMode::Main, 0) || catalogue.IsReachMinOrder(LevelMode::Main, 1));
}

TEST_F(TablesTest, LevelsAndRebirthCapsFollowFromTheStars) {
  const auto& levels = Load<StoreLevelConfigDatabase>(R"({"StoreLevelConfigs": [
    {"Level": 1, "NextLevelRequiredExp": 10},
    {"Level": 2, "NextLevelRequiredExp": 20, "IsRebrith": true, "rebirthReward": 99},
    {"Level": 3, "NextLevelRequiredExp": 30}]})");
  // Each row holds the stars needed to leave its level, and they add up: level 2 starts at 10 and
  // level 3 at 10 + 20 = 30. The last level takes in everything beyond.
  for (const auto [stars, level] : {std::pair{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {1000, 3}}) {
    EXPECT_EQ(levels.GetStarAtLevel(stars), level);
  }
  // The first limit is the 10 stars that reach the rebirth row at level 2. No other rebirth row
  // follows, so the second limit is the sum of the whole table, 10 + 20 + 30 = 60.
  EXPECT_EQ(levels.GetRebirthStarLimit(1), 10);
  EXPECT_EQ(levels.GetRebirthStarLimit(2), 60);
  EXPECT_EQ(levels.GetRebirthReward(1), 99);
  EXPECT_FALSE(levels.HasReachedMaxLevel(1, 0));
  EXPECT_TRUE(levels.HasReachedMaxLevel(2, 0));
  EXPECT_TRUE(levels.HasReachedMaxLevel(1, 1)) << "no rebirth row is left";
  // With three rows, asking for the reward of 3 is past the limit: the answer is 0 and an error is
  // logged instead of an exception.
  EXPECT_EQ(levels.GetLevelRewardMoney(3), 0);
  EXPECT_THAT(errors, ElementsAre("商店升级后的等级:3大于上限!"));
}

TEST_F(TablesTest, RebirthCyclesSpanFromThresholdToThreshold) {
  // The store has to be entered first, since both the level table and the star count below belong
  // to the current store.
  EnterStore(0);
  const auto& levels = ConfigManager::StoreLevelConfigDatabase();
  // The cycle bounds are 0, 4, 5 and 6. An index outside the cycles is clamped, so -1 answers like
  // the first and 9 like the last.
  EXPECT_THAT(levels.GetBeginAndEndStoreLevelThreshold(-1), Pair(0, 4));
  EXPECT_THAT(levels.GetBeginAndEndStoreLevelThreshold(1), Pair(4, 5));
  EXPECT_THAT(levels.GetBeginAndEndStoreLevelThreshold(9), Pair(5, 6));
  // A cycle begins exactly at its star threshold: 29 is still cycle 0 and 30 is cycle 1. Stars far
  // past the last threshold stay in the last cycle.
  for (const auto [stars, cycle] : {std::pair{29, 0}, {30, 1}, {60, 2}, {500, 2}}) {
    Data().CurrentStoreDataGlobal().Star = stars;
    EXPECT_EQ(levels.GetCurStoreLevelThresholdIdx(), cycle);
  }
}

TEST_F(TablesTest, MissingStaffValuesAndPricesAreLoggedAndStoodInFor) {
  const auto& upgrades = ConfigStoresManager::Store(0).UpgradeEmployeeDB();
  // Arguments count from 0 and the logged texts from 1. The call with (1, 0) is therefore reported
  // as employeeIndex:2, and (0, 3) as employeeIndex:1 with level:4. Both get a speed of 1.
  EXPECT_EQ(upgrades.GetCleanerMoveSpeed(2, 1), 2.5f);
  EXPECT_EQ(upgrades.GetCleanerMoveSpeed(1, 0), 1);
  EXPECT_EQ(upgrades.GetCleanerMoveSpeed(0, 3), 1);
  EXPECT_EQ(GlobalConfigManager::Instance()->VIPPriceConfigDataBase().GetPriceByID("vip"), 30);
  // An unknown ID is logged and priced at 10, so a caller still gets a usable number.
  EXPECT_EQ(GlobalConfigManager::Instance()->VIPPriceConfigDataBase().GetPriceByID("duke"), 10);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cleaner_Speed   employeeIndex:2"), HasSubstr("employeeIndex:1   level:4"),
                                  HasSubstr("duke")));
}

TEST_F(TablesTest, WorkAreasAndPlayerLevelsAreIndexedAsTheyLoad) {
  const auto& row = Load<EmployeeHandleAreaConfigDatabase>(
                        R"({"EmployeeHandleAreaConfigs": [{"EmployeeID": "Cleaner_2", "WorkAreas": " A_1 , B_2"}]})")
                        .EmployeeHandleAreaConfigs.at(0);
  EXPECT_EQ(row.employeeType, EmployeeType::Cleaner);
  // The number in the ID counts from 1 and the index from 0, so Cleaner_2 has index 1. The area
  // list is split at commas and trimmed.
  EXPECT_EQ(row.EmployeeIndex, 1);
  EXPECT_THAT(row.WorkAreaIDs, ElementsAre("A_1", "B_2"));

  const PlayerLevelDataBase& levels = ConfigManager::PlayerLevelDataBase();
  std::vector<int> counts;
  for (const PlayerLevelConfig& level : levels.PlayerLevelConfigs) counts.push_back(levels.GetUpgradeCount(level));
  EXPECT_THAT(counts, ElementsAre(0, 0, 1, 0));
}

TEST_F(TablesTest, MissingIconsFallBackOnTheDefault) {
  const auto& byId = Load<IDtoSpriteScriptObject>(R"({"DefaultIcon": "ui/gift", "idToIconDictionary": {"blank": ""}})");
  EXPECT_EQ(byId.GetIconById("blank").Name(), "ui/gift");
  // Index 1 picks the second icon of each list. The normal list has one, ui/upgrade; the advanced
  // list holds a single icon, so index 1 misses and the default is used.
  const auto choice = Load<UpgradeIconAsset>(R"({"DefaultUpgradeIcon": "ui/gift", "UpgradeIcons": [
    {"ID": "Shelf", "NormalUpgradeOneIcons": ["ui/plus", "ui/upgrade"], "AdvanceUpgradeIcons": ["ui/plus"]}]})")
                          .GetUpgradeIcons("Shelf", 1);
  EXPECT_EQ(choice.normalOne.Name(), "ui/upgrade");
  EXPECT_EQ(choice.advance.Name(), "ui/gift");

  const auto& currency = Load<CurrencyIconScriptObject>(R"({"DefaultCurrencyIcons": {"SmallIcon": "ui/gift"}})");
  EXPECT_EQ(currency.GetCurrencyIcon(0).SmallIcon.Name(), "ui/gift");
  // For this shop icon there is no default to fall back on, and the result is an empty icon.
  EXPECT_FALSE(currency.GetShopCurrencyIcon(4, 0));
  // Four lookups above miss but two errors are logged, so a fallback is not in itself an error.
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TablesTest, AnUnlockRowWaitsForTheGroupBeforeItOrForThoseItNames) {
  using enum UnlockConfig::UnlockPreConditionType;
  auto& graph = Graph(R"(
    {"ID": "D", "BranchOrder": "1_7"}, {"ID": "A", "BranchOrder": "1_1"},
    {"ID": "B", "BranchOrder": "1_3"}, {"ID": "C", "BranchOrder": "1_3"},
    {"ID": "E", "BranchOrder": "2_0"}, {"ID": "F", "BranchOrder": "2_2"},
    {"ID": "G", "BranchOrder": "2_3", "PreCondition": "1_3, 9_9, 2_0"})");
  // Graph has already called Init. The second call must rebuild the links rather than append to
  // them, or A would be followed by "BCBC".
  graph.Init();
  // Listed in table order, D A B C E F G. A gap in the orders is bridged: D at 1_7 waits for both
  // rows at 1_3. F at 2_2 counts as first although E stands at 2_0. G names its own groups, so it
  // waits for B, C and E and not for F, and the unknown 9_9 adds no link.
  const std::tuple<UnlockConfig::UnlockPreConditionType, const char*, const char*> expected[] = {
      {NormalBranchOrder, "BC", ""},   {FirstOrder, "", "BC"}, {NormalBranchOrder, "A", "DG"},
      {NormalBranchOrder, "A", "DG"},  {FirstOrder, "", "G"},  {FirstOrder, "", ""},
      {SpecificBranchOrder, "BCE", ""}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    const UnlockConfig& row = graph.UnlockConfigs[i];
    EXPECT_EQ(std::tuple(row.preConditionType, IdsOf(row.preUnlockConfigs), IdsOf(row.afterUnlockConfigs)), expected[i])
        << row.ID;
  }
  // D comes first in the table but last here, since a branch is sorted by order.
  EXPECT_EQ(IdsOf(graph.BranchUnlockConfigs().at(1)), "ABCD");
  EXPECT_THAT(errors, testing::Each(HasSubstr("“1_3, 9_9, 2_0” 是不存在的")));
}

TEST_F(TablesTest, ALockedGroupWaitsForOneLevelInEachRebirthCycle) {
  // The text ends with the row's closing brace, so the level rows below open an object without
  // closing it.
  const std::string lock = R"("StoreLevelLockShowTimeBranchOrder": "1_1", "StoreLevelLockPositionBranchOrder": "1_2"})";
  const auto& graph =
      Graph(R"({"ID": "A", "BranchOrder": "1_1"}, {"ID": "B", "BranchOrder": "1_2", "PreCondition": "1_1"},
                               {"ID": "C", "BranchOrder": "1_2"})",
            R"({"Level": 5, )" + lock + R"(, {"Level": 12, )" + lock);
  const UnlockConfig& row = graph.UnlockConfigs[1];
  // The level lock takes the place of B's own PreCondition: its type becomes StoreLevel and the
  // link to A is gone. Both level rows lock group 1_2, so 5 and 12 are collected in table order.
  EXPECT_EQ(row.preConditionType, UnlockConfig::UnlockPreConditionType::StoreLevel);
  EXPECT_THAT(row.storeLevel, ElementsAre(5, 12));
  EXPECT_THAT(row.preUnlockConfigs, IsEmpty());
}

TEST_F(TablesTest, UnlockRowsReadTheirSlotsAndGoodsFromTheirTexts) {
  const auto& rows = Graph(R"*(
    {"BranchOrder": "1_1", "ID": "Cleaner_2", "BehaviourName": "UpgradeCleanerCollectTime", "Pickables": "a(3),b, c(2),d(x),e(1)"},
    {"BranchOrder": "1_2", "ID": "Vip_Table_3_2", "BehaviourName": "UnlockVIPWaiter"},
    {"BranchOrder": "1_3", "ID": "Cashier", "BehaviourName": "UnlockCashier"})*")
                         .UnlockConfigs;
  EXPECT_EQ(rows[0].cleanerIndex, 1);
  // An entry without a count, b, is skipped and reading goes on. The unreadable count of d ends
  // the list, so e is missing although it is well formed. Names keep their leading space.
  EXPECT_THAT(rows[0].RequiredPickableNames, ElementsAre("a", " c"));
  EXPECT_THAT(rows[0].RequiredPickableAmounts, ElementsAre(3, 2));
  // The last number is the waiter, counted from 1, and the text before it is the couch:
  // Vip_Table_3_2 gives Vip_Table_3 and index 1.
  EXPECT_EQ(std::pair(rows[1].couchID, rows[1].vipWaiterIndex), std::pair(std::string("Vip_Table_3"), 1));
  // An ID without a number gives -2 instead of an index.
  EXPECT_EQ(rows[2].cashierIndex, -2);
  EXPECT_EQ(errors.size(), 3u);

  // An unknown behaviour refuses the table and names the row by its position, which also works for
  // this row without an ID.
  EXPECT_THAT([&] { Graph(R"({"BranchOrder": "1_1", "BehaviourName": "unlock"})"); },
              ThrowsMessage<engine::ContentError>(HasSubstr("UnlockConfigs[0]")));
  EXPECT_THROW(Graph(R"({"BranchOrder": "12"})"), engine::ContentError);
}

class ShippedTablesTest : public SaveTest {
 protected:
  ShippedTablesTest() : SaveTest(Tables::Shipped) {}
};

TEST_F(ShippedTablesTest, EveryStoreHasWhatTheRulesTakeForGranted) {
  // The list of stores is read once before the loop, while the lookups inside it are made anew
  // after each EnterStore because they depend on the current store.
  const auto& stores = ConfigManager::LevelMapperConfigDatabase().configs;
  EXPECT_EQ(ConfigManager::OfflineRewardConfDB().OfflineRewardConfigs.size(), stores.size());
  for (const LevelMapperConfig& store : stores) {
    SCOPED_TRACE(store.GetCurrentSceneAddress());
    EnterStore(store.levelID);
    // Main stores must have equal order and level IDs; festival stores are exempt.
    EXPECT_TRUE(store.IsActivity() || store.orderID == store.levelID);
    EXPECT_GT(Data().SceneData.CurrentAdCashReward, 0);
    EXPECT_GT(Data().CurrentOfflineRewardSpeed(), 0);
    // These calls pass no default, so a missing key throws here and a present one must also lie in
    // range.
    EXPECT_GT(ConfigManager::MiscConfig().GetValue<int>("rwd_ad_diamond_price"), 0);
    EXPECT_GT(ConfigManager::MiscConfig().GetValue<float>("customer_initial_speed"), 0);
    EXPECT_LE(ConfigManager::MiscConfig().GetValue<float>("vip_rate"), 1);
    const auto& cash = *ConfigManager::Instance()->currentMoneyPickableDefinition();
    const auto& icons = engine::Content::Load<CurrencyIconScriptObject>("icons/currency");
    EXPECT_TRUE(cash.Sprite == icons.GetCurrencyIcon(store.levelID).SmallIcon);
    // Compares addresses: the pool has to use this very definition, and an equal copy would fail.
    EXPECT_EQ(&ConfigManager::Instance()->currentMoneyPickablePool()->GetPickableDefinition(), &cash);
    const auto& levels = ConfigManager::StoreLevelConfigDatabase();
    // There must be exactly three thresholds, the last equal to the number of level rows, so that
    // the final rebirth cycle ends with the table.
    EXPECT_THAT(levels.StoreRebrithThresholds,
                ElementsAre(testing::_, testing::_, std::ssize(levels.StoreLevelConfigs)));
  }
  EXPECT_THAT(errors, IsEmpty());
}

// A day's tasks are drawn tier by tier, no type twice. Thieves come to a store only after one of its rows, so whatever
// the earlier tiers drew, each tier must still offer a new type that needs none.
TEST_F(ShippedTablesTest, EveryTaskTierLeavesANewTypeThatNeedsNoThief) {
  const auto& tiers = GlobalConfigManager::Instance()->DailyTaskConfigDataBase().DailyTaskConfigs;
  std::vector<DailyTaskType> taken;
  int days = 0;
  // Tries every possible day by recursion. A lambda can't refer to itself by name, so it is handed
  // in as an argument.
  const auto draw = [&](auto& self, std::size_t tier) -> void {
    if (tier == tiers.size()) return void(++days);
    bool leavesOne = false;
    for (const DailyTaskConfig& task : tiers[tier].DailyTaskConfigs) {
      if (std::ranges::count(taken, task.Type) != 0) continue;
      // A thief task is still drawn and followed further, since it affects what later tiers have
      // left, but it doesn't count as the type this tier must offer.
      leavesOne |= task.Type != DailyTaskType::CatchThief;
      taken.push_back(task.Type);
      self(self, tier + 1);
      // Takes the type back so that the next task of this tier starts from the same earlier draws.
      taken.pop_back();
    }
    EXPECT_TRUE(leavesOne) << "tier " << tier << " after " << taken.size() << " types";
  };
  draw(draw, 0);
  EXPECT_GT(days, 0);
}

}  // namespace

}  // namespace Tolvane
