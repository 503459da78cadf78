/*
 * Turns taps, drags, keys and walks into pointer and key input, and runs game frames in between so
 * that the game sees each step. The walks take their direction from a planned path or from a
 * caller's heading, but share one loop: check that walking is possible, look for headway, then
 * spend a frame on the stick. The finger's place is kept in stickCentre, which Steer sets and Lift
 * clears. A walk under way returns through Lift, and Drag calls it before pressing, so a tap does
 * not begin with the stick still held.
 */
#include "drive/Hand.h"

#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Pointer.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/progression/map/ChoseSceneBase.h"
#include "game/store/facilities/InstanceManager.h"

namespace drive {
namespace {

using engine::Vec2;
using engine::Vec3;

// The goal wants a closer approach than a corner on the way, which is dropped a little early.
constexpr float kArrivalRadius = 0.14f;
constexpr float kCornerRadius = 0.18f;
constexpr float kStickPixels = 60;
constexpr int kFramesBetweenPlans = 10;
constexpr int kFramesToCountAsStuck = 120;
constexpr int kFramesToSettle = 120;
// How a thumb that steers by eye goes: how often it looks, how far off it holds the stick, how often and for how long
// it stops or strays aside, and how far.
constexpr int kFramesBetweenGlances[] = {6, 18};
constexpr float kAim = 20;
constexpr float kStopChance = 0.04f;
constexpr int kFramesStopped[] = {20, 60};
constexpr float kStrayChance = 0.03f;
constexpr int kFramesStraying[] = {10, 20};
constexpr float kStray[] = {50, 90};

// Turned about the vertical by so many degrees.
Vec3 Turned(Vec3 direction, float degrees) {
  // The height is dropped: (0, 0, 1) turned by 90 degrees becomes (1, 0, 0).
  const float c = std::cos(degrees * engine::kDegreesToRadians), s = std::sin(degrees * engine::kDegreesToRadians);
  return {direction.x * c + direction.z * s, 0, direction.z * c - direction.x * s};
}

// Gives a point or a problem. With neither, there is no such active thing with a collider, and
// Hand::Tap falls back on what the interface said.
ui::TapTarget FindInWorld(const std::string& name) {
  const engine::Object* object = engine::World::Instance().Find("#" + name);
  const engine::Camera* camera = engine::Camera::Main();
  if (!object || !camera || !object->IsActive() || !object->Get<engine::Collider>()) return {};
  const Vec3 point = camera->WorldToScreen(object->Position());
  const Vec2 screen = engine::Screen::Instance().Size();
  if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) {
    return {std::nullopt, "is off the screen"};
  }
  if (const auto covers = ui::Raycast(point); !covers.empty())
    return {std::nullopt, "is covered by " + covers[0]->Path()};
  return {Vec2(point), ""};
}

}  // namespace

Vec2 FreeSpot() {
  // Tries the middle of each row before its sides. When all nine spots are taken, it gives the
  // first one anyway.
  const Vec2 screen = engine::Screen::Instance().Size();
  for (const float y : {0.25f, 0.35f, 0.7f}) {
    for (const float x : {0.5f, 0.3f, 0.7f}) {
      if (!ui::HandlerAt(screen * Vec2(x, y))) return screen * Vec2(x, y);
    }
  }
  return screen * Vec2(0.5f, 0.25f);
}

Vec3 PlayerPosition() {
  const auto store = Tolvane::InstanceManager::Instance();
  if (!store) throw Failure("no store is open");
  return engine::Flat(store->Player->Position());
}

bool CanWalk() {
  const engine::World& world = engine::World::Instance();
  return Tolvane::InstanceManager::Instance() && !world.Held() && !world.IsLoadingScene() &&
         Tolvane::Brimwork::UIJoystick::IsJoystickEnable();
}

std::vector<std::string> TappableNames() {
  std::vector<std::string> names = ui::TappableNames();
  for (const auto* landmark : engine::World::Instance().FindAll<Tolvane::ChoseSceneBase>()) {
    const std::string& name = landmark->GetObject().Name();
    if (!Tolvane::PersistenceData::Instance().IsSceneLocked(landmark->Idx()) && FindInWorld(name).screenPoint) {
      names.push_back(name);
    }
  }
  return names;
}

// As a player does, it waits for a window that has just come up, and slid into place, to take taps.
void Hand::Tap(Vec2 screenPoint) {
  // After 120 frames it taps even if the window still moves.
  for (int frames = 0; frames < kFramesToSettle && ui::IsSettlingAt(screenPoint); ++frames) frame();
  // Zero seconds make zero moves: press, a frame, release, a frame.
  Drag(screenPoint, screenPoint, 0);
}

void Hand::Tap(const std::string& name) {
  const auto find = [&name] {
    ui::TapTarget target = ui::FindTapTarget(name);
    if (target.screenPoint) return target;
    const ui::TapTarget thing = FindInWorld(name);
    // The world's complaint wins if it has one, such as being covered; otherwise the interface's
    // stands.
    return thing.screenPoint || !thing.problem.empty() ? thing : target;
  };
  ui::TapTarget target = find();
  for (int frames = 0; frames < kFramesToSettle && target.screenPoint && ui::IsSettlingAt(*target.screenPoint);
       ++frames) {
    frame();
    // Looked up afresh each frame, since a button on a sliding window moves with it.
    target = find();
  }
  if (!target.screenPoint) throw Failure(name + " " + target.problem);
  Tap(*target.screenPoint);
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
  Lift();
  engine::Input::Instance().Press(from);
  frame();
  const int frames = engine::RoundToInt(seconds / Rig::kFrame);
  for (int i = 1; i <= frames; ++i) {
    // Over four frames the finger goes to 1/4, 1/2, 3/4 and all of the way, so the last move lands
    // on the end point.
    engine::Input::Instance().Move(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    frame();
  }
  engine::Input::Instance().Release(to);
  frame();
}

void Hand::Press(engine::Key key) {
  engine::Input& input = engine::Input::Instance();
  input.SetKey(key, true);
  input.Type({.key = key});
  frame();
  input.SetKey(key, false);
  frame();
}

void Hand::Type(const std::string& text) {
  engine::Input::Instance().Type({.text = text});
  frame();
}

void Hand::Steer(Vec3 direction) {
  engine::Input& input = engine::Input::Instance();
  // The first call only puts the finger down, and its direction goes unused; the stick is pushed
  // from the next call on.
  if (!stickCentre) {
    stickCentre = FreeSpot();
    input.Press(*stickCentre);
  } else {
    const Vec3 right = engine::Camera::Main()->GetObject().Right();
    // Splits the direction into the camera's right and the ground direction square to it. With the
    // camera's right along x, a heading of (1, 0, 0) becomes (1, 0) and holds the finger 60 pixels
    // to the side; the heading's length does not matter.
    const Vec2 onScreen{glm::dot(direction, right), glm::dot(direction, glm::cross(right, engine::kUp))};
    input.Move(*stickCentre + engine::Normalized(onScreen) * kStickPixels);
  }
  frame();
}

void Hand::Lift() {
  if (!stickCentre) return;
  // Forgotten as it is released, so the next Steer presses anew and a second Lift costs no frame.
  engine::Input::Instance().Release(*std::exchange(stickCentre, std::nullopt));
  frame();
}

Hand::Walk Hand::WalkTo(Vec3 goal, const std::function<bool()>& giveUp) {
  // Asked before PlayerPosition, which throws when no store is open.
  if (!CanWalk()) return Walk::Interrupted;
  const auto finish = [this](Walk outcome) { return Lift(), outcome; };
  std::vector<Vec3> corners;
  std::size_t next = 0;
  bool reachable = false;
  Vec3 lastProgress = PlayerPosition();
  for (int frames = 0, sinceProgress = 0;; ++frames, ++sinceProgress) {
    if (!CanWalk() || (giveUp && giveUp())) return finish(Walk::Interrupted);
    const Vec3 here = PlayerPosition();
    // Frame 0 plans too, so there are corners before the first one is used. A new path starts from
    // here, hence the count from 0.
    if (frames % kFramesBetweenPlans == 0) {
      engine::Path path = engine::Navigation::Instance().FindPath(here, goal);
      corners = std::move(path.corners);
      reachable = path.complete;
      next = 0;
    }
    // Measured from the last mark, not from the last frame, so that shuffling about within 0.3
    // does not pass for headway.
    if (engine::Distance(here, lastProgress) > 0.3f) lastProgress = here, sinceProgress = 0;
    if (!reachable || sinceProgress > kFramesToCountAsStuck) return finish(Walk::Stuck);

    const auto distanceTo = [&](std::size_t corner) { return engine::Distance(here, engine::Flat(corners[corner])); };
    while (next + 1 < corners.size() && distanceTo(next) < kCornerRadius) ++next;
    // The path's last corner counts, not the goal itself, which may lie off the walkable floor.
    if (distanceTo(corners.size() - 1) < kArrivalRadius) return finish(Walk::Arrived);
    Steer(engine::Flat(corners[next]) - here);
  }
}

Hand::Walk Hand::Follow(const std::function<std::optional<Vec3>()>& heading, const std::function<bool()>& giveUp) {
  const auto finish = [this](Walk outcome) { return Lift(), outcome; };
  // Needs an open store even before the first check, or it throws. Unlike in WalkTo, `giveUp` must
  // be set, as it is called untested.
  Vec3 lastProgress = PlayerPosition();
  for (int sinceProgress = 0;; ++sinceProgress) {
    if (!CanWalk() || giveUp()) return finish(Walk::Interrupted);
    const std::optional<Vec3> way = heading();
    if (!way) return finish(Walk::Arrived);
    const Vec3 here = PlayerPosition();
    if (engine::Distance(here, lastProgress) > 0.3f) lastProgress = here, sinceProgress = 0;
    if (sinceProgress > kFramesToCountAsStuck) return finish(Walk::Stuck);
    Steer(*way);
  }
}

Hand::Walk Hand::FollowByEye(const std::function<std::optional<Vec3>()>& heading, const std::function<bool()>& giveUp,
                             engine::Random& random) {
  const auto finish = [this](Walk outcome) { return Lift(), outcome; };
  Vec3 lastProgress = PlayerPosition();
  // The direction kept between glances; empty while the thumb pauses.
  std::optional<Vec3> held;
  for (int sinceProgress = 0, sinceGlance = 0, glanceAfter = 0;; ++sinceProgress, ++sinceGlance) {
    if (!CanWalk() || giveUp()) return finish(Walk::Interrupted);
    const std::optional<Vec3> way = heading();
    if (!way) return finish(Walk::Arrived);
    const Vec3 here = PlayerPosition();
    // A pause counts as headway, or a deliberate stop would add up to being stuck.
    if (engine::Distance(here, lastProgress) > 0.3f || !held) lastProgress = here, sinceProgress = 0;
    if (sinceProgress > kFramesToCountAsStuck) return finish(Walk::Stuck);
    if (sinceGlance >= glanceAfter) {
      sinceGlance = 0;
      const float roll = random.Value();
      // One roll decides: 0.03 stops, 0.05 strays, and from 0.07 up it steers on.
      if (roll < kStopChance) {
        held.reset();
        glanceAfter = random.Range(kFramesStopped[0], kFramesStopped[1]);
      } else if (roll < kStopChance + kStrayChance) {
        const float side = random.Value() < 0.5f ? -1 : 1;
        held = Turned(*way, side * random.Range(kStray[0], kStray[1]));
        glanceAfter = random.Range(kFramesStraying[0], kFramesStraying[1]);
      } else {
        held = Turned(*way, random.Range(-kAim, kAim));
        glanceAfter = random.Range(kFramesBetweenGlances[0], kFramesBetweenGlances[1]);
      }
    }
    // Each branch runs just one frame, so the counters count frames. Lift runs its own on the
    // first frame of a pause; later ones need a plain frame.
    if (held) {
      Steer(*held);
    } else if (stickCentre) {
      Lift();
    } else {
      frame();
    }
  }
}

}  // namespace drive
