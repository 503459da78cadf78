/*
 * Joins the engine to this machine's services and drives both together. Construction provides the
 * services before it loads the first scene. After that, each Step pumps the services, runs one
 * engine frame and then looks for broken content.
 */
#include "app/Session.h"

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/World.h"
#include "game/progression/unlocks/SceneEventManager.h"

namespace app {

Session::Session(const Options& options, engine::Clock& clock) : run(options.contentFolder, clock, options.seed) {
  // Filled after `run` is built but declared before it, so that `run`, which is destroyed first,
  // still has its services.
  desktop.emplace(platform::local::Desktop::Options{
      .dataFolder = options.dataFolder,
      .settingsFile = options.contentFolder / "services.json",
      .developer = options.developer,
      .attended = options.attended,
      .now = [&clock] { return clock.UnixSeconds(); },
      .logError = [](std::string_view message) { engine::Log::Error(message); },
  });
  run.Provide(desktop->Services());
  engine::World::Instance().LoadScene("Booting");
}

void Session::Step() {
  engine::Guarded([this] { desktop->Pump(); });
  engine::World::Instance().Step();
  // Checked after the frame, so content that broke during it ends the session now and not a frame
  // later.
  if (const std::string& broken = engine::Log::Instance().FirstBrokenContent(); !broken.empty()) {
    throw engine::ContentError(broken);
  }
}

bool Session::IsPlayable() const {
  return engine::EventBus::Last<Tolvane::SceneEventManager::SceneLoadDonePayload>().has_value();
}

void Session::Quit() {
  engine::World::Instance().NotifyQuit();
  engine::Guarded([this] { desktop->Settle(); });
}

}  // namespace app
