#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Session.h"
#include "app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"

namespace engine {
class Renderer;
}

namespace drive {

// A step that could not do what it was asked.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A quit signal came in the middle of a step, and the game has quit.
struct Stopped : Failure {
  explicit Stopped(int signal);
};

// The real game without a window, on a simulated clock.
class Rig {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Boots the game as far as its first playable frame.
  Rig(app::Session::Options options, std::int64_t unixSeconds, engine::Screen screen);
  ~Rig();

  // Fails when an exception left a hook. Quits when a quit signal has come, and throws Stopped.
  void Frame();
  void Wait(double seconds);
  // The window loses focus for that long.
  void Away(double seconds);
  // Both boot again after that long. A crash gives the game no notice, and nothing that it writes as it falls counts.
  void Restart(double seconds);
  void Crash(double seconds);
  // Quits as closing the window does.
  void Quit();

  // Holds across restarts.
  void SetServiceMode(const std::string& service, const std::string& mode);

  platform::local::Desktop& Desktop() { return session->Desktop(); }
  platform::local::Desktop::StoreFigures StoreFigures() const { return session->Desktop().Store(); }
  // Made on first use.
  engine::Renderer& Renderer();
  // Of the whole window, which shows the game centred when it is too wide or too tall for it.
  engine::Picture Screenshot();
  engine::Vec2 ToGameArea(engine::Vec2 windowPoint) const { return windowPoint - engine::Vec2(area.origin); }
  std::uint64_t Seed() const { return options.seed; }
  // Of play, since the first playable frame.
  double Seconds() const { return static_cast<double>(frames) * kFrame; }
  // Logged in all runs so far.
  int Errors() const;

 private:
  struct Display;

  void Boot();
  void Drop();
  void FailOnEscapedException() const;

  app::Session::Options options;
  glm::ivec2 window;
  app::GameArea area;
  engine::SimulatedClock clock;
  std::map<std::string, std::string> serviceModes;
  std::unique_ptr<Display> display;
  std::optional<app::Session> session;
  std::int64_t frames = 0;
  int boots = 0;
  int earlierErrors = 0;
};

}  // namespace drive
