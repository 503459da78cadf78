#pragma once

#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/navigation/Route.h"
#include "engine/navigation/SideStep.h"

namespace engine {

// Walks its object over the walk mesh and turns it the way it goes. It side-steps others but is never held up by them,
// and while it has nowhere to go it leaves the object alone. Setting the object's position teleports it; it then goes
// on to its destination from there. Disabling it clears its path.
class NavAgent final : public Component {
 public:
  static void Describe(Fields<NavAgent>& fields);

  // Where no way leads there, it goes as near as it can and on as soon as one opens. With no floor it goes straight.
  void SetDestination(Vec3 point);
  void ClearPath();
  bool HasPath() const { return destination.has_value(); }

  // Along the path, and right from the moment that a destination is set. It is 0 without one.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity; }

  float speed = 2;
  float stoppingDistance = 0;
  // Of two that meet, the one with the higher number gives way more.
  int priority = 50;

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  Walker AsWalker() const;
  void Plan(const WalkMesh& mesh);
  void Walk(float seconds, std::span<const Walker> others);
  Vec3 Stride(float seconds, float distanceLeft, std::span<const Walker> others);
  void Face(Vec3 direction, float seconds);

  float radius = 0.3f;
  float acceleration = 12;
  float turnSpeed = 720;

  std::optional<Vec3> destination;
  std::optional<Route> route;
  // Where this last saw or put the object. It differs from the route's position until it has stepped onto the mesh.
  Vec3 position{0};
  Vec3 velocity{0};
  float pace = 0;
  float aside = 0;
};

}  // namespace engine
