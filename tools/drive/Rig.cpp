/*
 * Steps the game on a clock that moves only when told, and carries it through focus loss, restarts
 * and crashes. Boot() puts a new session in place and runs Frame() until it can be played; Quit()
 * and Drop() take it away again. Between Drop() and the next Boot() there is no session to step or
 * query. The data folder, clock and service modes outlast a session.
 */
#include "drive/Rig.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "drive/QuitSignals.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/ui/Inspection.h"
#include "game/data/persistence/PersistenceData.h"
#include "platform/local/TemporaryFolder.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// 7200 frames, which are 120 simulated seconds at 60 frames a second.
constexpr int kMostBootFrames = 120 * 60;
constexpr engine::Rgba8 kBorder{43, 36, 56, 255};

// Simulated seconds take no time, so a save that would long be over may still be under way.
void AwaitSave() { Tolvane::PersistenceData::Instance().FinishBackgroundSave(/*wait=*/true); }

// As when two saves are offered to choose from.
bool BootWaitsForPlayer() { return engine::World::Instance().SceneName() == "Booting" && !ui::TappableNames().empty(); }

}  // namespace

struct Rig::Display {
  engine::Surface surface;
  engine::Renderer renderer;
};

Rig::Rig(app::Session::Options options, std::int64_t unixSeconds, engine::Screen screen)
    : options(std::move(options)),
      window(screen.width, screen.height),
      area(app::GameArea::Within(window)),
      clock(unixSeconds) {
  Boot();
  // Seconds() counts from here. The boot frames of a later Restart() or Crash() do count.
  frames = 0;
}

// Defaulted here because unique_ptr needs the complete Display to delete it.
Rig::~Rig() = default;

void Rig::Boot() {
  app::Session::Options run = options;
  // The first boot runs on the given seed, the second on that plus 1000, the third on that plus
  // 2000.
  run.seed += 1000 * boots++;
  session.emplace(run, clock);
  engine::Screen::Instance().Fit(area.size.x, area.size.y);
  for (const auto& [service, mode] : serviceModes) session->Desktop().SetMode(service, mode);
  for (int waited = 0; !session->IsPlayable() && !BootWaitsForPlayer(); ++waited) {
    if (waited == kMostBootFrames) throw Failure("the game did not get past " + engine::World::Instance().SceneName());
    Frame();
  }
}

void Rig::Frame() {
  clock.Advance(kFrame);
  ++frames;
  session->Step();
  FailOnEscapedException();
  if (const int signal = CaughtQuitSignal()) {
    // Quit() drops the session, so the throw has to follow: a loop such as that in Wait() would
    // step a session that is gone.
    Quit();
    throw Stopped(signal);
  }
}

Stopped::Stopped(int signal)
    : Failure(fmt::format("SIG{} came, and the game quit as on a closed window", sigabbrev_np(signal))) {}

void Rig::FailOnEscapedException() const {
  const std::string& escaped = engine::Log::Instance().FirstEscaped();
  if (!escaped.empty()) throw Failure("an exception left a hook: " + escaped);
}

void Rig::Wait(double seconds) {
  // Rounds to whole frames: 0.3 seconds gives 18, and 0.005 gives none.
  for (long left = std::lround(seconds / kFrame); left > 0; --left) Frame();
  AwaitSave();
}

void Rig::Away(double seconds) {
  engine::World::Instance().SetFocused(false);
  session->Desktop().Settle();
  // The absence passes in one jump without a step, and the single frame after it is the first to
  // run at the new time.
  clock.Advance(seconds);
  engine::World::Instance().SetFocused(true);
  Frame();
}

void Rig::Quit() {
  session->Quit();
  FailOnEscapedException();
  Drop();
}

void Rig::Drop() {
  // Errors() already includes the earlier runs, so this assigns rather than adds.
  earlierErrors = Errors();
  session.reset();
}

void Rig::Restart(double seconds) {
  Quit();
  clock.Advance(seconds);
  Boot();
}

void Rig::Crash(double seconds) {
  const platform::local::TemporaryFolder snapshot;
  // Waiting first keeps a half-written save out of the copy. Whatever the folder gains at its top
  // level during Drop() is then removed, and the copied files are put back over the rest.
  AwaitSave();
  fs::copy(options.dataFolder, snapshot.Path(), fs::copy_options::recursive);
  Drop();
  for (const auto& entry : fs::directory_iterator(options.dataFolder)) {
    if (!fs::exists(snapshot.Path() / entry.path().filename())) fs::remove_all(entry.path());
  }
  fs::copy(snapshot.Path(), options.dataFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  clock.Advance(seconds);
  Boot();
}

void Rig::SetServiceMode(const std::string& service, const std::string& mode) {
  session->Desktop().SetMode(service, mode);
  serviceModes[service] = mode;
}

engine::Renderer& Rig::Renderer() {
  if (!display) display = std::make_unique<Display>();
  return display->renderer;
}

engine::Picture Rig::Screenshot() {
  Renderer().Draw();
  const engine::Picture game = Renderer().Capture();
  if (area.size == window) return game;
  engine::Picture whole(window, kBorder);
  for (int y = 0; y < area.size.y; ++y) {
    for (int x = 0; x < area.size.x; ++x) {
      // The capture may differ in size from the area, so each pixel is looked up by proportion:
      // from 270 pixels to 540, x 101 reads 50.
      whole.At(area.origin.x + x, area.origin.y + y) =
          game.At(x * game.size.x / area.size.x, y * game.size.y / area.size.y);
    }
  }
  return whole;
}

int Rig::Errors() const { return earlierErrors + engine::Log::Instance().ErrorCount(); }

}  // namespace drive
