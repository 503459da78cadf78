#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Moves its object at a velocity, under gravity, in the shape of the object's first solid collider. It slides along
// walls, stops at the outer edge of the floor and steps out of whatever appears on top of it. It never turns the
// object, and setting the object's position teleports it.
class Body final : public Component {
 public:
  // It moves every frame rather than every fixed step, which is what keeps it smooth, and ahead of all that follows it.
  static constexpr int kOrder = -9000;
  static void Describe(Fields<Body>& fields);

  // The solid collider that it moves in; null when it has none and so passes through everything.
  Collider* Hull() const;
  // How fast it really moved in the last frame.
  Vec3 Motion() const { return motion; }

  Vec3 velocity{0};
  // Leaves the object wherever others put it.
  bool kinematic = false;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  Vec3 Travel(float seconds);

  float gravity = 9.81f;
  Vec3 motion{0};
};

}  // namespace engine
