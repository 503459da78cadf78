#pragma once

#include <limits>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

// The part of the screen that the overlay leaves clear, in fractions of the screen from the bottom left.
struct ClearArea {
  static ClearArea& Instance() { return State<ClearArea>(); }

  Vec2 min{0};
  Vec2 max{1};
  // Where the top bar ends, whatever else covers the world below it.
  float underBars = 1;
};

// Something that a following camera keeps out from under the overlay while it shows, such as a place that the player
// must read and walk to.
class KeepInView final : public Component {
 public:
  static void Describe(Fields<KeepInView>& fields);
  static std::span<const Ref<KeepInView>> All();

  // Metres round the object's position, at its full scale.
  float radius = 0.5f;
  // While anything of a higher priority pulls the view, this pulls it no more, and it moves the view only as far as
  // keeps those of a higher priority in the clear. Above zero it is somewhere that the player is sent: the view strays
  // as far as it must to bring it out, short of taking the subject out of the clear.
  int priority = 0;
  // Something else that is seen with it, as far as that one's own radius reaches, such as the pad that an arrow points
  // at.
  Ref<Object> along;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Where something is seen, as fractions of the screen, and half its size there.
struct Sighting {
  Vec2 at{0.5f};
  Vec2 half{0};
  int priority = 0;
  // Metres over the floor from the subject. Something within his reach comes out from under the overlay however far
  // that takes the view, and stays out where it is clear; where not all such things fit together, the nearer gives way
  // the less, so that what he stands by reads and two of a kind at the same distance share the view.
  float apart = std::numeric_limits<float>::infinity();
};

// How far to move the view, in fractions of the screen, so that what lies under the overlay comes out into the clear.
// Each thing pulls by as much as it is covered, and less the further off screen it lies, so that the view moves
// smoothly as things come and go; pulls to opposite sides cancel, and along each axis only the highest priority that
// pulls there counts. The subject stays near the middle, and all of it in the clear area: the view moves to bring it
// there, and a subject too big for the area is centred in it. Things of a higher priority than the subject's that are
// somewhere the player is sent take the view as far from him as that allows, and pull in full while any of them is on
// screen. What is within the subject's reach comes out in full, as far as the subject and those allow.
Vec2 ClearingShift(Sighting subject, std::span<const Sighting> things, const ClearArea& clear);

// The least sighting that holds both.
Sighting Together(Sighting a, Sighting b);

}  // namespace engine
