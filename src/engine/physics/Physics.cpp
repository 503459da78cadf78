/*
 * Keeps a tree of the colliders that take part, and answers rays, searches for solids and trigger
 * overlaps from it. Changes are mostly just flagged; Refresh then brings the tree, the stored
 * volumes and the scenery up to date before they are read. Place alone adds, moves and removes
 * leaves. Step finds the overlaps and hands them to the contacts, which call the handlers.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/LibraryTime.h"

namespace engine {

Physics::Physics() { World::Instance().On(Phase::Physics).Add(*this, &Physics::Step); }

void Physics::Add(Collider& collider) {
  // Ids only rise, so sorting by id gives the order in which colliders were added.
  collider.id = ++lastId;
  colliders.push_back(&collider);
  Unsettle(collider);
}

// Scenery mostly stands where it was put, so its objects are watched rather than all colliders looked over whenever
// the walk mesh is asked for.
void Physics::Unsettle(Collider& collider) {
  // Set for any collider, since the change may be the very one that stopped it being scenery.
  sceneryUnsettled = true;
  if (collider.IsScenery()) collider.GetObject().WatchMoves();
}

void Physics::Withdraw(Collider& collider) {
  // The leaf goes before the contacts end, so that code run by the exit notices no longer finds
  // the collider in the tree.
  Place(collider, std::nullopt);
  collider.reshaped = true;
  contacts.End(collider);
}

void Physics::Remove(Collider& collider) {
  // Off the list first: an exit handler may cast a ray, and that refresh must not come across it.
  std::erase(colliders, &collider);
  Withdraw(collider);
}

void Physics::Refresh() {
  sceneryUnsettled = false;
  movesSeen = Object::WatchedMoves();
  for (Collider* collider : colliders) {
    const Object& object = collider->GetObject();
    // Not ActiveAndEnabled(): while a scene wakes, nothing in it has been enabled yet.
    if (!collider->Enabled() || !object.IsActive()) {
      if (collider->leaf) Place(*collider, std::nullopt);
      collider->reshaped = true;
    } else if (collider->reshaped || collider->poseVersion != object.PoseVersion()) {
      collider->reshaped = false;
      collider->poseVersion = object.PoseVersion();
      Place(*collider, collider->WorldVolume());
    }
  }
}

void Physics::Place(Collider& collider, const std::optional<Volume>& volume) {
  // Its old contacts no longer count as unmoved, so the next step tests them afresh, or lets them
  // end if it has left the tree.
  collider.movedSinceStep = true;
  if (!volume) {
    if (collider.leaf) tree.Remove(std::exchange(collider.leaf, nullptr));
  } else if (collider.leaf) {
    tree.Move(collider.leaf, *volume);
  } else {
    collider.leaf = tree.Add(collider, *volume);
  }
  if (volume) collider.volume = *volume;

  if (volume && collider.IsScenery()) {
    // Placing scenery again exactly where it stood leaves the revision alone.
    if (std::exchange(scenery[collider.id], *volume) != *volume) ++sceneryRevision;
  } else if (scenery.erase(collider.id) > 0) {
    // Reached when it leaves the tree, but also when it stays there and becomes, say, a trigger.
    ++sceneryRevision;
  }
}

void Physics::Step() {
  Refresh();
  std::vector<Contacts::Pair> overlapping = contacts.Unmoved();
  {
    const LibraryTime::Scope timed;
    for (Collider* collider : colliders) {
      if (collider->leaf && collider->movedSinceStep) FindOverlaps(*collider, overlapping);
    }
  }
  // Cleared after the whole search, which reads the flags of both sides, and before the handlers
  // run, so that what they move counts for the next step.
  for (Collider* collider : colliders) collider->movedSinceStep = false;
  contacts.Update(std::move(overlapping));
}

void Physics::FindOverlaps(Collider& collider, std::vector<Contacts::Pair>& overlapping) {
  const LayerMask meets = collider.layer.Meets();
  for (Collider* other : tree.Near(collider.volume.center, collider.volume.Reach())) {
    // Two solids make no contact; at least one side must be a trigger.
    if (!(meets & other->layer.Mask()) || !(collider.isTrigger || other->isTrigger)) continue;
    // When both moved, each finds the other and only the lower id reports: of 3 and 7, 3 does. If
    // only 7 moved, 7 reports.
    const bool foundFromOtherSide = other->movedSinceStep && other->id < collider.id;
    if (foundFromOtherSide || &other->GetObject() == &collider.GetObject()) continue;
    if (Overlap(collider.volume, other->volume)) overlapping.emplace_back(collider, *other);
  }
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  const Vec3 ray = Normalized(direction) * distance;
  if (ray == Vec3{0}) return {};
  Refresh();
  const LibraryTime::Scope timed;
  std::vector<RayHit> hits;
  for (Collider* collider : tree.Along(origin, origin + ray)) {
    if (!(layers & collider->layer.Mask())) continue;
    if (const auto share = Enter(collider->volume, origin, origin + ray)) {
      // The share is a fraction of the ray: 0.25 of a distance of 8 is a hit at 2.
      hits.push_back({collider, origin + ray * *share, distance * *share});
    }
  }
  // Equal distances fall back on the id, which keeps the order repeatable.
  std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->id); });
  return hits;
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(origin, direction, distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Volume> Physics::SolidsAround(const Collider& mover, float range) {
  Refresh();
  std::vector<Collider*> near = tree.Near(mover.volume.center, mover.volume.Reach() + range);
  // The order in which the tree yields them is not relied on; sorting gives the callers the same
  // sequence for the same solids.
  std::ranges::sort(near, {}, &Collider::id);
  const LayerMask meets = mover.layer.Meets();
  std::vector<Volume> solids;
  for (const Collider* other : near) {
    // Without this a body would collide with its own colliders and those of the objects under it.
    const bool isOwn = &other->GetObject() == &mover.GetObject() || other->GetObject().IsUnder(mover.GetObject());
    if (!other->isTrigger && (meets & other->layer.Mask()) && !isOwn) solids.push_back(other->volume);
  }
  return solids;
}

int Physics::SceneryRevision() {
  // Colliders that change set the flag and watched objects that move raise the count, so the sweep
  // over all colliders is skipped when neither happened.
  if (sceneryUnsettled || movesSeen != Object::WatchedMoves()) Refresh();
  return sceneryRevision;
}

}  // namespace engine
