#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/CollisionLayer.h"
#include "engine/physics/Volume.h"

struct btDbvtNode;

namespace engine {

// A shape that follows its object's pose. A solid one blocks bodies; a trigger reports what overlaps it, to every
// component on its own object and on the other collider's. Either happens only between layers that meet.
class Collider final : public Component {
 public:
  // Early, so that other components can cast rays and ask the walk mesh as they wake.
  static constexpr int kOrder = -10000;
  static void Describe(Fields<Collider>& fields);

  bool IsTrigger() const { return isTrigger; }
  CollisionLayer GetLayer() const { return layer; }
  float Radius() const { return radius; }
  void SetTrigger(bool trigger) { Change(isTrigger, trigger); }
  void SetLayer(CollisionLayer newLayer) { Change(layer, newLayer); }
  void SetLayer(std::string_view name) { SetLayer(CollisionLayer::Named(name)); }
  void SetRadius(float newRadius) { Change(radius, newRadius); }
  // Makes it a box of that size round that point of its object.
  void SetBox(Vec3 newCenter, Vec3 newSize) {
    Change(shape, Shape::Box);
    Change(center, newCenter);
    Change(size, newSize);
  }

  // Where it stands now; none when it is scaled to nothing.
  std::optional<Volume> WorldVolume() const;

 private:
  friend class Contacts;
  friend class Physics;

  void Validate() const override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) Reshape();
  }
  void Reshape();
  // Whether it shapes the walk mesh while it takes part.
  bool IsScenery() const { return !isTrigger && layer == CollisionLayer{} && shapesWalkMesh; }

  Shape shape = Shape::Box;
  Vec3 center{0};
  // Euler degrees of the shape within its object, so that a zone can face another way than what it belongs to.
  Vec3 turn{0};
  Vec3 size{1};         // of a box
  float radius = 0.5f;  // of a sphere or a capsule
  float height = 1.5f;  // of a capsule, caps included
  bool isTrigger = false;
  CollisionLayer layer;
  // Whether the walk mesh heeds it, if it is solid scenery. Off for what is forever moving, such as a door's leaf.
  bool shapesWalkMesh = true;

  // What Physics last saw of it. It has a leaf exactly while it takes part.
  int id = 0;
  btDbvtNode* leaf = nullptr;
  Volume volume;
  std::uint32_t poseVersion = 0;
  bool reshaped = true;
  bool movedSinceStep = false;
};

// Puts every collider of the object itself on that layer.
void SetCollisionLayer(Object& object, std::string_view name);

}  // namespace engine
