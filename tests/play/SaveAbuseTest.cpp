#include <atomic>
#include <csignal>
#include <fstream>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "PlayTest.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/Platform.h"
#include "platform/Preferences.h"
#include "platform/local/Files.h"
#include "play/FullDisk.h"
#include "play/Killing.h"

namespace {

namespace fs = std::filesystem;
using platform::local::ReadFile;
using platform::local::TemporaryFolder;
using Tolvane::PersistenceData;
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

  drive::Rig rig;
  PersistenceData& save = PersistenceData::Instance();
};

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  return files;
}

// Killing

// What a playing process tells the one that will kill it.
struct Witness {
  std::atomic<int> lastFinishedSave;
  std::atomic<bool> isPlaying;
  std::atomic<bool> isSaving;
};

// Ends by itself only when it finds less progress than was saved, or an error.
[[noreturn]] void PlayUntilKilled(const fs::path& dataFolder, Witness& witness) {
  try {
    Game game(dataFolder);
    if (std::min(game.AccountProgress(), game.StoreProgress()) < witness.lastFinishedSave) _exit(2);
    for (int progress = witness.lastFinishedSave + 1; game.rig.Errors() == 0; ++progress) {
      witness.isPlaying = true;
      game.Run("autoplay 1");
      game.SetProgress(progress);
      witness.isSaving = true;
      Result result = game.save.Save(progress % 2 ? Reason::Manually : Reason::AutoTimer);
      if (result == Result::Writing) result = game.save.FinishBackgroundSave(/*wait=*/true).value();
      if (result == Result::Written) witness.lastFinishedSave = progress;
      witness.isSaving = false;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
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
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << kill << " ended with " << status;
    killsInSave += witness.isSaving;
  }

  Game game(dataFolder.Path());
  EXPECT_GE(std::min(game.AccountProgress(), game.StoreProgress()), witness.lastFinishedSave);
  EXPECT_EQ(game.rig.Errors(), 0);
  std::printf("%d kills, %d of them inside a save; %d saves\n", kills, killsInSave, witness.lastFinishedSave.load());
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

// A full disk

TEST(SaveAbuseTest, OnAFullDiskTheGameStartsAndPlaysAndItsFilesStayWhole) {
  const TemporaryFolder dataFolder;
  std::optional<Game> game(dataFolder.Path());
  game->SetProgress(1);
  game->rig.Quit();
  const std::vector<fs::path> filesBefore = FilesUnder(dataFolder.Path());
  {
    const FullDisk full;
    game.emplace(dataFolder.Path());
    game->SetProgress(2);
    game->Run(R"(autoplay 60 until rows_done >= 2
                 wait 61
                 tap SettingsButton
                 wait 0.5
                 tap Close
                 wait 0.5
                 expect popups == 0
                 expect errors > 0
                 away 5)");
    game->rig.Quit();
  }
  EXPECT_THAT(FilesUnder(dataFolder.Path()), testing::UnorderedElementsAreArray(filesBefore));
  game.emplace(dataFolder.Path());
  EXPECT_EQ(game->AccountProgress(), 1);
  EXPECT_EQ(game->StoreProgress(), 1);
  EXPECT_EQ(game->rig.Errors(), 0);
}

}  // namespace
