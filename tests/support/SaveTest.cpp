/*
 * Starts the game's data and configuration on a local desktop whose files outlive the engine.
 * Crash starts again with whatever is on disk, and Restart saves first and then does the same.
 * Step pumps the desktop before each frame, so the answers of services arrive as the game runs.
 */
#include "support/SaveTest.h"

#include "engine/core/Content.h"
#include "engine/core/Text.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/data/config/GlobalConfigManager.h"

namespace {

constexpr char kTestGlobals[] = R"({"GlobalConfigManager": {"globalConfigs": "test/global", "activityPeriodConfig": {
  "Period": {"StartTime": "2026-01-05T00:00:00Z", "EndTime": "2026-01-12T00:00:00Z", "Activities": [
    {"StartTime": "2026-01-06T00:00:00Z", "EndTime": "2026-01-08T00:00:00Z", "StoreIdx": 2}]}}}})";
constexpr char kTestStores[] = R"({"ConfigStoresManager": "test/stores"})";

template <class T>
T& Lasting(engine::Object& object) {
  // Entering a store loads a new scene, and the configuration has to survive that.
  object.KeepAcrossScenes();
  return object.Require<T>();
}

}  // namespace

SaveTest::SaveTest(Tables tables) : tables(tables) { StartUp(); }

// The desktop and the data folder are destroyed before the base's `run`, so the engine that uses
// them must end here. The base then finds no run and skips its check, which is why the check is
// made here as well.
SaveTest::~SaveTest() {
  if (!exceptionsExpected) EXPECT_EQ(engine::Log::Instance().FirstEscaped(), "");
  run.reset();
}

// Runs on a fresh engine, so no run still uses the desktop that is replaced here. Services come
// before the load of the save, and the rules last.
void SaveTest::StartUp() {
  desktop.emplace(platform::local::Desktop::Options{
      .dataFolder = dataFolder.Path(),
      .settingsFile = engine::Content::ShippedFolder() + "/services.json",
      .now = [this] { return clock.UnixSeconds(); },
      .logError = [this](std::string_view message) { errors.emplace_back(message); },
  });
  run->Provide(desktop->Services());
  Data().LoadGlobalData();
  Data().GlobalData.UseLocalTime = true;

  const bool shipped = tables == Tables::Shipped;
  auto& holder = Spawn(R"({"GlobalInstanceManager": {}})").Require<Tolvane::GlobalInstanceManager>();
  holder.GlobalConfigManager = Lasting<Tolvane::GlobalConfigManager>(
      Spawn(shipped ? R"({"template": "BootingMisc/GlobalConfigManager"})" : kTestGlobals));
  holder.ConfigStoresManager = Lasting<Tolvane::ConfigStoresManager>(
      Spawn(shipped ? R"({"template": "BootingMisc/ConfigStoresManager"})" : kTestStores));
  // As the start does, once the tables that the rules read are loaded.
  Data().HoldToTheRules();
}

void SaveTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    desktop->Pump();
    EngineTest::Step();
  }
}

void SaveTest::EnterStore(int index, const std::string& objects) {
  // Doubled braces are literal ones: index 2 gives {"template": "store/config", "with": {"store":
  // 2}}.
  const std::string config = engine::Format(R"({{"template": "store/config", "with": {{"store": {0}}}}})", index);
  LoadScene("[" + config + (objects.empty() ? "" : ", " + objects) + "]", engine::Format("TestStore{0}", index));
}

void SaveTest::Restart() {
  engine::World::Instance().NotifyQuit();
  Data().Save(Tolvane::PersistenceData::OnSaveState::OnGameQuit);
  Crash();
}

void SaveTest::Crash() {
  RestartEngine();
  StartUp();
}
