/*
 * Tests the store that keeps save files in a folder, by harming the folder in many ways and
 * reading back what is left. A write keeps the earlier content as a copy ending in .good, and a
 * read falls back on it when the file is damaged or missing, moving damage aside under a numbered
 * name. The fixture opens the store, gathers its error messages and reaches past it to the raw
 * files. Further tests kill a writing process, fill the disk, move the folder away and put
 * obstacles where files belong.
 */
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalSaveFileStore.h"
#include "support/FolderWatch.h"
#include "support/FullDisk.h"
#include "support/Obstacles.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class LocalSaveFileStoreTest : public testing::Test {
 protected:
  LocalSaveFileStoreTest() { Reopen(); }
  ~LocalSaveFileStoreTest() override {
    store.reset();
    fs::remove_all(folder);
  }

  // emplace destroys the old store before it makes the new one. That order matters, because the
  // folder admits one store at a time.
  void Reopen() { store.emplace(folder, log); }
  // Writes past the store, with none of its checks. The stream closes at the end of the statement,
  // so the content is on file when this returns.
  void Overwrite(const std::string& name, const std::string& content) { std::ofstream(folder / name) << content; }

  // Gives the raw bytes, including whatever the store puts around the content. A missing file
  // gives an empty string, just as an empty file does.
  std::string OnDisk(const std::string& name) {
    std::ostringstream content;
    content << std::ifstream(folder / name).rdbuf();
    return content.str();
  }

  // Damage done to one would be done to both.
  bool IsOneFile(const std::string& name, const std::string& other) const {
    // With an error code, a missing file makes equivalent return false instead of throwing.
    std::error_code missing;
    return fs::equivalent(folder / name, folder / other, missing);
  }

  const fs::path folder = fs::temp_directory_path() / ("quib-save-store-" + std::to_string(getpid()));
  std::vector<std::string> errors;
  ErrorLog log = [this](const std::string& message) { errors.push_back(message); };
  std::optional<LocalSaveFileStore> store;
};

TEST_F(LocalSaveFileStoreTest, KeepsAnyBytesAcrossARestart) {
  // The length is given because the string would otherwise end at the zero byte.
  const std::string bytes("a\0\n\xff", 4);
  EXPECT_FALSE(store->Exists("save"));
  EXPECT_FALSE(store->LastWriteTime("save"));
  store->Write({{"save", bytes}, {"empty", ""}});
  store->WriteDocument("notes.json", "{}");
  Reopen();
  EXPECT_EQ(store->Read("save"), bytes);
  // An empty file is a value and not an absence: Read gives an empty string here, not nullopt.
  EXPECT_EQ(store->Read("empty"), "");
  EXPECT_NEAR(store->LastWriteTime("save").value(), time(nullptr), 60);
  // A document lies on disk exactly as it was given, with nothing added by the store.
  EXPECT_EQ(OnDisk("notes.json"), "{}");
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalSaveFileStoreTest, SetsEachDamagedFileAsideAndFallsBackOnTheLastGoodCopy) {
  store->Write({{"save", "old"}});
  // The second write is what turns "old" into the last good copy. Many tests below begin with this
  // pair.
  store->Write({{"save", "new"}});
  const std::string whole = OnDisk("save");
  // In turn: nothing at all, one byte short, one byte too many, the right length with the last
  // letter changed from w to W, and a block of zeros.
  const std::string damages[] = {"", whole.substr(0, whole.size() - 1), whole + "!",
                                 whole.substr(0, whole.size() - 1) + "W", std::string(64, '\0')};
  for (const std::string& damage : damages) {
    Overwrite("save", damage);
    EXPECT_EQ(store->Read("save"), "old");
    // The damaged file has been moved aside by now, so this write has nothing to turn into a copy,
    // and "old" remains the fallback for the next round.
    store->Write({{"save", "new"}});
  }
  // One message for each damage, and the numbers count up from 1, so no damaged file replaces an
  // earlier one.
  EXPECT_EQ(errors.size(), std::size(damages));
  for (size_t i = 0; i < std::size(damages); ++i)
    EXPECT_EQ(OnDisk("save.damaged-" + std::to_string(i + 1)), damages[i]);
}

TEST_F(LocalSaveFileStoreTest, AFileItsReaderRefusesCountsAsDamaged) {
  store->Write({{"save", "old"}});
  store->Write({{"save", "new"}});
  // The reader refuses by throwing. It is tried on the copy as well, so both files are set aside
  // and nothing is left to return.
  EXPECT_FALSE(store->Read("save", [](const std::string&) { throw std::runtime_error("not a record"); }));
  EXPECT_FALSE(store->Exists("save"));
  EXPECT_TRUE(OnDisk("save.damaged-1").ends_with("new"));
  EXPECT_TRUE(OnDisk("save.good.damaged-1").ends_with("old"));
}

TEST_F(LocalSaveFileStoreTest, DamageNeverBecomesTheLastGoodCopy) {
  store->Write({{"save", "first"}});
  store->Write({{"save", "second"}});
  Overwrite("save", "noise");
  // Writing must check the file it is about to replace. The noise is set aside instead of becoming
  // the copy, so "first" stays there, and it is what remains once "third" is damaged too.
  store->Write({{"save", "third"}});
  EXPECT_EQ(errors.size(), 1u);
  Overwrite("save", "more noise");
  EXPECT_EQ(store->Read("save"), "first");
  EXPECT_EQ(OnDisk("save.damaged-1"), "noise");
}

TEST_F(LocalSaveFileStoreTest, AMissingFileIsReadFromItsCopyAndThatIsSaidOnce) {
  store->Write({{"save", "old"}});
  store->Write({{"save", "new"}});
  fs::remove(folder / "save");
  EXPECT_EQ(store->Read("save"), "old");
  EXPECT_EQ(store->Read("save"), "old");
  // Both reads use the copy, but only the first one reports it.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("save is missing, so its last good copy was used")));
}

TEST_F(LocalSaveFileStoreTest, DeletingTakesTheCopyToo) {
  store->Write({{"save", "old"}});
  const auto write = store->WriteInBackground({{"save", "new"}});
  // The background write may still be under way. Deleting has to come after it in line, or the
  // write would bring the file back.
  store->Delete("save");
  store->Delete("never written");
  EXPECT_FALSE(store->Read("save"));
}

// The disk has room for the store's record, but not for the account's beside it.
TEST_F(LocalSaveFileStoreTest, AFullDiskIsReportedAndReplacesNoFile) {
  const std::string large(4096, 'x');
  store->Write({{"store", "old"}, {"account", "old"}});
  {
    // The few bytes of the store's record fit in 1024, but the account's 4096 do not. A store that
    // replaced each file as soon as it was written would leave a new record beside an old account.
    const FullDisk full(1024);
    const auto noRoom = testing::Property(&SaveFileError::Trouble, SaveTrouble::NoRoom);
    EXPECT_THAT([&] { store->Write({{"store", "new"}, {"account", large}}); }, testing::Throws<SaveFileError>(noRoom));
    // A background write reports the same trouble, here by way of get.
    EXPECT_THAT([&] { store->WriteInBackground({{"store", "new"}, {"account", large}}).get(); },
                testing::Throws<SaveFileError>(noRoom));
  }
  EXPECT_EQ(store->Read("store"), "old");
  EXPECT_EQ(store->Read("account"), "old");
  EXPECT_TRUE(errors.empty());
}

// A store on a folder that may not be written says why, as the player could mend it.
TEST_F(LocalSaveFileStoreTest, AFolderThatMayNotBeWrittenIsReportedAsSuch) {
  store->Write({{"save", "old"}});
  // The folder can still be listed and entered, but no file can be made or replaced in it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    const HeldToPermissions held;
    EXPECT_THAT([&] { store->Write({{"save", "new"}}); },
                testing::Throws<SaveFileError>(testing::Property(&SaveFileError::Trouble, SaveTrouble::NoPermission)));
  }
  // Given back before the test ends, as the fixture could not remove the files from a folder it
  // may not write to.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(store->Read("save"), "old");
}

// A folder moved away or deleted while the game runs is not made again at its place, where no lock would keep a
// second game out: nothing is written until the folder that was claimed is back.
TEST_F(LocalSaveFileStoreTest, AFolderMovedAwayOrDeletedIsWrittenNoMore) {
  const fs::path moved = folder.string() + ".moved";
  const auto folderGone =
      testing::Throws<SaveFileError>(testing::Property(&SaveFileError::Trouble, SaveTrouble::FolderGone));
  // The deleted case comes last because it has no folder to put back. The fixture removes the one
  // that the second store made.
  for (const bool isDeleted : {false, true}) {
    SCOPED_TRACE(isDeleted ? "deleted" : "moved");
    Reopen();
    store->Write({{"save", "old"}});
    // Both sides of the conditional must have one type, and remove_all returns a count, hence the
    // cast to void.
    isDeleted ? (void)fs::remove_all(folder) : fs::rename(folder, moved);
    EXPECT_THAT([&] { store->Write({{"save", "new"}}); }, folderGone);
    EXPECT_THAT([&] { store->WriteDocument("notes.json", "{}"); }, folderGone);
    EXPECT_FALSE(fs::exists(folder));

    // A second game may start on the place, alone; the first one never writes into it.
    std::optional<LocalSaveFileStore> second(std::in_place, folder, log);
    EXPECT_THAT([&] { store->Write({{"save", "new"}}); }, folderGone);
    second->Write({{"save", "second"}});
    EXPECT_EQ(second->Read("save"), "second");
    second.reset();
    if (isDeleted) continue;

    // The second store's folder has to go first, since a folder cannot be renamed onto one that is
    // not empty.
    fs::remove_all(folder);
    fs::rename(moved, folder);
    // The first store was not reopened: its claim holds again as soon as its own folder is back.
    EXPECT_NO_THROW(store->Write({{"save", "new"}}));
    EXPECT_EQ(store->Read("save"), "new");
  }
  fs::remove_all(moved);
}

TEST_F(LocalSaveFileStoreTest, BackgroundWritesKeepTheirPlaceInLine) {
  const auto first = store->WriteInBackground({{"save", "first"}});
  // A read sees the write that was queued before it, without waiting on the future.
  EXPECT_EQ(store->Read("save"), "first");
  store->Write({{"save", "second"}});
  EXPECT_EQ(store->Read("save"), "second");
  const auto third = store->WriteInBackground({{"save", "third"}});
  // Closing the store must finish the queued write, as nothing else here waits for it.
  Reopen();
  EXPECT_EQ(store->Read("save"), "third");
}

// Files that are written together are found together: a kill leaves all of them old or all of them new. Half the kills
// come as soon as the first file has been replaced. QUIB_WRITE_KILLS sets how many.
TEST_F(LocalSaveFileStoreTest, AKillInMidWriteLeavesTheOldFilesOrTheNew) {
  const char* kills = std::getenv("QUIB_WRITE_KILLS");
  const std::string a(100'000, 'a');
  const std::string b(100'000, 'b');
  store->Write({{"store", a}, {"account", a}});
  // The fixed seed gives the same delays in every run, though where a kill lands still depends on
  // the machine.
  std::mt19937 random(1);
  for (int round = 0, rounds = kills ? std::atoi(kills) : 40; round < rounds; ++round) {
    // Set up before the fork, so that the writer's first replacement cannot be missed.
    ReplacementWatch watch(folder, "store");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child writes all a and all b in turn and does not leave this loop, so it never returns
      // into the test framework.
      for (bool flip = false;; flip = !flip) store->Write({{"store", flip ? a : b}, {"account", flip ? a : b}});
    }
    if (round % 2) {
      // Waits for the first replacement, the moment when one file is new and the other may be old.
      // waitpid returns 0 while the writer runs, so the loop also ends if the writer dies by
      // itself.
      while (!watch.Happened() && waitpid(writer, nullptr, WNOHANG) == 0) {
      }
    } else {
      // The other half are killed at a random moment within the first 20 milliseconds.
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random)));
    }
    kill(writer, SIGKILL);
    // Waits until the writer has really ended, so that it holds nothing in the folder when the
    // store is reopened.
    waitpid(writer, nullptr, 0);
    Reopen();
    const auto found = store->Read("store");
    // ASSERT_TRUE keeps a failure from printing strings of 100,000 letters.
    ASSERT_TRUE(found == a || found == b);
    ASSERT_TRUE(store->Read("account") == found) << "the files of one write differ after kill " << round;
    for (const std::string name : {"store", "account"}) ASSERT_FALSE(IsOneFile(name, name + ".good"));
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalSaveFileStoreTest, RefusesASecondGameOnTheSameFolder) {
  // The fixture's store is open and holds the folder. Once it is reset, the same call succeeds.
  EXPECT_THROW(LocalSaveFileStore(folder, log), SaveFileError);
  store.reset();
  EXPECT_NO_THROW(LocalSaveFileStore(folder, log));
}

TEST_F(LocalSaveFileStoreTest, PreferencesLastUntilTheyAreDeleted) {
  // Comma, line break, quotes and backslash are the characters most likely to upset a text format.
  const std::string text = "a,1\n\"b\",\\2";
  // Each of these objects lives for one statement, so the values read below must have come through
  // the store and not from memory.
  LocalPreferences(*store, log).SetString("two words", text);
  LocalPreferences(*store, log).SetInt("number", -7);

  LocalPreferences preferences(*store, log);
  EXPECT_EQ(preferences.GetString("two words"), text);
  EXPECT_EQ(preferences.GetInt("number"), -7);
  EXPECT_EQ(preferences.GetInt("missing", 3), 3);

  {
    const FullDisk full;
    // A setting that cannot be saved gives false, where the file store itself throws.
    EXPECT_FALSE(preferences.SetInt("number", 1));
  }
  EXPECT_TRUE(preferences.DeleteAll());
  EXPECT_FALSE(LocalPreferences(*store, log).HasKey("number"));
}

// A pipe that is opened waits for its writer, and a huge file that is read takes all memory: neither may happen.
class ObstacleTest : public LocalSaveFileStoreTest, public testing::WithParamInterface<Obstacle> {
 protected:
  // If a test hangs on an obstacle, SIGALRM ends the whole process after 30 seconds. The
  // destructor calls the alarm off.
  ObstacleTest() { alarm(30); }
  ~ObstacleTest() override { alarm(0); }

  void PlaceObstacle(const std::string& name) {
    fs::remove(folder / name);
    GetParam().Place(folder / name);
  }
  // The end of the message expected for an obstacle moved aside. The 1 holds only for the first
  // one under that name.
  std::string KeptAs(const std::string& name) const { return "kept as " + (folder / name).string() + ".damaged-1"; }
};

TEST_P(ObstacleTest, InAFilesPlaceItIsSetAsideAndTheCopyIsRead) {
  store->Write({{"save", "old"}});
  store->Write({{"save", "new"}});
  PlaceObstacle("save");
  {
    const HeldToPermissions held;
    EXPECT_EQ(store->Read("save"), "old");
  }
  // The second read gives the copy again and adds no message: the single entry checked below
  // covers both.
  EXPECT_EQ(store->Read("save"), "old");
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(GetParam().said), HasSubstr(KeptAs("save")))));
  store->Write({{"save", "newer"}});
  EXPECT_EQ(store->Read("save"), "newer");
}

// Two records are saved together, and the second one's copy is in the way.
TEST_P(ObstacleTest, WhereACopyGoesItIsSetAsideAndSavingGoesOnWithEachFileApartFromItsCopy) {
  store->Write({{"store", "old"}, {"account", "old"}});
  PlaceObstacle("account.good");
  EXPECT_NO_THROW(store->Write({{"store", "new"}, {"account", "new"}}));
  for (const std::string name : {"store", "account"}) {
    // Checked before the noise is written, since a copy that shared its file would be damaged with
    // it.
    EXPECT_FALSE(IsOneFile(name, name + ".good"));
    Overwrite(name, "noise");
    EXPECT_EQ(store->Read(name), "old");
  }
  // Only an obstacle that is no file must be reported. Its message comes from the write, so it
  // stands before those that the noise causes.
  if (!GetParam().isFile) EXPECT_THAT(errors.front(), HasSubstr(KeptAs("account.good")));
}

TEST_P(ObstacleTest, InADocumentsPlaceItIsSetAsideAndTheDocumentIsWrittenAnew) {
  PlaceObstacle("notes.json");
  {
    const HeldToPermissions held;
    // A document has no copy to fall back on, so the read gives nothing.
    EXPECT_FALSE(store->ReadDocument("notes.json", [](const std::string&) {}));
  }
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(GetParam().said), HasSubstr(KeptAs("notes.json")))));
  store->WriteDocument("notes.json", "{}");
  EXPECT_EQ(OnDisk("notes.json"), "{}");
}

TEST_P(ObstacleTest, InTheLocksPlaceWhatIsNoFileIsSetAside) {
  if (std::string_view(GetParam().name) == "Unreadable") GTEST_SKIP() << "a lock that may not be opened is refused";
  // The lock belongs to the open store, so the store is closed before its place is taken.
  store.reset();
  PlaceObstacle("lock");
  Reopen();
  EXPECT_THAT(errors, ElementsAre(HasSubstr(KeptAs("lock"))));
  // The lock made in place of the obstacle must work like any other and keep a second store out.
  EXPECT_THROW(LocalSaveFileStore(folder, log), SaveFileError);
}

// Where files that are written together name themselves before they are replaced.
TEST_P(ObstacleTest, InThePlansPlaceItIsSetAsideAndFilesAreStillWrittenTogether) {
  PlaceObstacle("writing");
  EXPECT_NO_THROW(store->Write({{"store", "old"}, {"account", "old"}}));
  store.reset();
  // The first obstacle met a store that was already open; this one is there when the store starts.
  PlaceObstacle("writing");
  Reopen();
  EXPECT_NO_THROW(store->Write({{"store", "new"}, {"account", "new"}}));
  Reopen();
  EXPECT_EQ(store->Read("store"), "new");
  EXPECT_EQ(store->Read("account"), "new");
  // Each also accepts an empty list, which allows for an obstacle that is a file and is passed
  // over without a word. The others must be reported both times.
  EXPECT_THAT(errors, Each(HasSubstr((folder / "writing").string())));
  if (!GetParam().isFile) EXPECT_THAT(errors, SizeIs(2));
}

// Runs each ObstacleTest once for every entry in kObstacles, so a new entry there is tried in all
// these places.
INSTANTIATE_TEST_SUITE_P(, ObstacleTest, testing::ValuesIn(kObstacles));

}  // namespace
}  // namespace platform::local
