/*
 * Plays two devices against one cloud folder and checks which save survives when theirs differ.
 * SetUp leaves the tablet's progress in the cloud and turns to a phone that has never run; the
 * tests then give the phone progress, sign it in and answer the question that follows. Results are
 * read from the running game, the device's files, the cloud's file and the logged errors. Because
 * the files outlive the session, a further Boot shows what was really kept.
 */
#include "engine/core/Content.h"
#include "engine/core/Text.h"
#include "game/services/Platform.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "platform/SavedGames.h"
#include "play/services/BootTest.h"

namespace Tolvane {
namespace {

// Each side is known by its diamonds: the tablet's progress is in the cloud, the phone has its own.
constexpr int kTablet = 700;
constexpr int kPhone = 30;

class CloudSaveTest : public BootTest {
 protected:
  void SetUp() override {
    device = "tablet";
    Boot();
    // Signing in comes before the save, so that the save is also uploaded and the tablet counts as
    // reconciled with the cloud.
    SignIn();
    Data().SetDiamond(kTablet);
    Data().SetUnlockedState("TabletPad", true);
    Command("Save");
    Quit();
    // Takes effect with the next Launch, which finds an empty folder under this name.
    device = "phone";
  }

  void SignIn() {
    CloudSaveManager::Instance()->ManualLogin();
    Step(30);
  }
  // Leaves the phone signed out, so its save stays on the device and the cloud keeps the tablet's.
  void PlayOnPhone() {
    Boot();
    Data().SetDiamond(kPhone);
    Data().SetUnlockedState("PhonePad", true);
    Command("Save");
  }
  // The next start finds this file and is signed in from the outset, without ManualLogin.
  void StaySignedIn() { platform::local::ReplaceFile(DataFolder() / "signed-in", ""); }
  void BootToDeveloperPanel() {
    constexpr char kFile[] = "templates/services/cloud_save.json";
    Launch();
    engine::Content& content = engine::Content::Instance();
    // Has to happen between Launch and the first frame, before the boot makes use of the template.
    // The boot then stays in its own scene and leaves the steps to the panel's buttons.
    content.Put(kFile, engine::Replace(content.ReadFile(kFile), R"("enableDebug": false)", R"("enableDebug": true)"));
    Step(30);
    ASSERT_EQ(Scene(), "Booting");
  }

  void Choose(const std::string& card) {
    Tap(card);
    Tap("Yes");
  }
  // Writes to the cloud past CloudSaveManager, so none of its checks or records come into play.
  void Upload(const std::string& blob) {
    Platform().savedGames.Commit({.name = CloudSaveManager::kSaveKey}, blob, [](platform::SavedGameStatus) {});
    Step();
  }

  static bool Asks() { return Shows("Choose a Save"); }
  std::optional<std::string> CloudFile() const {
    return platform::local::ReadFile(folder.Path() / "cloud" / CloudSaveManager::kSaveKey);
  }
  globalData CloudAccount() const {
    const std::string file = CloudFile().value();
    // The account begins after the file's first line. Without a line break, find gives npos, npos
    // + 1 wraps to 0 and the whole file is parsed. A missing file or an unusable account throws
    // here.
    return PersistenceData::CreateGlobalDataFromCombineData(file.substr(file.find('\n') + 1)).value();
  }
  int CloudDiamonds() const { return CloudAccount().IDtoGlobalPlayerItem[PersistenceData::DIAMOND]; }
};

TEST_F(CloudSaveTest, ADeviceWithoutASaveTakesTheCloudsUnasked) {
  StaySignedIn();
  Boot();
  EXPECT_EQ(Scene(), "Store0");
  EXPECT_EQ(Data().GetDiamond(), kTablet);
  EXPECT_TRUE(Data().IsUnlocked("TabletPad"));
}

TEST_F(CloudSaveTest, ARecordThatHasOpenedUnknownStoresCanStillBeChosen) {
  PlayOnPhone();
  Command("UnlockAllStore");
  Step(60);
  SignIn();
  EXPECT_TRUE(Asks() && Shows("30"));
}

TEST_F(CloudSaveTest, TheBootWaitsForTheChoiceAndTheLastConfirmedOneHolds) {
  PlayOnPhone();
  StaySignedIn();
  Boot();
  EXPECT_EQ(Scene(), "Booting");
  EXPECT_TRUE(Shows("30") && Shows("700"));
  // A choice answered with No must change nothing: the boot goes on waiting and the cloud can
  // still be chosen.
  Tap("SelectDevice");
  Tap("No");
  Choose("SelectCloud");
  EXPECT_EQ(Scene(), "Store0");
  EXPECT_EQ(Data().GetDiamond(), kTablet);
  // The chosen save replaces the other as a whole; the two are not merged.
  EXPECT_FALSE(Data().IsUnlocked("PhonePad"));
}

TEST_F(CloudSaveTest, OnceReconciledADeviceWinsUnasked) {
  PlayOnPhone();
  SignIn();
  Choose("SelectDevice");
  EXPECT_EQ(CloudDiamonds(), kPhone);
  Quit();

  // The tablet has been reconciled since SetUp, so its own 700 replaces the phone's 30 in the
  // cloud without a question.
  device = "tablet";
  Boot();
  EXPECT_FALSE(Asks());
  EXPECT_EQ(CloudDiamonds(), kTablet);
}

// Its first upload reconciles a device with a cloud that held nothing, and that is on its disk at once: a start before
// the next save would otherwise ask the player to choose between his progress and the copy of it just made.
TEST_F(CloudSaveTest, TheFirstUploadToAnEmptyCloudIsRememberedAtOnce) {
  std::filesystem::remove(folder.Path() / "cloud" / CloudSaveManager::kSaveKey);
  PlayOnPhone();
  SignIn();
  EXPECT_FALSE(Asks());
  // A new amount, 31, tells the upload made by this save from an earlier one of 30.
  Data().SetDiamond(kPhone + 1);
  Command("Save");
  Step(30);
  ASSERT_EQ(CloudDiamonds(), kPhone + 1);
  // Without a quit notice the game gets no last chance to save, so the next start depends on what
  // was already on disk.
  Drop();
  StaySignedIn();
  Boot();
  EXPECT_FALSE(Asks());
  EXPECT_EQ(Scene(), "Store0");
}

TEST_F(CloudSaveTest, ARestoreIntoTheStoreBeingPlayedSurvivesSavingAndRestarting) {
  PlayOnPhone();
  SignIn();
  Choose("SelectCloud");
  // The first pass checks the restored game while it is played. Boot then quits it, with the
  // notice that Drop would leave out, and the second pass checks what came back from disk.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Scene(), "Store0");
    EXPECT_TRUE(Data().IsUnlocked("TabletPad"));
    EXPECT_FALSE(Data().IsUnlocked("PhonePad"));
    EXPECT_EQ(CloudDiamonds(), kTablet);
    Boot();
  }
}

TEST_F(CloudSaveTest, NoOrderOfFailuresLosesEitherSideBeforeThePlayerChooses) {
  PlayOnPhone();
  StaySignedIn();
  // Compared byte for byte, so even a new upload of equal progress that changes the file would
  // show.
  const auto untouched = CloudFile();
  for (const char* service : {"sign-in", "saved-games", "cloud-download", "cloud-upload"}) {
    for (const char* atBoot : {"fail", "hang"}) {
      for (const char* later : {"succeed", "fail", "hang"}) {
        SCOPED_TRACE(engine::Format("{0}: {1}, then {2}", service, atBoot, later));
        Boot({{service, atBoot}});
        // Where the service recovers, signing in may raise the question, but nobody answers it
        // here, so the second save must still not upload.
        SetMode(service, later);
        Command("Save");
        SignIn();
        Command("Save");
        EXPECT_EQ(Data().GetDiamond(), kPhone);
        Quit();
        // Checked after Quit, so that anything written on the way out counts too. It stops at the
        // first loss, because all 24 combinations share the same files.
        ASSERT_EQ(CloudFile(), untouched);
      }
    }
  }
  Boot();
  // None of the failed attempts may have marked the phone as reconciled; otherwise it would no
  // longer ask.
  EXPECT_TRUE(Asks());
}

TEST_F(CloudSaveTest, ADownloadThatFailedAtBootIsTriedAgainInTheStore) {
  PlayOnPhone();
  StaySignedIn();
  Launch({{"cloud-download", "fail"}});
  // Stops as soon as the store is reached, so that the service recovers right after the boot and
  // the retry has to come from the store.
  for (int frame = 0; frame < 30 && Scene() != "Store0"; ++frame) Step();
  SetMode("cloud-download", "succeed");
  Step(10);
  EXPECT_TRUE(Asks());
}

TEST_F(CloudSaveTest, AnUnusableCloudSaveIsLoggedAndTouchesNeitherSide) {
  device = "tablet";
  Boot();
  const std::string sound = PersistenceData::GetCombineDataFromLocalFile();
  const auto accountWith = [](const std::string& field) {
    // The record is packed in the proper way, so only the value of its one field can make it
    // unusable.
    return PersistenceData::CombineSplitFilesIntoOne({R"({"GlobalData": {)" + field + "}}"});
  };
  Drop();

  device = "phone";
  PlayOnPhone();
  // Signs in on the platform alone, so that Upload can commit while the game itself has not yet
  // dealt with the cloud.
  Platform().savedGames.SignInInteractively([](platform::SignInStatus) {});
  for (const std::string& blob :
       {sound.substr(0, sound.size() - 1), sound + "x", std::string("\xff\xff\xff\xff"), std::string("\2\0\0\0{]", 6),
        accountWith(R"("LastVisitStoreIndex": 9)"), accountWith(R"("LastVisitStoreIndex": 3)"),
        accountWith(R"("IDtoGlobalPlayerItem": {"Diamond": -1})"), accountWith(R"("FirstPlayAppVersion": "0.9")"),
        accountWith(R"("FirstPlayAppVersion": "soon")"), accountWith(R"("DebugAddSeconds": 999999999999)"),
        accountWith(R"("GlobalStoreDatas": {"1": {"RebirthLevel": 3}})")}) {
    Upload(blob);
    const auto untouched = CloudFile();
    // Makes sure that the message found below was logged for this blob and not for the one before.
    errors.clear();
    Boot();
    Command("Save");
    EXPECT_EQ(Scene(), "Store0");
    EXPECT_TRUE(Logged("CloudSaveManager: AutoLoad Game Success, Exception"));
    EXPECT_TRUE(Data().IsUnlocked("PhonePad"));
    // The phone's save must not replace the cloud's either, although that one cannot be read.
    EXPECT_EQ(CloudFile(), untouched);
  }
}

// A record that the rules hold plays, saves and uploads what they allow, even when the cloud decides on the device's
// files after the record was held: so the next start finds a cloud save that it can take.
TEST_F(CloudSaveTest, WhatARecordIsHeldToIsWhatIsPlayedSavedAndUploaded) {
  PlayOnPhone();
  SignIn();
  Choose("SelectDevice");
  StaySignedIn();
  // Puts values past the rules into the running game: 1000 rebirths are to come back as 2, and
  // store 99 as store 0.
  Data().GetStoreDataGlobalByIdx(0).RebirthLevel = 1000;
  Data().SetSceneLocked(1, false);
  Data().GetStoreDataGlobalByIdx(1).RebirthLevel = 1000;
  Data().GlobalData.LastVisitStoreIndex = 99;
  // Only the device's files hold it, as a record changed outside the game does.
  SetMode("cloud-upload", "fail");
  Command("Save");
  Drop();

  Boot();
  EXPECT_EQ(Scene(), "Store0");
  EXPECT_EQ(CloudAccount().LastVisitStoreIndex, 0);
  EXPECT_TRUE(Logged("Store 0 was saved with 1000 rebirths, more than it can have; it keeps 2."));
  // The held value has to agree in three places: the running game, the device's files and the
  // cloud.
  for (const int store : {0, 1}) {
    SCOPED_TRACE(store);
    EXPECT_EQ(Data().GetRebirthCount(store), 2);
    EXPECT_EQ(PersistenceData::CreateGlobalDataFromLocal().GlobalStoreDatas.at(store).RebirthLevel, 2);
    EXPECT_EQ(CloudAccount().GlobalStoreDatas.at(store).RebirthLevel, 2);
  }
  Drop();

  // A second start must find nothing left to correct, in the cloud's save or in its own.
  errors.clear();
  Boot();
  EXPECT_FALSE(Logged("CloudSaveManager: AutoLoad Game Success, Exception"));
  EXPECT_EQ(Data().GetRebirthCount(0), 2);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(CloudSaveTest, ACardShowsAStoreThatWasUnlockedButNeverEntered) {
  PlayOnPhone();
  Data().SetSceneLocked(1, false);
  // Leaves store 1 unlocked but without a record, which the card must cope with.
  Data().GlobalData.GlobalStoreDatas.erase(1);
  SignIn();
  EXPECT_TRUE(Asks());
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(CloudSaveTest, DeletingTheAccountEmptiesBothSidesAndStopsUploadsForTheRun) {
  device = "tablet";
  Boot();
  // Comes before the deletion, so that the save further down cannot bring the cloud's file back in
  // this run.
  CloudSaveManager::DisableCloudSave();
  OnSwitchSceneLoad::SwitchToDeleteSave();
  Step(30);
  Command("Save");
  EXPECT_EQ(Scene(), "Store0");
  EXPECT_NE(Data().GetDiamond(), kTablet);
  EXPECT_FALSE(Data().IsUnlocked("TabletPad"));
  EXPECT_EQ(CloudFile(), std::nullopt);

  // The stop on uploads ends with the run: the next one saves the new account to the cloud again.
  Boot();
  Command("Save");
  EXPECT_EQ(CloudDiamonds(), Data().GetDiamond());
}

TEST_F(CloudSaveTest, TheDeveloperPanelsDeleteButtonDeletes) {
  device = "tablet";
  Boot();
  Command("OpenCloudSaveDebug");
  Tap("CloudDeleteSave");
  EXPECT_EQ(CloudFile(), std::nullopt);
}

TEST_F(CloudSaveTest, TheDeveloperPanelFetchesTheCloudsSaveByHand) {
  PlayOnPhone();
  BootToDeveloperPanel();
  // Each button builds on those before it. The cloud's save must be in the device's files before
  // CloudSkip lets the boot go on, and it replaces the phone's progress without a question.
  for (const char* button :
       {"CloudCreate", "CloudInit", "CloudLogin", "CloudLoad", "CloudLogSaveData", "CloudWriteToLocal", "CloudSkip"}) {
    Tap(button);
  }
  EXPECT_EQ(Scene(), "Store0");
  EXPECT_EQ(Data().GetDiamond(), kTablet);
  EXPECT_TRUE(Data().IsUnlocked("TabletPad"));
}

TEST_F(CloudSaveTest, TheDeveloperPanelUploadsTestProfilesAndHandsTheBootBack) {
  BootToDeveloperPanel();
  for (const char* button : {"CloudInit", "CloudLogin", "CloudProfile1", "CloudUploadChecked"}) Tap(button);
  EXPECT_EQ(CloudDiamonds(), kTablet) << "this device has not been reconciled";
  // CloudUpload skips the check that has just refused. The order makes every upload visible, as
  // the cloud's diamonds go from 700 to 2, 1 and 2.
  for (const auto& [profile, diamonds] : {std::pair{"CloudProfile2", 2}, {"CloudProfile1", 1}, {"CloudProfile3", 2}}) {
    Tap(profile);
    Tap("CloudUpload");
    EXPECT_EQ(CloudDiamonds(), diamonds) << profile;
  }
  // Profiles 2 and 3 hold the same diamonds; the played time shows that the third one arrived.
  EXPECT_THAT(*CloudFile(), testing::HasSubstr(R"("playedSeconds":1000)"));
  // After those uploads the device counts as reconciled, so the checked button now works and turns
  // 2 into 1.
  Tap("CloudProfile1");
  Tap("CloudUploadChecked");
  EXPECT_EQ(CloudDiamonds(), 1);
  Tap("CloudResume");
  EXPECT_EQ(Scene(), "Store0");
}

}  // namespace
}  // namespace Tolvane
