#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/VolumeTree.h"

namespace engine {

class Body;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

// All colliders of the world. Every query sees them as they stand at that moment.
class Physics final : public Tracked {
 public:
  static Physics& Instance() { return State<Physics>(); }

  Physics();

  // Rays hit triggers too, but nothing that they start inside. Hits come nearest first.
  std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers = kAllLayers);
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers = kAllLayers);

  // The solids that could block the collider if it moved by up to `range`.
  std::vector<Volume> SolidsAround(const Collider& mover, float range);

  // The solids that shape the walk mesh, by collider id, and a number that changes whenever they do.
  const std::map<int, Volume>& Scenery() const { return scenery; }
  int SceneryRevision();

  const std::vector<Body*>& Bodies() const { return bodies; }

  // Multiplies the gravity of every body.
  float gravityScale = 1;

 private:
  friend class Body;
  friend class Collider;

  void Add(Collider& collider);
  // It may take part again, or have changed its shape, layer or kind.
  void Unsettle(Collider& collider);
  void Withdraw(Collider& collider);
  void Remove(Collider& collider);

  void Refresh();
  void Place(Collider& collider, const std::optional<Volume>& volume);
  void Step();
  void FindOverlaps(Collider& collider, std::vector<Contacts::Pair>& overlapping);

  std::vector<Collider*> colliders;
  std::vector<Body*> bodies;
  VolumeTree tree;
  Contacts contacts;
  std::map<int, Volume> scenery;
  int sceneryRevision = 0;
  // Whether the scenery may differ from what the last refresh found: a collider has come, come back or changed, or a
  // watched one has moved since.
  bool sceneryUnsettled = false;
  std::uint64_t movesSeen = 0;
  int lastId = 0;
};

}  // namespace engine
