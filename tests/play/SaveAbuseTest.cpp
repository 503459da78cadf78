#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayTest.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RecordFile.h"
#include "game/progression/map/Rebirth.h"
#include "game/services/Platform.h"
#include "platform/Preferences.h"
#include "platform/local/Files.h"
#include "play/Killing.h"
#include "support/FullDisk.h"
#include "support/Obstacles.h"

namespace {

namespace fs = std::filesystem;
using platform::local::ReadFile;
using platform::local::TemporaryFolder;
using Tolvane::PersistenceData;
using Tolvane::StoreDataGlobal;
using Reason = PersistenceData::OnSaveState;
using Result = PersistenceData::SaveResult;

// The shipped game on a given data folder. Its progress is a number that both of its records carry.
struct Game {
  explicit Game(const fs::path& dataFolder)
      : rig({.dataFolder = dataFolder, .contentFolder = engine::Content::ShippedFolder(), .developer = true},
            engine::SimulatedClock::kDefaultStart, {}) {}

  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(rig).Run(lines, "steps");
  }

  int& AccountProgress() { return save.GlobalData.GlobalIDtoLevels["progress"]; }
  int& StoreProgress() { return save.SceneData.IDtoLevels["progress"]; }
  void SetProgress(int progress) { AccountProgress() = StoreProgress() = progress; }

  // The money that the garden shop has earned, less what it holds, is what its own record says was paid into its
  // pads. The two live in different files, so a start that read them from different saves would show here as money
  // paid twice or lost. Zero when it holds, and meaningless once the store has been reborn.
  int64_t MoneyUnaccountedFor() {
    const StoreDataGlobal& store = save.GetStoreDataGlobalByIdx(0);
    int64_t paid = 0;
    for (const auto& [branch, orders] : save.SceneData.BranchOrderIDToConfigSaveDataDic) {
      for (const auto& [order, rows] : orders) {
        for (const auto& [id, progress] : rows) paid += progress.HasSpendMoney;
      }
    }
    return store.TotalIncoming - store.Money - paid;
  }

  drive::Rig rig;
  PersistenceData& save = PersistenceData::Instance();
};

// Killing

// What a playing process tells the one that will kill it.
struct Witness {
  std::atomic<int> lastFinishedSave;
  // The diamonds that go with a progress, for the last finished save and the one after it.
  std::atomic<int> diamondsAt[2];
  std::atomic<bool> isPlaying;
  std::atomic<bool> isSaving;
  std::atomic<bool> isWatched;  // the killer's watch on the files is set
  char failure[300];
};

[[noreturn]] void Fail(Witness& witness, const std::string& what) {
  std::snprintf(witness.failure, sizeof(witness.failure), "%s", what.c_str());
  _exit(2);
}

// What a start finds against what was saved. The progress is at least that of the last finished save, perhaps that of
// the save that the kill cut short; the diamonds are those that went with the progress found, and the store's money
// adds up across its two files.
void CheckTheStart(Game& game, Witness& witness) {
  const int saved = witness.lastFinishedSave;
  const int found = game.AccountProgress();
  if (std::min(found, game.StoreProgress()) < saved)
    Fail(witness, fmt::format("progress {} after save {}", found, saved));
  if (found > saved + 1) Fail(witness, fmt::format("progress {} was never saved", found));
  if (found > 0 && game.save.GetDiamond() != witness.diamondsAt[found % 2]) {
    Fail(witness, fmt::format("{} diamonds with progress {}, which was saved with {}", game.save.GetDiamond(), found,
                              witness.diamondsAt[found % 2].load()));
  }
  if (game.save.GetRebirthCount(0) == 0 && game.MoneyUnaccountedFor() != 0) {
    Fail(witness, fmt::format("{} of the garden shop's money is unaccounted for", game.MoneyUnaccountedFor()));
  }
  // The save that the kill cut short may have reached the disk: play goes on from there.
  witness.lastFinishedSave = found;
}

// Ends by itself only when it finds less progress or other money than was saved, or an error.
[[noreturn]] void PlayUntilKilled(const fs::path& dataFolder, Witness& witness) {
  try {
    Game game(dataFolder);
    CheckTheStart(game, witness);
    for (int progress = witness.lastFinishedSave + 1; game.rig.Errors() == 0; ++progress) {
      witness.isPlaying = true;
      game.SetProgress(progress);
      // Diamonds earned or spent with each progress, which the change itself may save. Then a second of play pays into
      // pads and may save too, before the save that is known to finish.
      const int delta = progress % 3 == 0 && game.save.GetDiamond() >= 2 ? -2 : 5;
      witness.diamondsAt[progress % 2] = game.save.GetDiamond() + delta;
      game.save.AddDiamond(delta, "Test", true, false);
      game.Run("autoplay 1");
      // Until it is written: one that comes too soon after the game's own is dropped.
      for (Result result = Result::Skipped; result != Result::Written;) {
        witness.isSaving = true;
        result = game.save.Save(progress % 2 ? Reason::Manually : Reason::AutoTimer);
        if (result == Result::Writing) result = game.save.FinishBackgroundSave(/*wait=*/true).value();
        witness.isSaving = false;
        if (result != Result::Written) game.Run("wait 0.6");
      }
      witness.lastFinishedSave = progress;
    }
  } catch (const std::exception& error) {
    std::snprintf(witness.failure, sizeof(witness.failure), "%s", error.what());
  }
  _exit(1);
}

// QUIB_KILLS sets how many.
TEST(SaveAbuseTest, AKilledGameStartsAgainWithAllThatItHadSaved) {
  const int kills = std::getenv("QUIB_KILLS") ? std::atoi(std::getenv("QUIB_KILLS")) : 8;
  const TemporaryFolder dataFolder;
  const SharedWithChildren<Witness> shared;
  Witness& witness = *shared;
  std::mt19937 random(1);
  int killsInSave = 0;

  for (int kill = 0; kill < kills; ++kill) {
    // One in eight is aimed at the start, half are aimed at a save, and the rest fall anywhere in play.
    const KillAim aim{.atStart = kill % 8 == 2, .withinPlay = 100'000, .inSave = kill % 2 == 1, .withinSave = 2'000};
    const int status = KillWhilePlaying([&] { PlayUntilKilled(dataFolder.Path(), witness); }, witness.isPlaying,
                                        witness.isSaving, aim, random);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "run " << kill << " ended with " << status << ": " << witness.failure;
    killsInSave += witness.isSaving;
  }

  Game game(dataFolder.Path());
  EXPECT_GE(std::min(game.AccountProgress(), game.StoreProgress()), witness.lastFinishedSave);
  EXPECT_EQ(game.save.GetDiamond(), witness.diamondsAt[game.AccountProgress() % 2]);
  EXPECT_EQ(game.MoneyUnaccountedFor(), 0);
  EXPECT_EQ(game.rig.Errors(), 0);
  std::printf("%d kills, %d of them inside a save; %d saves\n", kills, killsInSave, witness.lastFinishedSave.load());
}

// Makes a change of several files once the game has started. Having said where the kill is to land, it waits for the
// watch that is to catch the change, however long the killer takes to set it.
[[noreturn]] void ChangeUntilKilled(const fs::path& dataFolder, Witness& witness,
                                    const std::function<void(Game&)>& change) {
  const pid_t killer = getppid();
  try {
    Game game(dataFolder);
    witness.isPlaying = true;
    game.Run("wait 1");
    witness.isSaving = true;
    while (!witness.isWatched && getppid() == killer) usleep(50);
    change(game);
    game.Run("wait 5");
  } catch (const std::exception& error) {
    std::snprintf(witness.failure, sizeof(witness.failure), "%s", error.what());
  }
  _exit(1);
}

// Kills the change on a copy of the folder the moment that the account's record is replaced, and gives the copy.
std::unique_ptr<TemporaryFolder> KilledAsTheAccountIsWritten(const fs::path& played,
                                                             const std::function<void(Game&)>& change) {
  auto dataFolder = std::make_unique<TemporaryFolder>();
  fs::copy(played, dataFolder->Path(), fs::copy_options::recursive);
  const SharedWithChildren<Witness> shared;
  ReplacementWatch accountWritten(dataFolder->Path(), PersistenceData::GetGlobalSaveName());
  std::mt19937 random(1);
  const int status = KillWhilePlaying(
      [&] { ChangeUntilKilled(dataFolder->Path(), *shared, change); }, shared->isPlaying, shared->isSaving,
      {.inSave = true, .atReplacement = &accountWritten, .watching = &shared->isWatched}, random);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status << ": " << shared->failure;
  return dataFolder;
}

// Once the reborn account is on the disk the old floor must be gone, or the store would start its new life with all
// that it had built and the reward besides.
TEST(SaveAbuseTest, AKillAsARebirthIsWrittenLeavesTheOldStoreOrTheNewOne) {
  const TemporaryFolder played;
  {
    Game game(played.Path());
    game.Run("console UnlockNext\nconsole AddMoney 70\nwait 3\nconsole Save");
    game.rig.Quit();
  }
  for (int kill = 0; kill < 3; ++kill) {
    SCOPED_TRACE(kill);
    const auto dataFolder = KilledAsTheAccountIsWritten(played.Path(), [](Game& game) {
      Tolvane::StoreDataGlobal& garden = game.save.GetStoreDataGlobalByIdx(0);
      const auto& levels = Tolvane::ConfigStoresManager::Store(0).StoreLevelConfigDatabase();
      while (garden.StoreLevel() < levels.StoreRebrithThresholds[0]) ++garden.Star;
      Tolvane::PerformRebirth(0);
    });
    Game game(dataFolder->Path());
    EXPECT_EQ(game.save.GetRebirthCount(0), 1);
    game.Run("expect rows_done == 0");
  }
}

// Once the cloud's account is on the disk, no store of this device that the cloud save has not been to may keep its
// floor, which would come back the first time the player went there.
TEST(SaveAbuseTest, AKillAsACloudSaveIsTakenLeavesNoFloorOfTheDeviceBesideTheCloudsAccount) {
  std::string cloudSave;
  {
    const TemporaryFolder cloud;
    Game game(cloud.Path());
    game.SetProgress(7);
    game.Run("autoplay 2");
    game.save.Save(Reason::OnSwitchScene);
    cloudSave = PersistenceData::GetCombineDataFromLocalFile();
    game.rig.Quit();
  }
  const TemporaryFolder device;
  {
    Game game(device.Path());
    game.Run("console GoToShop 1\nwait 3\nconsole UnlockNext\nwait 2\nconsole Save");
    game.rig.Quit();
  }
  Tolvane::sceneData emptyBakery;
  emptyBakery.Init(1);
  for (int kill = 0; kill < 3; ++kill) {
    SCOPED_TRACE(kill);
    const auto dataFolder = KilledAsTheAccountIsWritten(
        device.Path(), [&](Game&) { PersistenceData::WriteCombineDataIntoLocal(cloudSave); });
    Game game(dataFolder->Path());
    EXPECT_EQ(game.AccountProgress(), 7);
    const auto bakery = Tolvane::RecordFile::Read<Tolvane::sceneData>(PersistenceData::GetSceneSaveName(1));
    EXPECT_TRUE(!bakery || Tolvane::RecordFile::Encode(*bakery) == Tolvane::RecordFile::Encode(emptyBakery));
  }
}

// Damage

struct Damage {
  const char* name;
  std::string (*Apply)(std::string bytes);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"Emptied", [](std::string) { return std::string(); }},
    {"CutShort", [](std::string bytes) { return bytes.substr(0, bytes.size() * 2 / 3); }},
    // A digit becomes another, which leaves the text well formed.
    {"BitFlipped",
     [](std::string bytes) {
       bytes.at(bytes.find_last_of("0123456789")) ^= 1;
       return bytes;
     }},
};

class DamagedSaveTest : public testing::TestWithParam<Damage> {
 protected:
  // Leaves progress 2 in the files and 1 in their last good copies.
  DamagedSaveTest() {
    Game game(sound.Path());
    game.Run("autoplay 2");
    for (const int progress : {1, 2}) Tolvane::Platform().preferences.SetInt("progress", progress);
    game.SetProgress(1);
    game.save.Save(Reason::OnSwitchScene);
    game.SetProgress(2);
    game.rig.Quit();
  }

  const TemporaryFolder sound;
};

TEST_P(DamagedSaveTest, TheGameStartsOnTheLastGoodCopyAndKeepsTheDamagedFile) {
  for (const std::string file : {"V1_quib_global", "V1_quib_global.good", "V1_quib_scene_0", "V1_quib_scene_0.good",
                                 "preferences", "qv_kv_ReportService", "gamedata.json"}) {
    SCOPED_TRACE(file);
    const TemporaryFolder folder;
    fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
    const std::string damaged = GetParam().Apply(ReadFile(folder.Path() / file).value());
    std::ofstream(folder.Path() / file, std::ios::binary) << damaged;

    Game game(folder.Path());
    EXPECT_EQ(game.AccountProgress(), file == "V1_quib_global" ? 1 : 2);
    EXPECT_EQ(game.StoreProgress(), file == "V1_quib_scene_0" ? 1 : 2);
    EXPECT_EQ(Tolvane::Platform().preferences.GetInt("progress"), file == "preferences" ? 1 : 2);
    game.Run("autoplay 1");
    game.rig.Quit();

    // A copy is read only in need, and the document has no checksum to notice a changed digit by.
    const bool isNoticed = !file.ends_with(".good") && !(file == "gamedata.json" && damaged.ends_with('}'));
    EXPECT_EQ(ReadFile(folder.Path() / (file + ".damaged-1")), isNoticed ? std::optional(damaged) : std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(kDamages));

// Saves that fail

// A data folder that may not be written, for a game held to the files' permissions as a player's is.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) {
    fs::permissions(this->folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  ~ReadOnlyFolder() { fs::permissions(folder, fs::perms::owner_all); }

 private:
  fs::path folder;
  const HeldToPermissions held;
};

// The files of the folder itself, which hold the records, with their bytes.
std::map<fs::path, std::string> RecordsIn(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = ReadFile(entry.path()).value_or("?");
  }
  return files;
}

bool IsShown(const std::string& words) {
  return std::ranges::any_of(ui::VisibleTexts(),
                             [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

template <class Refusal>
class FailingSavesTest : public testing::Test {
 protected:
  // Starts where saves fail, plays past two autosaves and a focus loss, and then on where they succeed.
  void PlayThrough(const std::string& told) {
    const TemporaryFolder dataFolder;
    std::optional<Game> game(dataFolder.Path());
    game->SetProgress(1);
    game->rig.Quit();
    const std::map<fs::path, std::string> before = RecordsIn(dataFolder.Path());
    {
      const Refusal refusal(dataFolder.Path());
      game.emplace(dataFolder.Path());
      game->SetProgress(2);
      game->Run("wait 61\nwait 1");
      EXPECT_TRUE(IsShown(told)) << testing::PrintToString(ui::VisibleTexts());
      game->Run("tap OK\nwait 61\naway 5\nwait 1");
      EXPECT_FALSE(IsShown(told)) << "told once";
      EXPECT_GT(game->rig.Errors(), 0);
    }
    EXPECT_EQ(RecordsIn(dataFolder.Path()), before);
    game->Run("wait 61\nwait 1");
    EXPECT_TRUE(IsShown("Your progress is being saved again.")) << testing::PrintToString(ui::VisibleTexts());
    game->Run("tap OK\nwait 1");
    game->rig.Quit();
    game.emplace(dataFolder.Path());
    EXPECT_EQ(game->AccountProgress(), 2);
    EXPECT_EQ(game->StoreProgress(), 2);
    EXPECT_EQ(game->rig.Errors(), 0);
  }
};

struct FullDiskAt : FullDisk {
  explicit FullDiskAt(const fs::path&) {}
};

using FullDiskTest = FailingSavesTest<FullDiskAt>;
using ReadOnlyFolderTest = FailingSavesTest<ReadOnlyFolder>;

TEST_F(FullDiskTest, ThePlayerIsToldOnceAndAgainWhenSavingResumes) { PlayThrough("Your device is out of space"); }

TEST_F(ReadOnlyFolderTest, ThePlayerIsToldOnceAndAgainWhenSavingResumes) {
  PlayThrough("The game may not write to its save folder");
}

}  // namespace
