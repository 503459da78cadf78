/*
 * Files colliders by their axis-aligned boxes in Bullet's dynamic tree and collects those whose
 * boxes a query meets. A result is thus a candidate, whose exact shape may still be missed. Near
 * and Along fill the same list, so each search overwrites the last one's result.
 */
#include "engine/physics/VolumeTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// A walker's leaf is this much too large, so that it needs refiling only every few steps.
constexpr float kSlack = 0.2f;

btDbvtVolume BoxAround(Vec3 center, Vec3 reach) { return btDbvtVolume::FromCE(ToBullet(center), ToBullet(reach)); }

}  // namespace

struct VolumeTree::Search final : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*> found;
  // Kept between searches so that Near can reuse its memory.
  btNodeStack stack;
};

VolumeTree::VolumeTree() : tree(std::make_unique<btDbvt>()), search(std::make_unique<Search>()) {}

VolumeTree::~VolumeTree() = default;

VolumeTree::Leaf* VolumeTree::Add(Collider& collider, const Volume& volume) {
  return tree->insert(BoxAround(volume.center, volume.Reach()), &collider);
}

void VolumeTree::Move(Leaf* leaf, const Volume& volume) {
  btDbvtVolume box = BoxAround(volume.center, volume.Reach());
  // Bullet leaves the leaf alone while its stored box still contains the new one; otherwise it
  // widens the box by the slack and refiles it.
  tree->update(leaf, box, kSlack);
}

void VolumeTree::Remove(Leaf* leaf) { tree->remove(leaf); }

const std::vector<Collider*>& VolumeTree::Near(Vec3 center, Vec3 reach) {
  search->found.clear();
  tree->collideTVNoStackAlloc(tree->m_root, BoxAround(center, reach), search->stack, *search);
  return search->found;
}

const std::vector<Collider*>& VolumeTree::Along(Vec3 from, Vec3 to) {
  search->found.clear();
  btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), *search);
  return search->found;
}

}  // namespace engine
