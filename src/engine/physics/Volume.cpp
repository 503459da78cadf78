/*
 * Answers overlap, penetration and segment queries on volumes by building short-lived Bullet
 * shapes for each call. Spheres and capsules are measured as a bare point or segment, and their
 * radius is taken off the gap afterwards. Penetrate therefore needs the costlier penetration
 * solver only when the cores themselves meet.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

btTransform PoseOf(const Volume& volume) {
  const Quat& turn = volume.rotation;
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(volume.center));
}

// A round shape is a point or a segment, thickened by this much.
float Roundness(const Volume& volume) { return volume.shape == Shape::Box ? 0 : volume.halfSize.x; }

// The shape lives only while `use` runs, so no reference to it may escape.
template <class Use>
auto WithShape(const Volume& volume, Use use) {
  if (volume.shape == Shape::Sphere) return use(btSphereShape(volume.halfSize.x));
  if (volume.shape == Shape::Capsule) {
    // Bullet wants the length between the cap centres: half sizes of 0.4 and 0.9 give 2 * (0.9 -
    // 0.4) = 1.
    return use(btCapsuleShape(volume.halfSize.x, 2 * (volume.halfSize.y - volume.halfSize.x)));
  }
  btBoxShape box(ToBullet(volume.halfSize));
  // Bullet takes the margin out of a box's core, so the default one would make gaps to boxes too
  // large.
  box.setMargin(0);
  return use(box);
}

template <class Use>
auto WithShapes(const Volume& a, const Volume& b, Use use) {
  return WithShape(a, [&](const btConvexShape& first) {
    return WithShape(b, [&](const btConvexShape& second) { return use(first, second); });
  });
}

// The gap between the two shapes with their roundness taken off; none when even those cores meet.
std::optional<btGjkEpaSolver2::sResults> CoreGap(const Volume& a, const Volume& b) {
  btGjkEpaSolver2::sResults gap;
  const bool apart = WithShapes(a, b, [&](const btConvexShape& first, const btConvexShape& second) {
    return btGjkEpaSolver2::Distance(&first, PoseOf(a), &second, PoseOf(b), {1, 0, 0}, gap);
  });
  return apart ? std::optional(gap) : std::nullopt;
}

}  // namespace

Vec3 Volume::Reach() const {
  if (shape == Shape::Sphere) return halfSize;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The segment's extent along each world axis plus the radius. Upright with half sizes 0.4 and
  // 0.9, this gives (0.4, 0.9, 0.4).
  if (shape == Shape::Capsule) return glm::abs(axes[1]) * (halfSize.y - halfSize.x) + halfSize.x;
  return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

bool Overlap(const Volume& a, const Volume& b) {
  const auto gap = CoreGap(a, b);
  // Shapes that exactly touch do not overlap.
  return !gap || gap->distance < Roundness(a) + Roundness(b);
}

std::optional<Penetration> Penetrate(const Volume& mover, const Volume& other) {
  const float roundness = Roundness(mover) + Roundness(other);
  if (const auto gap = CoreGap(mover, other)) {
    if (gap->distance >= roundness) return std::nullopt;
    // The solver gives the normal in the first shape's own space, hence the turn into the world.
    // Cores 0.3 apart with a joint roundness of 0.5 overlap by 0.2.
    return Penetration{mover.rotation * FromBullet(gap->normal), roundness - gap->distance};
  }
  btGjkEpaSolver2::sResults deep;
  const bool solved = WithShapes(mover, other, [&](const btConvexShape& first, const btConvexShape& second) {
    return btGjkEpaSolver2::Penetration(&first, PoseOf(mover), &second, PoseOf(other), {0, 1, 0}, deep);
  });
  if (!solved) return Penetration{{0, 1, 0}, roundness};
  // The solver reports an overlap as a negative distance, while depth is positive.
  return Penetration{mover.rotation * FromBullet(deep.normal), -deep.distance};
}

std::optional<float> Enter(const Volume& volume, Vec3 from, Vec3 to) {
  const btTransform pose = PoseOf(volume);
  if (volume.shape == Shape::Box) {
    // The general convex cast is centimetres off on something as large as a floor.
    const btVector3 half = ToBullet(volume.halfSize);
    btScalar share = 1;
    btVector3 normal;
    // Both ends move into the box's own space, where it is axis-aligned; the share of the way
    // stays the same. From x = -3 to 1 against a half size of 1, the segment enters at -1, a share
    // of 0.5.
    const bool hit = btRayAabb(pose.invXform(ToBullet(from)), pose.invXform(ToBullet(to)), -half, half, share, normal);
    // A share of 0 means that the segment starts inside, which does not count as entering.
    return hit && share > 0 ? std::optional(share) : std::nullopt;
  }
  btCollisionWorld::ClosestRayResultCallback ray(ToBullet(from), ToBullet(to));
  btCollisionObject object;
  WithShape(volume, [&](const btConvexShape& shape) {
    const btQuaternion upright = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, ToBullet(from)), btTransform(upright, ToBullet(to)), &object,
                                    &shape, pose, ray);
  });
  return ray.hasHit() && ray.m_closestHitFraction > 0 ? std::optional(ray.m_closestHitFraction) : std::nullopt;
}

}  // namespace engine
