/*
 * Turns a collider's settings and its object's pose into a volume in the world, and tells Physics
 * when it comes, goes or changes. Changes only mark it; Physics asks for the new volume at its
 * next refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kThinnest = 0.001f;

float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }

}  // namespace

BOOST_DESCRIBE_ENUM(Shape, Box, Sphere, Capsule)

void Collider::Describe(Fields<Collider>& fields) {
  ENGINE_FIELDS(fields, shape, center, turn, size, radius, height, isTrigger, layer, shapesWalkMesh);
}

ENGINE_REGISTER(Collider);

void Collider::Validate() const {
  if (Smallest(size) <= 0 || radius <= 0 || height <= 0) throw ArgumentError("expected sizes above 0");
}

void Collider::OnWake() {
  // Whatever moves as a body stays out of the walk mesh. This precedes Add, which already asks
  // whether the collider is scenery.
  shapesWalkMesh &= !GetObject().Get<Body>();
  Physics::Instance().Add(*this);
}

void Collider::OnEnable() { Physics::Instance().Unsettle(*this); }

void Collider::OnDisable() { Physics::Instance().Withdraw(*this); }

void Collider::Reshape() {
  // Without this flag a refresh would skip it, as its object's pose is unchanged.
  reshaped = true;
  Physics::Instance().Unsettle(*this);
}

void Collider::OnDestroy() { Physics::Instance().Remove(*this); }

std::optional<Volume> Collider::WorldVolume() const {
  const Object& object = GetObject();
  const Vec3 scale = glm::abs(object.WorldScale());
  Vec3 halfSize = size * scale / 2.0f;
  if (shape == Shape::Sphere) {
    // The largest scale wins so that it stays a sphere: radius 0.5 at scale 1, 2, 1 becomes 1.
    halfSize = Vec3(radius * std::max({scale.x, scale.y, scale.z}));
  } else if (shape == Shape::Capsule) {
    const float girth = radius * std::max(scale.x, scale.z);
    // A capsule is never lower than it is wide: at scale 1, radius 0.5 and height 0.6 give half a
    // height of 0.5, not 0.3.
    halfSize = {girth, std::max(girth, height * scale.y / 2), girth};
  }
  // The scale is tested too, because a sphere flattened on one axis still gets its size from the
  // others.
  if (!(Smallest(halfSize) > kThinnest) || Smallest(scale) == 0) return std::nullopt;
  const Quat rotation = turn == Vec3(0) ? object.Rotation() : object.Rotation() * FromEuler(turn);
  return Volume{shape, object.TransformPoint(center), rotation, halfSize};
}

void SetCollisionLayer(Object& object, std::string_view name) {
  for (const auto& component : object.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetLayer(name);
  }
}

}  // namespace engine
