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
  bool operator==(const ClearArea&) const = default;

  Vec2 min{0};
  Vec2 max{1};
  // Where the overlay's bars along the top end, whatever else covers the world below them.
  float underBars = 1;
};

// What a following camera keeps in the clear besides the point that it follows, in metres: the subject seen whole, and
// how firmly it holds what stands near him. The distances are the game's own, so content sets them on the camera.
struct Clearing {
  static void Describe(Fields<Clearing>& fields);

  // How high over the point followed the middle of the subject stands, and half his size across the screen and up it.
  float middle = 0;
  Vec2 halfSize{0};
  // How far up the screen over the point followed is kept in the clear with him, for what is shown over his head.
  float headroom = 0;
  // Over the floor from the subject: whatever is kept in view and lies within `reach` comes out from under the overlay
  // however far that takes the view, and stays out where it is clear. Out to `letGo` its hold loosens, so that it takes
  // hold of the view gradually as it comes near; further off it is let go.
  float reach = 0;
  float letGo = 0;
  // Of two things held that do not fit together, one this much nearer is held about e times as firmly.
  float nearer = 1;
};

// Something that a following camera keeps out from under the overlay while it shows, such as a place that must be read
// and walked to.
class KeepInView final : public Component {
 public:
  static void Describe(Fields<KeepInView>& fields);
  static std::span<const Ref<KeepInView>> All();

  // Metres round the object's position, at its full scale.
  float radius = 0.5f;
  // While anything of a higher priority pulls the view, this pulls it no more, and it moves the view only as far as
  // keeps those of a higher priority in the clear. Above zero it is a goal that the subject is sent to: the view strays
  // as far as it must to bring it out, short of taking the subject out of the clear.
  int priority = 0;
  // Something else that is seen with it, as far as that one's own radius reaches, such as what a pointer points at.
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
  float fromSubject = std::numeric_limits<float>::infinity();
};

// How far to move the view, in fractions of the screen, so that what lies under the overlay comes out into the clear.
// Each thing pulls by as much as it is covered, and less the further off screen it lies, so that the view moves
// smoothly as things come and go; pulls to opposite sides cancel, and along each axis only the highest priority that
// pulls there counts. The subject stays near the middle, and all of it in the clear area: the view moves to bring it
// there, and a subject too big for the area is centred in it. Things of a higher priority than the subject's are goals
// that he is sent to: they take the view as far from him as that allows, and pull in full while any of them is on
// screen. What is within the subject's reach comes out in full, as far as the subject and those allow.
Vec2 ClearingShift(Sighting subject, std::span<const Sighting> things, const ClearArea& clear, const Clearing& hold);

// The least sighting that holds both, at the higher priority of the two.
Sighting Enclosing(Sighting a, Sighting b);

}  // namespace engine
