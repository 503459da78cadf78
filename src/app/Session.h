#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "platform/local/Desktop.h"

namespace app {

// One run of the game on this machine's services, from the boot scene on. It needs no window and no sound.
class Session {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::uint64_t seed = 1;
    bool developer = false;
    // Someone sits at the window.
    bool attended = false;
  };

  // Throws when the content folder is missing, or the data folder cannot be written or is in use.
  Session(const Options& options, engine::Clock& clock);

  // Runs a frame. Throws once the game has met content that it cannot load.
  void Step();
  // Tells the game that it is closing, and lets it finish what it starts then.
  void Quit();

  // The first store has opened and the splash screen has gone.
  bool IsPlayable() const;
  platform::local::Desktop& Desktop() { return *desktop; }
  const platform::local::Desktop& Desktop() const { return *desktop; }

 private:
  // The engine's objects use the services until they are destroyed.
  std::optional<platform::local::Desktop> desktop;
  engine::Engine run;
};

}  // namespace app
