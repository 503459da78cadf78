/*
 * Picks the pile a thief will go for, the shelf he pretends to visit and the exact places where he
 * stands. The thief asks for the pile first, since the shelf and the stealing place are both
 * chosen by their distance from it. The functions keep no state, but the store's InstanceManager
 * must exist.
 */
#include "game/store/thieves/TheftPlan.h"

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/facilities/StandingPoint.h"

namespace Tolvane {
namespace {

constexpr float kPreferredPointRange = 3;
constexpr float kBesidePile = 1.2f;

// Flattened so that the step stays level however the camera is tilted. Without a camera it is
// zero, and the thief heads for the pile itself.
engine::Vec3 ScreenLeft() {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? engine::Normalized(engine::Flat(-camera->GetObject().Right())) : engine::Vec3(0);
}

}  // namespace

// Gathers all zones and those with money side by side. With piles worth 0, 40 and 10, the pick is
// between the last two; with all at 0, any of the three may come up.
InventoryFeedingZone* FindMoneyZone() {
  std::vector<InventoryFeedingZone*> zones;
  std::vector<InventoryFeedingZone*> hasMoneyZones;
  const auto consider = [&](const engine::Component& owner) {
    auto* zone = owner.GetObject().GetInChildren<InventoryFeedingZone>();
    if (!zone) return;
    zones.push_back(zone);
    if (zone->GetTotalValue() > 0) hasMoneyZones.push_back(zone);
  };
  const InstanceManager& store = *InstanceManager::Instance();
  for (const Counter* counter : store.activeCounters) consider(*counter);
  for (const Couch* couch : store.activeCouches) consider(*couch->MoneySpawner);
  return zones.empty() ? nullptr : engine::Random::Instance().Pick(hasMoneyZones.empty() ? zones : hasMoneyZones);
}

Shelf* FindNearbyShelf(engine::Vec3 pile) {
  const auto& shelves = InstanceManager::Instance()->activeShelves;
  const auto nearest = std::ranges::min_element(
      shelves, {}, [&](const Shelf* shelf) { return engine::SquaredDistance(shelf->GetPosition(), pile); });
  return nearest == shelves.end() ? nullptr : nearest->Get();
}

engine::Vec3 GetNearbyShelfWaitingPos(const Shelf& shelf) {
  // A random serving point keeps thieves from always waiting at the same spot.
  return WalkableNear(shelf.GetServingPoint(engine::Random::Instance().Range(0, shelf.GetServingPointCount())), 2);
}

engine::Vec3 GetMoneyZoneStealPos(engine::Vec3 pile, std::span<const engine::Vec3> preferred) {
  const auto distance = [&](engine::Vec3 point) { return engine::Distance(point, pile); };
  const auto nearest = std::ranges::min_element(preferred, {}, distance);
  // The end test must come first, as the list of preferred points may be empty. A point 2.9 from
  // the pile is used, one at exactly 3 is not.
  const bool usable = nearest != preferred.end() && distance(*nearest) < kPreferredPointRange;
  return WalkableNear(usable ? *nearest : pile + ScreenLeft() * kBesidePile, 1);
}

}  // namespace Tolvane
