#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "app/Launch.h"
#include "app/Session.h"
#include "app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace {

constexpr int kIdleMilliseconds = 100;
// Most frames of the boot only pass a service's answer on. Drawing and pacing each would double the wait.
constexpr int kBootFramesPerPicture = 8;

std::filesystem::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::filesystem::path(data) / "quib";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/quib";
  throw engine::Error("there is no home folder to keep saves in; give --data-dir");
}

// A developer's copy says when its first playable frame is on the screen, so that start-up can be timed from outside.
void Play(app::Window& window, app::Session& session, bool announceStart) {
  using Clock = std::chrono::steady_clock;
  engine::World& world = engine::World::Instance();
  unsigned bootFrames = 0;
  for (window.HandleEvents(); !world.QuitRequested();) {
    const bool inFront = world.Focused() && !world.Paused();
    engine::Audio::Instance().SetSuspended(!inFront);
    if (inFront) {
      const Clock::time_point start = Clock::now();
      session.Step();
      if (!session.IsPlayable() && bootFrames++ % kBootFramesPerPicture != 0) continue;
      window.Draw();
      if (announceStart && session.IsPlayable()) {
        announceStart = false;
        std::fputs("playable\n", stderr);
      }
      // A display that paces the frames itself has used up this time already.
      const std::chrono::duration<double> frame(0.97 / std::max(engine::Screen::Instance().targetFrameRate, 1));
      std::this_thread::sleep_until(start + frame);
    } else {
      session.Desktop().Pump();
      if (!world.Paused()) window.Repaint();
    }
    window.HandleEvents(inFront ? 0 : kIdleMilliseconds);
  }
  session.Quit();
}

// Someone who started the game from a desktop sees no terminal, so a refused start is also said in a dialog. A
// mistyped option is not: whoever typed it reads the terminal.
void TellInADialog(const std::exception& error) {
  if (dynamic_cast<const engine::ArgumentError*>(&error)) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quib", error.what(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  app::Session::Options options{.contentFolder = engine::Content::ShippedFolder(), .attended = true};
  std::string size = "540x960";

  CLI::App commandLine("Quib: stock the shelves, serve the guests, grow the shop.", "quib");
  commandLine.set_version_flag("--version", "Quib " QUIB_VERSION);
  commandLine.add_option("--data-dir", options.dataFolder, "Where saves go; $XDG_DATA_HOME/quib by default")
      ->check(app::NamedFolder());
  commandLine.add_option("--content", options.contentFolder, "The content folder");
  commandLine.add_option("--size", size, "The window, as WxH");
  commandLine.add_flag("--developer", options.developer, "Run as a developer's copy");
  CLI11_PARSE(commandLine, argc, argv);

  return app::RunOrReport(
      "quib",
      [&] {
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        std::random_device entropy;
        options.seed = std::uint64_t{entropy()} << 32 | entropy();

        app::Window window(app::ParseSize(size));
        engine::SystemClock clock;
        app::Session session(options, clock);
        engine::Audio::Instance().SetOutput(engine::OpenSoundDevice());
        Play(window, session, options.developer);
      },
      TellInADialog);
}
