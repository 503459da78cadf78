/*
 * Plays the game through SaveTest and compares what PersistenceData holds in memory with what a
 * fresh read of the disk gives. The account lives in V1_quib_global and a store in V1_quib_scene_
 * followed by its index, so a test can damage or decode one without the other. Restart ends the
 * game in the orderly way, which saves, while Crash loses what was not yet written. A save soon
 * after another may be dropped, so SaveLater lets time pass first. The cloud tests at the end join
 * the same records into one blob and restore them from it.
 */
#include <cfloat>

#include "engine/core/EventBus.h"
#include "game/data/persistence/RecordFile.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "support/FullDisk.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using Reason = PersistenceData::OnSaveState;
using Result = PersistenceData::SaveResult;
using testing::ElementsAre;
using testing::HasSubstr;

const UnlockKey kShelf{1, 2, "Shelf_Seed_1"};

class SavingTest : public SaveTest {
 protected:
  std::filesystem::path File(const std::string& name) const { return dataFolder.Path() / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

  // Plays 0.6 first so that the guard time left by an earlier save has run out; 0.3, as used
  // further down, is too short for that. A test that wants to meet the guard calls Data().Save
  // directly.
  Result SaveLater(Reason reason = Reason::Manually) {
    Play(0.6);
    return Data().Save(reason);
  }

  // Decodes the account record from disk instead of asking the game's memory, so it shows what was
  // really written. The record must have an entry for store 0, since at() throws without one.
  static int MoneyOnDisk() { return PersistenceData::CreateGlobalDataFromLocal().GlobalStoreDatas.at(0).Money; }
};

// Gives every number, flag and text another value, so that a field which is written but not read back shows.
void Scramble(engine::Json& value) {
  if (value.IsBool()) value = !value.AsBool();
  // Flipping the lowest bit moves an integer by one and cannot overflow: 4 becomes 5, 5 becomes 4,
  // and INT64_MAX drops by one.
  if (value.IsInteger()) value = value.AsInteger() ^ 1;
  // The quote, the accented letter and the line break also test how text is escaped. Texts that
  // begin with 0001-, as a date in year 1 does, are left alone, because a date with such a tail
  // would not parse.
  if (value.IsString() && !value.AsString().starts_with("0001-")) value = value.AsString() + "\"é\n";
  for (engine::Json& item : value.Items()) Scramble(item);
}

TEST_F(SavingTest, ANewGameWritesNothingUntilAStoreIsEntered) {
  EXPECT_EQ(Data().GlobalData.FirstPlayAppVersion, Platform().device.Info().appVersion);
  EXPECT_TRUE(engine::EventBus::Last<globalData::RemoveADPayload>());
  EXPECT_EQ(Data().Save(Reason::OnGameQuit), Result::Skipped);
  EXPECT_FALSE(PersistenceData::IsLocalSaveFileExist());

  EnterStore(0);
  EXPECT_EQ(Data().Save(Reason::UIClose), Result::Skipped) << "the empty save still took the guard time";
  EXPECT_EQ(SaveLater(), Result::Written);
  EXPECT_TRUE(Exists("V1_quib_global") && Exists("V1_quib_scene_0"));
}

TEST_F(SavingTest, EveryRecordSurvivesARestart) {
  EnterStore(0);
  globalData& account = Data().GlobalData;
  StoreDataGlobal& store = Data().CurrentStoreDataGlobal();
  // As a double this is 0.30000000000000004, so a writer that rounds to fewer digits would give
  // back 0.3 and fail the comparison below.
  account.RealPlayTimeTotalAtStartup = 0.1 + 0.2;
  account.StaffBufferFinishRealPlayTime = DBL_MAX;
  // INT64_MAX lies far above 2^53 and would change if it passed through a double on its way.
  account.DailyRefreshTime = INT64_MAX;
  account.SetHasPurchasePermanentIncreaseSpeedCapacity(true);
  account.DailyTaskPersistData.NowDayTaskIdx = {{4, 3, 2, 1, 0}};
  account.DailyTaskPersistData.NowDayTaskType = {DailyTaskType::CatchThief};
  account.PlayerLevelPersistData.SetPlayerLevelMultiplier(PlayerLevelRewardType::CleanArea, 15);
  account.TutorialSaveData.FloatData["least"] = -FLT_MAX;
  account.TutorialSaveData.StringData["12"] = "商店 \"1\"\n";
  account.TopUIIconOpenState.IconActivate("Map");
  account.ActivityModeData.LastEndTime = engine::DateTime::Parse("2026-01-08T00:00:00.0000001Z");
  account.ShopSaveData.purchaseActivityList = {{"gems", 7, 1}};
  account.ShopSaveData.idToShopItemCashAmountDic["cash"] = {int64_t{1} << 60, 1};
  account.ShopSaveData.idToUnlockNewAreaPackConfigDic["area"].hasUnlocked = true;
  account.shopItemPurchasePending.PendingPurchaseItemsDict["quib.gems"].pendingItems = {
      {{.id = "gems", .contents = {{ShopItemContentType::gem, 20, ""}}}, 1}};
  store.Money = INT_MAX;
  // The keys go in as z, then a, so a container or reader that sorts them is caught by the check
  // on begin() below.
  store.AreaManagerBufferFinishRealPlayTimeDic = {{"z", 1}, {"a", 2}};
  store.InitHotelPassUpgradeState(3);
  store.SceneShopSaveData.CleanBotData["bot"] = true;
  Data().SceneData.IDtoGarbageStates["Vip_Table_1"] = {true, false, true};
  Data().SceneData.Dic_CleanerData[-2].CapacityLevel = 3;
  Data().SetUnlockerPickableHasCollectNum(kShelf, "bouquet", 2);
  Data().SetQuitTimeStamp(clock.UnixSeconds());
  // Taking both records as text lets one comparison after the restart cover the fields that have
  // no check of their own.
  const std::string before = RecordFile::Encode(account) + RecordFile::Encode(Data().SceneData);

  // No save was asked for above: the records reach the disk because Restart saves on its way out.
  Restart();
  EnterStore(0);
  EXPECT_EQ(RecordFile::Encode(Data().GlobalData) + RecordFile::Encode(Data().SceneData), before);
  EXPECT_EQ(Data().GlobalData.RealPlayTimeTotalAtStartup, 0.1 + 0.2);
  EXPECT_EQ(Data().GlobalData.CarryBufferFinishRealPlayTime, -DBL_MAX);
  EXPECT_EQ(Data().GlobalData.TutorialSaveData.FloatData["least"], -FLT_MAX);
  EXPECT_EQ(Data().GlobalData.ActivityModeData.LastStartTime, engine::DateTime());
  EXPECT_TRUE(Data().GlobalData.HasPurchasePermanentParticleEffect());
  EXPECT_EQ(Data().CurrentStoreDataGlobal().CurPassDiscountTimeStamp, INT64_MIN);
  EXPECT_EQ(Data().CurrentStoreDataGlobal().AreaManagerBufferFinishRealPlayTimeDic.begin()->first, "z");
  EXPECT_EQ(Data().GetUnlockerPickableHasCollectNum(kShelf, "bouquet"), 2);

  engine::Json scrambled = engine::ToJson(Data().GlobalData);
  // ActivityModeData is left out on both sides, because Scramble would add its tail to the date
  // set above and leave text that is no date.
  scrambled.Erase("ActivityModeData");
  Scramble(scrambled);
  // The scrambled values go into a fresh account, so a field that is not read back keeps its
  // default and differs from the scrambled text in the last comparison.
  globalData read;
  engine::FromJson(scrambled, read);
  engine::Json written = engine::ToJson(read);
  written.Erase("ActivityModeData");
  EXPECT_EQ(written.Dump(), scrambled.Dump());
}

TEST_F(SavingTest, FieldsMissingFromAFileKeepTheirDefaults) {
  // FromTheFuture is a field that the account does not know; it is passed over without an error,
  // so a record with extra fields still loads.
  const auto account = RecordFile::Decode<globalData>(R"({"GlobalData": {"IsMusicOn": false, "FromTheFuture": 1}})");
  EXPECT_FALSE(account.IsMusicOn);
  EXPECT_TRUE(account.IsSoundOn);
  EXPECT_EQ(account.CarryBufferFinishRealPlayTime, kNoBoost);
}

TEST_F(SavingTest, OnlyRoutineSavesAreDroppedRightAfterAnother) {
  EnterStore(0);
  for (int number = 0; number <= 11; ++number) {
    // This save starts the guard time, and the save under test follows 0.3 later, inside it.
    SaveLater(Reason::UIClose);
    Data().SetMoney(100 + number);
    Play(0.3);
    Data().Save(static_cast<Reason>(number));
    // The money rises with the number, which tells this save from earlier ones. Reason 3 gets
    // through and leaves 103 on disk; reason 7 is dropped and leaves the 106 that SaveLater wrote
    // at the start of its round.
    EXPECT_EQ(MoneyOnDisk() == 100 + number, number <= 4 || number == 11) << "reason " << number;
  }
  EXPECT_EQ(SaveLater(Reason::OnGamePause), Result::Written);
  EXPECT_EQ(Data().Save(Reason::OnGamePause), Result::Skipped);
  EXPECT_EQ(SaveLater(Reason::OnGamePause), Result::Written);

  // The switch outranks the reason: even a quit is skipped after the guard time is over.
  Data().isDisableSave = true;
  EXPECT_EQ(SaveLater(Reason::OnGameQuit), Result::Skipped);
}

// A change made of several that each save, such as a claim's grants, reaches the disk whole or not at all, and at once,
// however soon after another save it comes.
TEST_F(SavingTest, AChangeOfSeveralPartsIsWrittenWholeAtItsEnd) {
  EnterStore(0);
  const auto onDisk = [] {
    const globalData account = PersistenceData::CreateGlobalDataFromLocal();
    // An item without an entry counts as 0, so the tuple can also be read before the first diamond
    // is given.
    const auto item = [&](const char* id) {
      return account.IDtoGlobalPlayerItem.contains(id) ? account.IDtoGlobalPlayerItem.at(id) : 0;
    };
    return std::tuple(item(PersistenceData::DIAMOND), item(PersistenceData::SKILLCOIN),
                      item(PersistenceData::TempUnlockManagerVoucher_10min), account.GlobalStoreDatas.at(0).Money);
  };
  // Puts a record on disk for onDisk to read during the change, and starts the guard time that the
  // change has to get past.
  SaveLater();
  const Result whole = Data().SaveTogether([&] {
    Data().AddDiamond(20, "Test");
    Data().AddSkillCoin(5, "Test");
    EXPECT_EQ(Data().SaveTogether(
                  [] { Data().AddManagerVoucher(PersistenceData::TempUnlockManagerVoucher_10min, 1, "Test"); }),
              Result::Skipped)
        << "the outer change writes the inner one";
    Data().AddMoneyWithoutReport(70);
    EXPECT_EQ(onDisk(), std::tuple(0, 0, 0, 0)) << "a part was written before the whole was made";
  });
  EXPECT_EQ(whole, Result::Written);
  EXPECT_EQ(onDisk(), std::tuple(20, 5, 1, 70));

  // Right after that save, which the guard would drop by itself.
  EXPECT_EQ(Data().SaveTogether([] { Data().AddDiamond(1, "Test"); }), Result::Written);
  EXPECT_EQ(std::get<0>(onDisk()), 21);

  // A change that fails on the way holds no later save back.
  EXPECT_THROW(Data().SaveTogether([] {
    Data().AddDiamond(1, "Test");
    throw std::runtime_error("refused");
  }),
               std::runtime_error);
  // The failed change is kept off the disk but not undone in memory, which now holds 22 diamonds
  // against 21 on disk. The next save writes the 22.
  EXPECT_EQ(std::get<0>(onDisk()), 21);
  EXPECT_EQ(SaveLater(), Result::Written);
  EXPECT_EQ(std::get<0>(onDisk()), 22);
}

TEST_F(SavingTest, AHookRunsBeforeTheSavesOfItsOwnReason) {
  EnterStore(0);
  engine::Tracked owner;
  Data().GamePauseBeforeSaveAction.Add(owner, [] { Data().AddMoneyWithoutReport(1); });
  // The hook adds 1 and the money ends at 1. It does not run for the quit, it runs for the first
  // pause, and the second pause is dropped together with its hook. The 1 on disk shows that the
  // hook ran before the record was written.
  for (const Reason reason : {Reason::OnGameQuit, Reason::OnGamePause, Reason::OnGamePause}) Data().Save(reason);
  EXPECT_EQ(MoneyOnDisk(), 1);
  EXPECT_EQ(Data().GetMoney(), 1);
}

TEST_F(SavingTest, BetweenStoresOnlyTheAccountIsWrittenWithTheStampOfTheStoreLeft) {
  EnterStore(1);
  LeaveStore();
  SaveLater();
  // Once the store is left its scene record is not written, yet the quit stamp is kept, because it
  // is part of the account.
  EXPECT_FALSE(Exists("V1_quib_scene_1"));
  EXPECT_EQ(PersistenceData::CreateGlobalDataFromLocal().GlobalStoreDatas.at(1).QuitTimeStamp, clock.UnixSeconds());
}

TEST_F(SavingTest, EachStoreKeepsItsOwnRecordAndTheLastMainStoreIsRemembered) {
  EnterStore(0);
  Data().SetMoney(500);
  Data().AddDiamond(20, "Test");
  Data().SetUnlocked(kShelf, true);
  Data().Save(Reason::OnSwitchScene);

  EnterStore(1);
  // Money belongs to the store and diamonds to the account, so the 500 stay behind and the 20 come
  // along.
  EXPECT_EQ(Data().GetMoney(), 0);
  EXPECT_EQ(Data().GetDiamond(), 20);
  EXPECT_FALSE(Data().IsUnlocked(1, 2, kShelf.ID));
  // IsUnlocked answers for the store in memory, so it says no to store 0 while store 1 is loaded.
  // IsUnlockedInAllSceneData also finds the shelf in store 0, and says no for store 2, which has
  // not been entered yet.
  EXPECT_FALSE(Data().IsUnlocked(BranchOrderID{0, 1, 2, kShelf.ID}));
  EXPECT_TRUE(Data().IsUnlockedInAllSceneData(0, 1, 2, kShelf.ID));
  EXPECT_FALSE(Data().IsUnlockedInAllSceneData(2, 1, 2, kShelf.ID));

  // Store 2 is a festival store, so visiting it last leaves store 1 as the one remembered.
  EnterStore(2);
  Restart();
  EXPECT_EQ(Data().GlobalData.LastVisitStoreIndex, 1);
}

TEST_F(SavingTest, ListenersEndWithTheirOwnerOrWithTheStore) {
  EnterStore(0, R"({"name": "Hud"})");
  engine::Tracked lasting;
  std::vector<std::string> heard;
  Data().OnMoneyChange.Add(At("Hud"), [&] { heard.push_back("money of the scene"); });
  Data().OnDiamondChange.Add(At("Hud"), [&] { heard.push_back("diamonds of the scene"); });
  Data().OnMoneyChange.Add(lasting, [&] { heard.push_back("money"); });
  Data().OnDiamondChange.Add(lasting, [&] { heard.push_back("diamonds"); });

  // Entering store 0 again replaces the scene and with it the Hud, so its two listeners stay
  // silent and the lasting ones hear money and diamonds. Entering store 1 drops the lasting money
  // listener too. The diamond listener goes on, and hears the second SetDiamond although the value
  // was already 1.
  for (const int store : {0, 1}) {
    EnterStore(store);
    Data().SetMoney(1);
    Data().SetDiamond(1);
  }
  EXPECT_THAT(heard, ElementsAre("money", "diamonds", "diamonds"));
}

TEST_F(SavingTest, ARebirthIsNotUndoneByTheLastGoodCopy) {
  EnterStore(0);
  Data().SetUnlocked(kShelf, true);
  SaveLater();
  // The second save makes the last good copy hold the shelf as well. If the rebirth cleared just
  // the record, the load below would fall back on that copy and bring the shelf back.
  SaveLater();
  Data().ClearSceneSaveForReBirth(0);
  Data().CurrentStoreDataGlobal().RebirthStore();
  Data().IncreaseRebirthCount(0);
  Data().DoLoadSceneData(0);
  EnterStore(0);
  EXPECT_FALSE(Data().IsUnlocked(1, 2, kShelf.ID));
  EXPECT_EQ(Data().SceneData.CurrentAdCashReward, 75);
  EXPECT_EQ(Data().CurrentOfflineRewardSpeed(), 15);
  EXPECT_EQ(Data().CurrentOfflineRewardLimit(), 600);
}

TEST_F(SavingTest, AFestivalResetFromInsideItsStoreLeavesNothingBuilt) {
  EnterStore(2);
  Data().SetUnlocked(kShelf, true);
  Data().SetMoney(70);
  for (const char* id : {"first_money_2", "Store_2_Level_99", "first_money_0"})
    TutorialCommonTrigger::PublishAndSave(id);
  SaveLater();

  // The store is still in memory when it is cleared, and the save made by Restart must not write
  // the shelf or the 70 back. The published ids of store 2, first_money_2 and Store_2_Level_99, go
  // as well, while first_money_0 stays.
  Data().ClearSceneSaveForActivity(2);
  Restart();
  EnterStore(2);
  EXPECT_FALSE(Data().IsUnlocked(1, 2, kShelf.ID));
  EXPECT_EQ(Data().GetMoney(), 0);
  EXPECT_THAT(Data().GlobalData.TutorialSaveData.PublishData, ElementsAre(testing::Key("first_money_0")));
}

TEST_F(SavingTest, ADamagedAccountFallsBackOnTheSaveBefore) {
  EnterStore(0);
  for (const int money : {10, 20}) {
    Data().SetMoney(money);
    SaveLater();
  }
  // The record now holds 20 and its copy 10, so cutting the record short makes the game go back to
  // 10. Crash has to follow, because the save made by Restart would replace the cut file.
  std::filesystem::resize_file(File("V1_quib_global"), 100);
  Crash();
  EnterStore(0);
  EXPECT_EQ(Data().GetMoney(), 10);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("V1_quib_global.damaged-1")));
}

TEST_F(SavingTest, AnUnreadableStoreStartsFreshRatherThanWithTheStoreBefore) {
  // The text is sound JSON, but IDtoLevels is a number where a table belongs, so it is the reading
  // of the record that fails.
  Platform().saveFiles.Write({{"V1_quib_scene_1", R"({"SceneData": {"IDtoLevels": 7}})"}});
  EnterStore(0);
  // The shelf marks store 0: if the failed load left the old record in memory, the save in store 1
  // would write this shelf into the file of store 1.
  Data().SetUnlocked(kShelf, true);
  EnterStore(1);
  SaveLater();
  EXPECT_TRUE(RecordFile::Read<sceneData>("V1_quib_scene_1")->BranchOrderIDToConfigSaveDataDic.empty());
  EXPECT_TRUE(Exists("V1_quib_scene_1.damaged-1"));
}

TEST_F(SavingTest, AFullDiskIsReportedAndPlayGoesOn) {
  EnterStore(0);
  Data().SetMoney(100);
  SaveLater();
  // Both the account and the store change here, so a failed save that had replaced one of the two
  // records would show in the checks on disk below.
  Data().SetMoney(0);
  Data().SetUnlocked(kShelf, true);

  {
    const FullDisk full;
    EXPECT_EQ(SaveLater(), Result::Failed);
    // An AutoTimer save is written in the background and returns before its outcome is known;
    // FinishBackgroundSave waits for it and hands over the failure.
    EXPECT_EQ(SaveLater(Reason::AutoTimer), Result::Writing);
    EXPECT_EQ(Data().FinishBackgroundSave(/*wait=*/true), Result::Failed);
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("could not be saved"), HasSubstr("could not be saved")));
  // The disk has room again since the block ended, but the trouble stands until a save succeeds.
  EXPECT_EQ(Data().SavingTrouble(), platform::SaveTrouble::NoRoom);
  EXPECT_EQ(MoneyOnDisk(), 100);
  EXPECT_FALSE(RecordFile::Read<sceneData>("V1_quib_scene_0")->FindProgress(1, 2, kShelf.ID));

  EXPECT_EQ(SaveLater(), Result::Written);
  EXPECT_EQ(Data().SavingTrouble(), std::nullopt);
  EXPECT_EQ(MoneyOnDisk(), 0);
}

TEST_F(SavingTest, ClearingEmptiesTheDiskButNotTheMemory) {
  EnterStore(0);
  Data().SetMoney(5);
  SaveLater();
  Platform().preferences.SetInt("key", 1);
  PersistenceData::ClearSave();
  EXPECT_FALSE(PersistenceData::IsLocalSaveFileExist() || Exists("V1_quib_scene_0"));
  EXPECT_FALSE(Platform().preferences.HasKey("key"));
  EXPECT_THROW(PersistenceData::GetLocalFileTimestamp(), platform::SaveFileError);
  // Store 0 is still loaded with its 5 money, so the next save creates the files anew.
  SaveLater();
  EXPECT_EQ(MoneyOnDisk(), 5);
}

class CloudBlobTest : public SavingTest {
 protected:
  // Builds a blob as another device might have left it: the account first, then one record for
  // each index. The level FromCloud marks these stores, as play on this device does not set it.
  static std::string BlobOf(std::initializer_list<int> storeIndexes) {
    std::vector<std::string> files{RecordFile::Encode(Data().GlobalData)};
    for (const int index : storeIndexes) {
      files.push_back(RecordFile::Encode(sceneData{.StoreIndex = index, .IDtoLevels = {{"FromCloud", 1}}}));
    }
    return PersistenceData::CombineSplitFilesIntoOne(files);
  }

  void PlayStores(std::initializer_list<int> indexes) {
    for (const int index : indexes) {
      EnterStore(index);
      SaveLater();
    }
  }
};

TEST_F(CloudBlobTest, FilesStandBehindLittleEndianLengths) {
  const std::vector<std::string> files{std::string(300, 'x'), "", "y"};
  const std::string blob = PersistenceData::CombineSplitFilesIntoOne(files);
  // 300 is 0x12C, so its four length bytes are 2C 01 00 00, lowest first. The explicit 5 keeps the
  // zero bytes, at which a plain literal would end.
  EXPECT_EQ(blob.substr(0, 5), std::string("\x2C\x01\0\0x", 5));
  EXPECT_EQ(PersistenceData::SplitData(blob), files);
  EXPECT_FALSE(PersistenceData::CreateGlobalDataFromCombineData(""));
}

TEST_F(CloudBlobTest, ARestoreLeavesExactlyTheStoresOfTheBlob) {
  PlayStores({0, 1, 2});
  const std::string blob = BlobOf({0, 3});
  PersistenceData::WriteCombineDataIntoLocal(blob);
  EXPECT_TRUE(Exists("V1_quib_scene_3"));
  // The joined files equal the blob byte for byte, which also proves that stores 1 and 2, played
  // before but absent from the blob, are gone.
  EXPECT_EQ(PersistenceData::GetCombineDataFromLocalFile(), blob);
}

TEST_F(CloudBlobTest, TheStoreInMemoryDoesNotOverwriteItsRestoredFile) {
  PlayStores({0});
  PersistenceData::WriteCombineDataIntoLocal(BlobOf({0}));
  // Store 0 is still in memory with its own progress, and this save would put it over the restored
  // file if the restore did not hold it back.
  SaveLater();
  EnterStore(0);
  EXPECT_EQ(Data().GetSceneLevelByID("FromCloud"), 1);
  Restart();
  EnterStore(0);
  EXPECT_EQ(Data().GetSceneLevelByID("FromCloud"), 1);
}

TEST_F(CloudBlobTest, ARestoreThatCannotSucceedTouchesNoFile) {
  PlayStores({0, 1});
  const std::string before = PersistenceData::GetCombineDataFromLocalFile();
  const std::string sound = BlobOf({0});
  // In order: no account at all, a store index too high, one below zero, a last record one byte
  // short, a tail too short for a length, two lengths with nothing behind them (the first is -1 if
  // read as signed), and a store record without SceneData.
  const std::string unsound[] = {"",
                                 BlobOf({0, 10}),
                                 BlobOf({-1}),
                                 sound.substr(0, sound.size() - 1),
                                 sound + "ab",
                                 sound + "\xff\xff\xff\xff",
                                 sound + "\xff\xff\xff\x7f",
                                 sound + PersistenceData::CombineSplitFilesIntoOne({"{}"})};
  for (const std::string& blob : unsound) EXPECT_THROW(PersistenceData::WriteCombineDataIntoLocal(blob), engine::Error);
  {
    const FullDisk full;
    // The blob is sound this time, so the failure comes from the writing itself, and it too must
    // leave the old files whole.
    EXPECT_THROW(PersistenceData::WriteCombineDataIntoLocal(sound), platform::SaveFileError);
  }
  EXPECT_EQ(PersistenceData::GetCombineDataFromLocalFile(), before);
}

}  // namespace

}  // namespace Tolvane
