/*
 * Shows an arrow that leads a waiting player from a rack toward its footprints. Each late update
 * is in one of two states: idle, where Waits and IsNearestGuideTo decide whether to begin, or
 * guiding, where only being served or walking off ends it. Starting is stricter than going on, so
 * the arrow stays while he turns and walks. StandDown is the one way back to idle.
 */
#include "game/gameplay/zones/FootprintsGuide.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/actors/Standing.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane::Brimwork {
namespace {

using engine::Vec3;

// Facing the rack: within this many degrees of its middle.
constexpr float kFacing = 70;
// He has walked away once he is this much further off than the reach.
constexpr float kLetGo = 1;

}  // namespace

void FootprintsGuide::Describe(engine::Fields<FootprintsGuide>& fields) {
  ENGINE_FIELDS(fields, zone, footprints, arrow, reach, patience, radius, height);
}
ENGINE_REGISTER(FootprintsGuide);

float FootprintsGuide::DistanceFrom(const engine::Object& player) const {
  const engine::Collider* body = GetObject().Get<engine::Collider>();
  const std::optional<engine::Volume> box = body ? body->WorldVolume() : std::nullopt;
  if (!box) return engine::Distance(engine::Flat(player.Position()), engine::Flat(GetObject().Position()));
  // Turns the player's position into the box's own frame, so a rotated rack measures correctly.
  // With a half size of 2, a local x of 5 is 3 outside, and a point within the box gives 0. Height
  // is left out.
  const Vec3 local = glm::inverse(box->rotation) * (player.Position() - box->center);
  const Vec3 outside = glm::max(glm::abs(local) - box->halfSize, Vec3(0));
  return glm::length(Vec3(outside.x, 0, outside.z));
}

bool FootprintsGuide::IsServed(const engine::Object& player) const {
  const engine::Body* mover = player.Get<engine::Body>();
  const engine::Collider* hull = mover ? mover->Hull() : nullptr;
  const std::optional<engine::Volume> body = hull ? hull->WorldVolume() : std::nullopt;
  const std::optional<engine::Volume> served = zone->WorldVolume();
  // If either volume is missing he counts as not served.
  return body && served && engine::Overlap(*body, *served);
}

// Asked of every rack each frame, so the nearness that rules out nearly all of them comes first.
bool FootprintsGuide::Waits(const engine::Object& player) const {
  if (DistanceFrom(player) > reach) return false;
  const engine::Body* mover = player.Get<engine::Body>();
  const auto* hands = player.Get<InventoryManager>();
  if (!mover || !hands || hands->IsFull() || IsServed(player)) return false;
  if (!Standing::HasStood(player, patience)) return false;
  const Vec3 toRack = engine::Normalized(engine::Flat(GetObject().Position() - player.Position()));
  // Both vectors are flat and of unit length, so the dot product is the cosine of the angle
  // between them. A larger cosine means a smaller angle, hence the greater-than.
  return glm::dot(engine::Normalized(engine::Flat(player.Forward())), toRack) >
         std::cos(kFacing * engine::kDegreesToRadians);
}

// Where racks stand side by side, only the nearest of those that he waits at shows him its footprints.
bool FootprintsGuide::IsNearestGuideTo(const engine::Object& player) const {
  const float mine = DistanceFrom(player);
  for (const FootprintsGuide* other : engine::World::Instance().FindAll<FootprintsGuide>()) {
    // The cheap distance test comes before Waits. Racks at exactly the same distance don't rule
    // each other out.
    if (other != this && other->DistanceFrom(player) < mine && other->Waits(player)) return false;
  }
  return true;
}

void FootprintsGuide::OnLateUpdate() {
  const auto store = InstanceManager::Instance();
  const engine::Object* player = store ? store->Player.Get() : nullptr;
  if (!player || !zone || !footprints || !arrow) return StandDown();
  if (guiding) {
    // The extra margin stops flicker at the edge: with a reach of 2 guiding begins within 2 and
    // ends beyond 3.
    if (IsServed(*player) || DistanceFrom(*player) > reach + kLetGo) return StandDown();
    return Guide(*player);
  }
  if (Waits(*player) && IsNearestGuideTo(*player)) {
    // Drops what is left of an earlier walk before a new one starts.
    way.Forget();
    guiding = true;
    arrow->SetActive(true);
    Guide(*player);
  }
}

void FootprintsGuide::Guide(const engine::Object& player) {
  const Vec3 feet = player.Position() + Vec3(0, height, 0);
  const Vec3 ahead = way.From(player.Position(), footprints->Position()).point;
  // Takes the height of the feet, so that the arrow stays level.
  const Vec3 toward(ahead.x, feet.y, ahead.z);
  const float distance = engine::Distance(toward, feet);
  // On top of the target there is no direction to show and the division below would fail, so the
  // arrow keeps its last pose.
  if (distance < 1e-4f) return;
  // With radius 1 and a target 4 away the arrow sits a quarter of the way, at distance 1. A target
  // nearer than the radius gets the arrow itself.
  arrow->SetPosition(feet + (toward - feet) * engine::Clamp01(radius / distance));
  arrow->SetRotation(engine::LookRotation(toward - feet));
}

// Hides the arrow here too, as a disabled guide would not update to do it.
void FootprintsGuide::OnDisable() { StandDown(); }

void FootprintsGuide::StandDown() {
  if (!guiding) return;
  guiding = false;
  // The arrow can be missing, since OnLateUpdate also comes here when it is.
  if (arrow) arrow->SetActive(false);
}

}  // namespace Tolvane::Brimwork
