/*
 * Runs a whole game session for the tests, one frame at a time. Launch replaces the session and
 * prepares its settings, error sink, store scenes and service modes before any frame; Step then
 * moves the simulated clock and the session together, and needs a session to exist. The device's
 * folder outlives the session, so the next Launch finds what the last run saved and logged.
 */
#include "play/services/BootTest.h"

#include <fstream>
#include <thread>

#include "engine/core/Content.h"
#include "engine/core/EventBus.h"
#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/ui/Inspection.h"
#include "game/debug/Console.h"
#include "game/progression/unlocks/SceneEventManager.h"

namespace {

// Stands in for a store's start sequence.
class BareStore final : public engine::Component {
  // Reports the scene as loaded at once, so that a boot waiting for the store can finish.
  void OnStart() override { engine::EventBus::Publish<Tolvane::SceneEventManager::SceneLoadDonePayload>(); }
};
ENGINE_REGISTER(BareStore);

constexpr char kBareStore[] = R"({"objects": [
  {"template": "store/config", "with": {"store": INDEX}, "BareStore": {}},
  {"template": "gameplay/joystick"},
  {"template": "services/store_services"}]})";

}  // namespace

void BootTest::Launch(const Modes& modes) {
  Quit();
  // `settings` ends in a comma or is empty, so a last member can follow it. The relative path
  // leads out of the device's folder, which gives all devices of a test the same cloud.
  platform::local::ReplaceFile(DataFolder() / "services.json", "{" + settings + R"("savedGamesFolder": "../cloud"})");
  session.emplace(app::Session::Options{DataFolder(), engine::Content::ShippedFolder()}, clock);
  // Errors add up over the launches of a test; one that asks about a single run clears them first.
  engine::Log::Instance().sink = [this](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  };
  for (const char* index : {"0", "1"}) {
    engine::Content::Instance().Put(engine::Format("scenes/Store{0}.json", index),
                                    engine::Replace(kBareStore, "INDEX", index));
  }
  // Set before the first frame, so that a service can already fail during the boot.
  for (const auto& [service, mode] : modes) SetMode(service, mode);
}

void BootTest::Boot(const Modes& modes) {
  Launch(modes);
  Step(30);
}

void BootTest::Quit() {
  if (session) session->Quit();
  Drop();
}

void BootTest::Drop() {
  if (!session) return;
  // An exception that escaped in the run fails the test here, even if the test itself never looks
  // for one.
  EXPECT_EQ(engine::Log::Instance().FirstEscaped(), "");
  session.reset();
}

void BootTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.Advance(1.0 / 60);
    session->Step();
  }
}

void BootTest::AwaitNetwork(const std::function<bool()>& condition) {
  // Each round is one simulated frame and at least a millisecond of real time, so game time runs
  // ahead of the real clock while a socket answers.
  for (int waited = 0; waited < 10'000 && !condition(); ++waited) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A failed assertion leaves this function only; the caller goes on.
  ASSERT_TRUE(condition());
}

void BootTest::Tap(const std::string& name) {
  const ui::TapTarget target = ui::FindTapTarget(name);
  ASSERT_TRUE(target.screenPoint) << name << " " << target.problem;
  engine::Input::Instance().Press(*target.screenPoint);
  engine::Input::Instance().Release(*target.screenPoint);
  Step(30);
}

void BootTest::Command(const std::string& line) {
  // What a command throws reaches the caller, and no frames run then.
  Tolvane::Console::Instance().Execute(line);
  Step(30);
}

const std::string& BootTest::Scene() { return engine::World::Instance().SceneName(); }

engine::Object& BootTest::Spawn(const std::string& json) { return engine::Template::Parse(json).Instantiate(); }

std::vector<engine::Json> BootTest::Events(const std::string& log, const std::string& name) const {
  std::vector<engine::Json> events;
  // A log that does not exist yet reads as one without lines, so the result is empty.
  std::ifstream lines(DataFolder() / "analytics" / (log + ".jsonl"));
  for (std::string line; std::getline(lines, line);) {
    const engine::Json entry = engine::Json::Parse(line);
    if (entry.At("call") == "event" && (name.empty() || entry.At("name") == name)) events.push_back(entry);
  }
  return events;
}

std::vector<std::string> BootTest::EventNames(const std::string& log) const {
  std::vector<std::string> names;
  for (const engine::Json& event : Events(log)) names.push_back(event.At("name").AsString());
  return names;
}

bool BootTest::Logged(const std::string& text) const {
  return std::ranges::any_of(errors, [&](const std::string& error) { return engine::Contains(error, text); });
}
