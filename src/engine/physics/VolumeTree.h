#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Volume.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {

class Collider;

// Finds the colliders near a place without looking at the others.
class VolumeTree {
 public:
  using Leaf = btDbvtNode;

  VolumeTree();
  ~VolumeTree();

  Leaf* Add(Collider& collider, const Volume& volume);
  void Move(Leaf* leaf, const Volume& volume);
  void Remove(Leaf* leaf);

  // Both give a list that is in no particular order and lasts until the next search.
  const std::vector<Collider*>& Near(Vec3 center, Vec3 reach);
  const std::vector<Collider*>& Along(Vec3 from, Vec3 to);

 private:
  struct Search;

  std::unique_ptr<btDbvt> tree;
  std::unique_ptr<Search> search;
};

}  // namespace engine
