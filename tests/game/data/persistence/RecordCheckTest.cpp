#include "game/data/persistence/RecordFile.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using testing::HasSubstr;

// A value that only a change from outside the game can leave in a record, with the field that the refusal names.
struct BadValue {
  const char* field;
  void (*Set)(globalData& account, sceneData& store);
  bool isInTheAccount = true;
};

void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.field; }

StoreDataGlobal& Home(globalData& account) { return account.GlobalStoreDatas.at(0); }

const BadValue kBadValues[] = {
    {"Diamond", [](globalData& account, sceneData&) { account.IDtoGlobalPlayerItem["Diamond"] = -1; }},
    {"SkillCoin", [](globalData& account, sceneData&) { account.IDtoGlobalPlayerItem["SkillCoin"] = -20; }},
    {"UnlockManagerVoucher",
     [](globalData& account, sceneData&) { account.IDtoGlobalPlayerItem["UnlockManagerVoucher"] = -1; }},
    {"Money of store 0", [](globalData& account, sceneData&) { Home(account).Money = -1; }},
    {"Star of store 0", [](globalData& account, sceneData&) { Home(account).Star = -5; }},
    {"TotalIncoming of store 0", [](globalData& account, sceneData&) { Home(account).TotalIncoming = -1; }},
    {"RebirthLevel of store 0 is -1", [](globalData& account, sceneData&) { Home(account).RebirthLevel = -1; }},
    {"floor money", [](globalData& account, sceneData&) { Home(account).IDtoPickableMoney["Counter_1"] = -30; }},
    {"PlayerLevel", [](globalData& account, sceneData&) { account.PlayerLevelPersistData.PlayerLevel = -1; }},
    {"DiamondBuffCollectTime", [](globalData& account, sceneData&) { account.DiamondBuffCollectTime = -1; }},
    {"TotalWeekLoginDay is 7",
     [](globalData& account, sceneData&) { account.DailyLoginPersistData.TotalWeekLoginDay = 7; }},
    {"TotalWeekLoginDay is -1",
     [](globalData& account, sceneData&) { account.DailyLoginPersistData.TotalWeekLoginDay = -1; }},
    {"TotalMonthLoginDay",
     [](globalData& account, sceneData&) { account.DailyLoginPersistData.TotalMonthLoginDay = -1; }},
    {"festival's state",
     [](globalData& account, sceneData&) { account.ActivityModeData.state = static_cast<ActivityStates>(5); }},
    {"DebugAddSeconds", [](globalData& account, sceneData&) { account.DebugAddSeconds = int64_t{1} << 50; }},
    {"level of Counter_1", [](globalData&, sceneData& store) { store.IDtoLevels["Counter_1"] = -1; }, false},
    {"model of Counter_1", [](globalData&, sceneData& store) { store.IDtoModels["Counter_1"] = -2; }, false},
    {"CapacityLevel of staff slot 0",
     [](globalData&, sceneData& store) { store.Dic_CleanerData[0].CapacityLevel = -1; }, false},
    {"money paid into Shelf_Seed_1",
     [](globalData&, sceneData& store) {
       store.BranchOrderIDToConfigSaveDataDic[1][2]["Shelf_Seed_1"].HasSpendMoney = -9;
     },
     false},
};

class RecordCheckTest : public SaveTest, public testing::WithParamInterface<BadValue> {
 protected:
  // Both records carry the save that they were written by.
  static int& AccountSave() { return Data().GlobalData.GlobalIDtoLevels["save"]; }
  static int& StoreSave() { return Data().SceneData.IDtoLevels["save"]; }
  void SaveAs(int save) {
    AccountSave() = StoreSave() = save;
    Play(0.6);
    ASSERT_EQ(Data().Save(PersistenceData::OnSaveState::Manually), PersistenceData::SaveResult::Written);
  }
};

// The record that holds the value is set aside and the game starts on its last good copy; the other record is the
// last one saved.
TEST_P(RecordCheckTest, ARecordWithAValueThatNoRuleAllowsIsDamageAndItsGoodCopyIsRead) {
  EnterStore(0);
  Data().AddMoneyWithoutReport(40);
  SaveAs(1);
  GetParam().Set(Data().GlobalData, Data().SceneData);
  SaveAs(2);
  Crash();
  EnterStore(0);

  EXPECT_EQ(AccountSave(), GetParam().isInTheAccount ? 1 : 2);
  EXPECT_EQ(StoreSave(), GetParam().isInTheAccount ? 2 : 1);
  EXPECT_EQ(Data().GetMoney(), 40);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(GetParam().isInTheAccount ? "V1_quib_global:" : "V1_quib_scene_0:"));
  EXPECT_THAT(errors[0], HasSubstr(GetParam().field));
  EXPECT_THAT(errors[0], HasSubstr("It is kept as"));
}

INSTANTIATE_TEST_SUITE_P(, RecordCheckTest, testing::ValuesIn(kBadValues));

class RecordRangeTest : public SaveTest {};

// What the rules do allow reads as it was written, and a festival store is reborn as often as the player likes. A main
// store one rebirth past its limit keeps the limit, and the files say so from then on.
TEST_F(RecordRangeTest, TheLimitsThemselvesAreSound) {
  constexpr int kMostRebirths = OfflineRewardPanel::RebirthMaxLevel;
  EnterStore(0);
  Data().GetStoreDataGlobalByIdx(0).RebirthLevel = kMostRebirths;
  Data().GetStoreDataGlobalByIdx(1).RebirthLevel = kMostRebirths + 1;
  Data().GetStoreDataGlobalByIdx(2).RebirthLevel = 40;
  Data().GlobalData.DailyLoginPersistData.TotalWeekLoginDay = DailyLoginData::kWeekDays - 1;
  Data().GlobalData.ActivityModeData.state = ActivityStates::Claim;
  Data().GlobalData.IDtoGlobalPlayerItem["Diamond"] = 0;
  Play(0.6);
  Data().Save(PersistenceData::OnSaveState::Manually);
  Crash();
  EXPECT_EQ(Data().GetRebirthCount(0), kMostRebirths);
  EXPECT_EQ(Data().GetRebirthCount(1), kMostRebirths);
  EXPECT_EQ(PersistenceData::CreateGlobalDataFromLocal().GlobalStoreDatas.at(1).RebirthLevel, kMostRebirths);
  EXPECT_EQ(Data().GetRebirthCount(2), 40);
  EXPECT_EQ(Data().GlobalData.DailyLoginPersistData.TotalWeekLoginDay, DailyLoginData::kWeekDays - 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Store 1 was saved with 3 rebirths"));
}

// A cloud save is read by the same rules, and one that breaks them is refused before anything is written.
TEST_F(RecordRangeTest, TheCloudBlobIsCheckedAsTheFilesAre) {
  const auto blobWith = [](const std::string& fields) {
    return PersistenceData::CombineSplitFilesIntoOne({R"({"GlobalData": {)" + fields + "}}"});
  };
  EXPECT_NO_THROW(PersistenceData::CreateGlobalDataFromCombineData(blobWith(R"("DebugAddSeconds": 60)")));
  for (const char* fields :
       {R"("IDtoGlobalPlayerItem": {"Diamond": -3})", R"("GlobalStoreDatas": {"0": {"Money": -1}})",
        R"("GlobalStoreDatas": {"1": {"RebirthLevel": -1}})"}) {
    EXPECT_THROW(PersistenceData::CreateGlobalDataFromCombineData(blobWith(fields)), engine::FormatError) << fields;
  }
}

}  // namespace
}  // namespace Tolvane
