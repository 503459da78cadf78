/*
 * Feeds hand-built JSON tables to the content loader and checks that one breaking a rule is
 * refused with a ContentError naming its path and the offending part. Tier and Tasks turn lists of
 * type names into daily task documents, and a lambda does the same for the three pass tracks. A
 * case's text is Put under its own name before Load asks for that name. Both tests close with a
 * well-formed table: the task table must load, the pass table is then asked for more rows than it
 * has.
 */
#include "engine/core/Content.h"
#include "engine/core/Errors.h"
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "game/data/config/HotelPassConfBase.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using engine::Content;
using engine::ContentError;
using testing::AllOf;
using testing::HasSubstr;

class RewardTablesTest : public SaveTest {};

// Splits on white space, so "CarryGood ThrowGarbage" gives rows t0 and t1, and an empty string
// gives a tier with an empty row list. Numbering restarts in each call, so tiers of one document
// share IDs.
std::string Tier(const std::string& types) {
  std::string rows;
  int id = 0;
  std::stringstream list(types);
  for (std::string type; list >> type;) {
    rows += std::string(rows.empty() ? "" : ", ") + R"({"ID": "t)" + std::to_string(id++) + R"(", "Type": ")" + type +
            R"(", "RequiredValue": 2, "RewardValue": 1})";
  }
  return R"({"DailyTaskConfigs": [)" + rows + "]}";
}

std::string Tasks(const std::vector<std::string>& tiers, const std::string& tutorial) {
  std::string list;
  for (const std::string& tier : tiers) list += std::string(list.empty() ? "" : ", ") + Tier(tier);
  // Tier's text begins with its own key, which is cut off here so that its array can stand under
  // the tutorial key. The brace left at the end of that text closes the whole document.
  return R"({"DailyTaskConfigs": [)" + list + R"(], "TutorialDailyTaskConfigs": )" +
         Tier(tutorial).substr(std::string(R"({"DailyTaskConfigs": )").size());
}

TEST_F(RewardTablesTest, TaskTablesThatCouldRunOutOfTypesAreRefusedWithTheTier) {
  const std::string tutorial = "CarryGood ServiceCustomer BuildShelve UpgradeShelf ServingVip";
  struct Case {
    std::vector<std::string> tiers;
    std::string tutorial;
    const char* refusal;
  };
  // Each case breaks one rule and expects the path of the tier or row at fault. In the second, the
  // fifth tier would still have CarryGood if the first drew ThrowGarbage; one possible day without
  // a new type is enough for a refusal.
  const Case cases[] = {
      {{"CarryGood", "ServiceCustomer", "ThrowGarbage", "ServingVip"}, tutorial, "expected 5 tiers"},
      // The fifth tier offers only what the first four may already have drawn.
      {{"CarryGood ThrowGarbage", "ServiceCustomer", "CleanVIP_Unit", "ServingVip", "CarryGood"},
       tutorial,
       "DailyTaskConfigs/4 offers no task of a new type on a day whose earlier tiers drew CarryGood, ServiceCustomer"},
      {{"CarryGood", "ServiceCustomer", "", "ServingVip", "CatchThief"}, tutorial, "DailyTaskConfigs/2 has no task"},
      {{"CarryGood", "ServiceCustomer", "ThrowGarbage", "ServingVip", "None"},
       tutorial,
       "DailyTaskConfigs/4/DailyTaskConfigs/0: a task needs a Type"},
      {{"CarryGood", "ServiceCustomer", "ThrowGarbage", "ServingVip", "CatchThief"},
       "CarryGood CarryGood BuildShelve UpgradeShelf ServingVip",
       "TutorialDailyTaskConfigs/0: its type CarryGood"},
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const std::string name = "bad_tasks_" + std::to_string(index);
    Content::Instance().Put("tables/" + name + ".json", Tasks(cases[index].tiers, cases[index].tutorial));
    // The load sits in a lambda because ThrowsMessage has to make the call itself to catch the
    // exception.
    EXPECT_THAT([&] { Content::Load<DailyTaskConfigDataBase>(name); },
                testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("tables/" + name + ".json"), HasSubstr(cases[index].refusal))));
  }
  // Whichever type the first tier draws, the fifth still has two others to offer.
  Content::Instance().Put("tables/good_tasks.json", Tasks({"CarryGood ThrowGarbage", "ServiceCustomer", "CleanVIP_Unit",
                                                           "ServingVip", "CarryGood ThrowGarbage CatchThief"},
                                                          tutorial));
  EXPECT_NO_THROW(Content::Load<DailyTaskConfigDataBase>("good_tasks"));
}

TEST_F(RewardTablesTest, PassTablesRefuseRewardsThatGrantNothingAndUnevenTracks) {
  // A row without a Type and with a count of 0 passes as the first free row, but the fourth case
  // below is refused for having it as the second.
  const std::string free0 = R"({"RewardCount": 0})",
                    diamond = R"({"Type": "Item", "RewardId": "Diamond", "RewardCount": 3})";
  const auto table = [](const std::string& free, const std::string& expert, const std::string& elite) {
    return R"({"FreePassRewardConf": [)" + free + R"(], "ExpertPassRewardConf": [)" + expert +
           R"(], "ElitePassRewardConf": [)" + elite + "]}";
  };
  // The first case has tracks of 2, 1 and 2 rows, and the refusal names the short one. In the
  // last, the unknown Type itself must appear in the message.
  const std::tuple<std::string, const char*> cases[] = {
      {table(free0 + ", " + diamond, diamond, diamond + ", " + diamond), "ExpertPassRewardConf has 1 rows"},
      {table(free0, R"({"Type": "Buff", "RewardId": "FlyBuff"})", diamond), "ExpertPassRewardConf/0: a Buff reward"},
      {table(free0, diamond, R"({"Type": "Item", "RewardId": "Gold", "RewardCount": 2})"),
       "ElitePassRewardConf/0: an Item reward needs a wallet item"},
      {table(free0 + ", " + free0, diamond + ", " + diamond, diamond + ", " + diamond),
       "FreePassRewardConf/1: a reward needs"},
      {table(free0, diamond, R"({"Type": "Jewel"})"), "Jewel"},
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const std::string name = "bad_pass_" + std::to_string(index);
    Content::Instance().Put("tables/" + name + ".json", std::get<0>(cases[index]));
    EXPECT_THAT([&] { Content::Load<HotelPassConfBase>(name); },
                testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("tables/" + name + ".json"), HasSubstr(std::get<1>(cases[index])))));
  }
  // One row in each track is even, so loading accepts it. The length is a separate demand made
  // through RequireRows: levels 0 to 22 are 23 rows.
  Content::Instance().Put("tables/short_pass.json", table(free0, diamond, diamond));
  EXPECT_THAT([] { Content::Load<HotelPassConfBase>("short_pass").RequireRows(23); },
              testing::ThrowsMessage<ContentError>(HasSubstr("has 1 rows; the store's levels 0 to 22 need 23")));
}

}  // namespace
}  // namespace Tolvane
