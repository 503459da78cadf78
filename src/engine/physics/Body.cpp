/*
 * Moves bodies once a frame. OnUpdate adds gravity to the velocity, Travel cuts the wanted step
 * down to what the surrounding solids allow, and the result becomes both the new position and the
 * reported motion. While enabled, a body is listed with Physics.
 */
#include "engine/physics/Body.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/LibraryTime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Slide.h"

namespace engine {
namespace {

constexpr float kEscapeSpeed = 9;

}  // namespace

void Body::Describe(Fields<Body>& fields) { ENGINE_FIELDS(fields, kinematic, gravity); }

ENGINE_REGISTER(Body);

void Body::OnEnable() { Physics::Instance().bodies.push_back(this); }

void Body::OnDisable() { std::erase(Physics::Instance().bodies, this); }

Collider* Body::Hull() const {
  for (const auto& component : GetObject().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->Enabled() && !collider->IsTrigger()) return collider;
  }
  return nullptr;
}

void Body::OnUpdate() {
  const float seconds = Time::Delta();
  motion = Vec3{0};
  // Motion is already zeroed here, and a frame without time would divide by zero below.
  if (kinematic || seconds <= 0) return;
  velocity.y -= gravity * Physics::Instance().gravityScale * seconds;
  const Vec3 travelled = Travel(seconds);
  motion = travelled / seconds;
  GetObject().SetPosition(GetObject().Position() + travelled);
}

Vec3 Body::Travel(float seconds) {
  const Vec3 wanted = velocity * seconds;
  const Collider* hull = Hull();
  const auto volume = hull ? hull->WorldVolume() : std::nullopt;
  if (!volume) return wanted;

  // The range covers this frame's step plus the reach of an escape, since Slide and WayOut know
  // only these solids.
  const std::vector<Volume> solids = Physics::Instance().SolidsAround(*hull, glm::length(wanted) + kEscapeRange);
  const LibraryTime::Scope timed;
  if (const auto slide = Slide(*volume, wanted, solids)) {
    // Drops the fall, which would otherwise build up while standing, but keeps an upward velocity.
    if (slide->grounded) velocity.y = std::max(velocity.y, 0.0f);
    return slide->moved;
  }
  velocity.y = 0;
  // With no way out, it may as well be steered through.
  const auto way = WayOut(*volume, solids);
  // Escaping is spread over frames: at 60 a second, each covers at most 0.15.
  return way ? MoveTowards(Vec3{0}, *way, kEscapeSpeed * seconds) : Flat(wanted);
}

}  // namespace engine
