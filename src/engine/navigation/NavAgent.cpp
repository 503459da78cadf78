/*
 * Moves an object to its destination along a planned route, side-stepping other walkers. Walk
 * plans again if the route is missing or outdated or something else has moved the object, stops
 * within stoppingDistance, and otherwise takes one Stride and turns the object the way it went.
 * Enabled agents list themselves with Navigation. `position` holds where the agent last left the
 * object, which is how outside moves are noticed.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/LibraryTime.h"

namespace engine {
namespace {

constexpr float kSamePlace = 0.001f;
constexpr float kSwervesPerSecond = 6;
constexpr float kTurnsPerSecond = 7;
constexpr float kCreepSpeed = 0.5f;
// Over the last of the way the owner may already be turning the object toward what it came for.
constexpr float kLastShuffle = 0.3f;

}  // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) {
  ENGINE_FIELDS(fields, speed, stoppingDistance, priority, radius, acceleration, turnSpeed);
}

ENGINE_REGISTER(NavAgent);

void NavAgent::OnEnable() { Navigation::Instance().agents.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(Navigation::Instance().agents, this);
  ClearPath();
}

void NavAgent::SetDestination(Vec3 point) {
  // Asking again for the same point keeps the current route while the object is where the agent
  // left it.
  if (destination == point && position == GetObject().Position()) return;
  destination = point;
  Plan(Navigation::Instance().CurrentMesh());
}

void NavAgent::ClearPath() {
  destination.reset();
  route.reset();
  velocity = Vec3{0};
  pace = aside = 0;
}

float NavAgent::RemainingDistance() const {
  if (!destination) return 0;
  const Vec3 here = GetObject().Position();
  return route ? Distance(here, route->Position()) + route->Length() : Distance(here, *destination);
}

Walker NavAgent::AsWalker() const {
  return {GetObject().Id(), OnPlan(GetObject().Position()), OnPlan(velocity), radius, priority};
}

// Callers make sure of a destination first, as it is dereferenced here.
void NavAgent::Plan(const WalkMesh& mesh) {
  const LibraryTime::Scope timed;
  position = GetObject().Position();
  route = Route::Plan(mesh, position, *destination);
  if (route) route->KeepRight();
}

void NavAgent::Walk(float seconds, std::span<const Walker> others) {
  if (!destination) return;
  Object& object = GetObject();
  if (!route || route->IsOutdated() || object.Position() != position) Plan(Navigation::Instance().mesh);

  const float distanceLeft = RemainingDistance() - stoppingDistance;
  if (distanceLeft < kSamePlace) {
    velocity = Vec3{0};
    pace = 0;
    // An incomplete route keeps its destination, so the agent plans toward it again once the route
    // is outdated.
    if (!route || route->IsComplete()) ClearPath();
    return;
  }
  const Vec3 next = Stride(seconds, distanceLeft, others);
  velocity = (next - position) / seconds;
  object.SetPosition(next);
  // Read back rather than copied from `next`, so that the comparison in the next Walk is with what
  // the object itself reports.
  position = object.Position();
  if (distanceLeft > kLastShuffle) Face(velocity, seconds);
}

Vec3 NavAgent::Stride(float seconds, float distanceLeft, std::span<const Walker> others) {
  const bool onMesh = route && Distance(position, route->Position()) < kSamePlace;
  Swerve swerve;
  if (onMesh) {
    Walker self = AsWalker();
    // The side-step is judged by the speed wanted along the route, not by the last real velocity,
    // which may be slowed.
    self.velocity = OnPlan(route->Heading()) * speed;
    swerve = SideStep(self, {distanceLeft, aside, [this](float side) { return route->HasRoomAside(side); }}, others);
  }
  // At 60 frames a second this closes a tenth of the gap per frame.
  aside = Lerp(aside, swerve.aside, kSwervesPerSecond * seconds);
  // The highest speed from which this acceleration can still stop in time: at 8 with 1 left,
  // sqrt(16) = 4. The creep speed keeps the limit above zero to the end.
  const float brakingLimit = std::max(kCreepSpeed, std::sqrt(2 * acceleration * distanceLeft));
  pace = MoveTowards(pace, std::clamp(speed * swerve.pace, 0.0f, brakingLimit), acceleration * seconds);

  const float distance = std::min(pace * seconds, distanceLeft);
  // Off the route the agent heads straight back to it, or straight for the destination if there is
  // no route.
  if (!onMesh) return MoveTowards(position, route ? route->Position() : *destination, distance);
  const LibraryTime::Scope timed;
  route->Advance(distance, aside);
  return route->Position();
}

void NavAgent::Face(Vec3 direction, float seconds) {
  // A zero or purely vertical direction gives no heading to turn to.
  if (Normalized(Flat(direction)) == Vec3{0}) return;
  Object& object = GetObject();
  // Easing into the turn keeps the small corrections of a side-step from showing as a wobble.
  const Quat eased = Slerp(object.Rotation(), LookRotation(Flat(direction)), kTurnsPerSecond * seconds);
  object.SetRotation(RotateTowards(object.Rotation(), eased, turnSpeed * seconds));
}

}  // namespace engine
