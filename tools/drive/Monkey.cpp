#include "drive/Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/Hand.h"
#include "drive/Popups.h"
#include "engine/core/World.h"
#include "engine/ui/Inspection.h"

namespace drive {
namespace {

constexpr double kCalmSeconds = 1.5;
constexpr double kMostCalmingSeconds = 300;

void TapAnyButton(Hand& hand, engine::Random& random) {
  const std::vector<std::string> names = ui::TappableNames();
  if (names.empty()) return;
  const auto point = ui::FindTapTarget(random.Pick(names)).screenPoint;
  // Impatient players tap more than once.
  for (int taps = random.Range(1, 4); point && taps > 0; --taps) hand.Tap(*point);
}

// Left to chance, the account would be deleted every minute or so and a built store would hardly be tried.
bool ThinksBetterOfDeleting(Hand& hand, engine::Random& random) {
  if (!ui::FindTapTarget("ConfirmDelete").screenPoint || random.Range(0, 100) == 0) return false;
  const auto cancel = ui::FindTapTarget("DeleteDataPanel/Cancel").screenPoint;
  if (cancel) hand.Tap(*cancel);
  return cancel.has_value();
}

}  // namespace

void Monkey(Rig& rig, engine::Random& random, double seconds) {
  Hand hand([&] { rig.Frame(); });
  const auto anywhere = [&] {
    return engine::Screen::Instance().Size() * engine::Vec2{random.Value(), random.Value()};
  };
  for (const double end = rig.Seconds() + seconds; rig.Seconds() < end;) {
    if (ThinksBetterOfDeleting(hand, random)) continue;
    const int roll = random.Range(0, 100);
    if (roll < 30) {
      TapAnyButton(hand, random);
    } else if (roll < 45) {
      hand.Tap(anywhere());
    } else if (roll < 80) {
      const engine::Vec2 from = anywhere();
      hand.Drag(from, anywhere(), random.Range(0.05f, 2.0f));
    } else if (roll < 86) {
      hand.PressBack();
    } else if (roll < 88) {
      rig.Away(random.Range(0, 2) == 0 ? random.Range(0.0f, 3.0f) : random.Range(3.0f, 7200.0f));
    } else {
      rig.Wait(random.Range(0.0f, 1.5f));
    }
    if (engine::World::Instance().QuitRequested()) rig.Restart(random.Range(0.0f, 1800.0f));
  }
  // The joystick already works behind a screen that is fading, and one popup may be about to follow another. But
  // not for ever: a screen that keeps coming back would keep the player from the store.
  const double calming = rig.Seconds();
  for (double calmSince = calming; rig.Seconds() < calmSince + kCalmSeconds; rig.Frame()) {
    if (CanWalk()) continue;
    if (rig.Seconds() > calming + kMostCalmingSeconds) {
      throw Failure(fmt::format("the joystick keeps going dead; on offer: {}", fmt::join(ui::TappableNames(), ", ")));
    }
    BackOutToTheStore(rig, hand);
    calmSince = rig.Seconds();
  }
}

}  // namespace drive
