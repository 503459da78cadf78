#include "engine/camera/VirtualCamera.h"

#include <limits>

#include "engine/camera/Framing.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

struct VirtualCameras {
  std::vector<Ref<VirtualCamera>> enabled;
};

// A critically damped spring: it sets off softly and never overshoots, whatever the frame time.
void Chase(Vec3& position, Vec3& velocity, Vec3 target, float lagSeconds, float seconds) {
  const float stiffness = 2 / std::max(lagSeconds, 1e-4f);
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 gap = position - target;
  const Vec3 drift = (velocity + stiffness * gap) * seconds;
  position = target + (gap + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
  ENGINE_FIELDS(fields, follow, priority, lens, cullingMask, keepClear, clearing, pitch, yaw, distance, offset,
                damping);
}
ENGINE_REGISTER(VirtualCamera);

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : State<VirtualCameras>().enabled) {
    if (!live || camera->priority >= live->priority) live = camera;
  }
  return live;
}

void VirtualCamera::OnEnable() { State<VirtualCameras>().enabled.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(State<VirtualCameras>().enabled, this); }

Shot VirtualCamera::Advance(float seconds) {
  if (!follow) return {GetObject().Position(), GetObject().Rotation(), lens};
  const Quat rotation = FromEuler({pitch, yaw, 0});
  Chase(aim, aimVelocity, Goal(rotation), damping, seconds);
  return {aim + offset - rotation * kForward * distance, rotation, lens};
}

// Where the aim would come to rest. Sightings are taken from the view centred on the subject, not from the one on
// screen, so that the move depends only on where things are and cannot feed on itself. Across the screen they are taken
// again once the view has moved up or down it, which takes each thing nearer or further and so wider or narrower apart.
Vec3 VirtualCamera::Goal(const Quat& rotation) const {
  const Vec3 subject = follow->Position();
  if (!keepClear || KeepInView::All().empty()) return subject;
  GoalFollowsFrom(rotation, goalFromNow);
  if (goalFromNow != goalFrom) std::swap(goalFromNow, goalFrom), goal = MovedGoal(rotation);
  return goal;
}

// All that the goal follows from, as one row of numbers, so that a view in which nothing has moved costs only a look.
void VirtualCamera::GoalFollowsFrom(const Quat& rotation, std::vector<float>& from) const {
  const ClearArea& clear = ClearArea::Instance();
  from.assign({Screen::Instance().Aspect(),
               clear.min.x,
               clear.min.y,
               clear.max.x,
               clear.max.y,
               rotation.w,
               rotation.x,
               rotation.y,
               rotation.z,
               pitch,
               distance,
               lens.fieldOfView,
               lens.orthographic ? lens.orthographicSize : -1,
               lens.nearClip,
               clearing.middle,
               clearing.halfSize.x,
               clearing.halfSize.y,
               clearing.headroom,
               clearing.reach,
               clearing.letGo,
               clearing.nearer});
  const auto add = [&](Vec3 point) { from.insert(from.end(), {point.x, point.y, point.z}); };
  add(follow->Position());
  add(offset);
  for (const KeepInView* thing : KeepInView::All()) {
    add(thing->GetObject().Position());
    from.insert(from.end(), {thing->GetObject().WorldScale().x, thing->radius, static_cast<float>(thing->priority)});
    if (const KeepInView* with = thing->along ? thing->along->Get<KeepInView>() : nullptr) {
      add(with->GetObject().Position());
      from.insert(from.end(), {with->GetObject().WorldScale().x, with->radius});
    }
    from.push_back(0);
  }
}

Vec3 VirtualCamera::MovedGoal(const Quat& rotation) const {
  const Vec3 subject = follow->Position();
  const auto shift = ShiftSeenFrom(rotation, subject);
  if (!shift) return subject;
  // Moving over the floor by a screen's height moves a point on it by less, as the view looks down at a slant.
  const float aspect = Screen::Instance().Aspect();
  const Vec2 screen = lens.HalfExtent(distance, aspect) * 2.0f;
  const Vec3 across = Normalized(Flat(rotation * kRight));
  const Vec3 ahead = Normalized(Flat(rotation * kForward));
  const float slant = std::max(std::sin(pitch * kDegreesToRadians), 0.1f);
  const Vec3 aimed = subject + ahead * shift->y * screen.y / slant;
  const float sideways = shift->y == 0 ? shift->x : ShiftSeenFrom(rotation, aimed).value_or(*shift).x;
  // The subject moves across by his share of the screen as wide as it is where he is seen from there.
  const Vec3 middle =
      glm::conjugate(rotation) * (subject + kUp * clearing.middle - (aimed + offset - rotation * kForward * distance));
  const float wide = lens.HalfExtent(std::max(middle.z, lens.nearClip), aspect).x * 2.0f;
  return aimed + across * sideways * wide;
}

// How far to move the view aimed there, in fractions of the screen, to bring out what it should keep in the clear.
std::optional<Vec2> VirtualCamera::ShiftSeenFrom(const Quat& rotation, Vec3 aim) const {
  const Vec3 subject = follow->Position();
  const float aspect = Screen::Instance().Aspect();
  const Vec3 eye = aim + offset - rotation * kForward * distance;
  // Metres round the point, across the screen and up it.
  const auto sight = [&](Vec3 point, Vec2 reach) -> std::optional<Sighting> {
    const Vec3 seen = glm::conjugate(rotation) * (point - eye);
    if (seen.z < lens.nearClip) return std::nullopt;
    const Vec2 half = lens.HalfExtent(seen.z, aspect) * 2.0f;
    return Sighting{Vec2(seen) / half + 0.5f, reach / half};
  };
  const auto centre = sight(subject + kUp * clearing.middle, clearing.halfSize);
  if (!centre) return std::nullopt;
  Sighting whole = *centre;
  if (clearing.headroom > 0) {
    if (const auto over = sight(subject + rotation * kUp * clearing.headroom, Vec2(0))) whole = Enclosing(whole, *over);
  }
  std::vector<Sighting> things;
  for (const KeepInView* thing : KeepInView::All()) {
    const float scale = thing->GetObject().WorldScale().x;
    if (scale < 0.01f) continue;
    auto sighting = sight(thing->GetObject().Position(), Vec2(thing->radius * scale));
    if (!sighting) continue;
    if (const KeepInView* with = thing->along ? thing->along->Get<KeepInView>() : nullptr) {
      const float reach = with->radius * with->GetObject().WorldScale().x;
      if (const auto seen = sight(with->GetObject().Position(), Vec2(reach))) sighting = Enclosing(*sighting, *seen);
    }
    sighting->priority = thing->priority;
    sighting->fromSubject = Distance(Flat(thing->GetObject().Position()), Flat(subject));
    if (sighting->fromSubject < thing->radius * scale) {
      // What the subject stands on is read while he stands there: it is kept in the clear with him and gives way to
      // nothing, rather than pulling the view.
      whole = Enclosing(whole, *sighting);
      whole.priority = std::numeric_limits<int>::max();
      continue;
    }
    things.push_back(*sighting);
  }
  return ClearingShift(whole, things, ClearArea::Instance(), clearing);
}

void VirtualCamera::SnapToTarget() {
  if (follow) aim = Goal(FromEuler({pitch, yaw, 0}));
  aimVelocity = Vec3(0);
}

}  // namespace engine
