#pragma once

#include <functional>
#include <string>

#include "drive/Rig.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace drive {

// A player's thumb. Everything it does goes through the pointer and the back key, and takes frames.
class Hand {
 public:
  // `frame` runs one frame of the game.
  explicit Hand(std::function<void()> frame) : frame(std::move(frame)) {}

  void Tap(engine::Vec2 screenPoint);
  // An element of the interface, or a thing in the world. Fails when it is hidden or covered.
  void Tap(const std::string& name);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  void PressBack() { Press(engine::Key::Escape); }
  // As a keyboard sends it: held for a frame, and heard by a text field that has the keyboard.
  void Press(engine::Key key);
  void Type(const std::string& text);

  enum class Walk { Arrived, Interrupted, Stuck };
  // Steers round the furniture to the walkable point nearest to the goal, and lets go. It is interrupted when the game
  // takes the joystick away, or when `giveUp` says so.
  Walk WalkTo(engine::Vec3 goal, const std::function<bool()>& giveUp = nullptr);
  // Holds the stick toward wherever `heading` says, frame by frame, until it says nothing more. Stuck when the player
  // makes no headway for a while.
  Walk Follow(const std::function<std::optional<engine::Vec3>()>& heading, const std::function<bool()>& giveUp);
  // As a thumb that steers by eye: it glances at the heading every so often and holds the stick a little off it in
  // between, so that it rounds corners wide, and now and then it stops a moment or strays aside.
  Walk FollowByEye(const std::function<std::optional<engine::Vec3>()>& heading, const std::function<bool()>& giveUp,
                   engine::Random& random);
  // Lets a frame go by.
  void Rest() { frame(); }
  // Takes the finger off the screen.
  void Lift();

 private:
  void Steer(engine::Vec3 direction);

  std::function<void()> frame;
  std::optional<engine::Vec2> stickCentre;
};

// A spot for the thumb that is on no button.
engine::Vec2 FreeSpot();
// Where the player stands. Fails outside a store.
engine::Vec3 PlayerPosition();
bool CanWalk();
// The buttons, and the open stores of the map.
std::vector<std::string> TappableNames();

}  // namespace drive
