#pragma once

#include <optional>
#include <string>

#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "platform/local/Desktop.h"
#include "platform/local/TemporaryFolder.h"
#include "support/EngineTest.h"

// A game that has started up on an empty data folder, with its save and configuration loaded and no scene yet.
//
// The tables are small ones that never change with the game's balance (tests/content/tables/test): stores 0 and 1 are
// main stores and store 2 is a festival. The trusted clock follows `clock`.
class SaveTest : public EngineTest {
 protected:
  enum class Tables { Test, Shipped };

  explicit SaveTest(Tables tables = Tables::Test);
  ~SaveTest() override;

  static Tolvane::PersistenceData& Data() { return Tolvane::PersistenceData::Instance(); }

  void Step(int frames = 1) override;

  // Loads a scene of that store: its ConfigManager, then the objects given, with commas between.
  void EnterStore(int index, const std::string& objects = "");
  void LeaveStore() { LoadScene("[]", "SwitchScene"); }

  // Both start the game again on the same data folder; a restart quits and saves first.
  void Restart();
  void Crash();

  platform::local::TemporaryFolder dataFolder;
  std::optional<platform::local::Desktop> desktop;

 private:
  void StartUp();

  Tables tables;
};
