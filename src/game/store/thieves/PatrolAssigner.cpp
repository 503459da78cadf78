/*
 * Keeps the guard's round and his duty in step with the store. The hut hands its guard over
 * through AddtoAssginer, which draws the round if there is none yet and puts him on duty when he
 * is bought or the security boost is running. From then on the clock's callbacks and shop
 * purchases switch his duty, while unlock updates redraw the round. All of these work on the same
 * two lists, the registered guards and the patrol points, and a purchase outranks the boost
 * wherever both are asked.
 */
#include "game/store/thieves/PatrolAssigner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/persistence/RealTimer.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/ShopItem.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/thieves/Patrol.h"
#include "game/store/thieves/PatrolHouse.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

constexpr float kPadHeight = 0.1f;
constexpr float kScatter = 0.5f;
constexpr float kSnapRadius = 2;
constexpr float kFocusSeconds = 3;

bool StoreHasPatrolHouse() {
  const auto store = InstanceManager::Instance();
  return store && store->patrolHouse;
}

// Shifts the point sideways by less than about half a unit, since only x and z of the offset are
// used, then snaps it to the walk mesh. With no mesh within kSnapRadius the shifted point is
// returned as it is, so callers can't rely on it being walkable.
engine::Vec3 Scattered(engine::Vec3 point) {
  const engine::Vec3 offset = engine::Random::Instance().InUnitSphere() * kScatter;
  point.x += offset.x;
  point.z += offset.z;
  return engine::Navigation::Instance().NearestPoint(point, kSnapRadius).value_or(point);
}

}  // namespace

void PatrolAssigner::Describe(engine::Fields<PatrolAssigner>& fields) { ENGINE_FIELDS(fields, defaultPatrolPointList); }

ENGINE_REGISTER(PatrolAssigner);

// Each step goes to the closest point not yet visited, so the round is short but not always the
// shortest. Points at x = 0, 5 and 2 come out as 0, 2, 5. Each step scans all the points left, so
// the work grows with the square of their number.
std::vector<engine::Vec3> PatrolAssigner::FindGreedyPath(const std::vector<engine::Vec3>& points) {
  if (points.empty()) {
    Debug::LogError("No points to solve TSP.");
    return {};
  }
  std::vector<engine::Vec3> left(points.begin() + 1, points.end());
  std::vector<engine::Vec3> path{points.front()};
  while (!left.empty()) {
    const auto nearest = std::ranges::min_element(
        left, {}, [from = path.back()](engine::Vec3 point) { return engine::SquaredDistance(from, point); });
    // The point is copied into the path before the erase, which invalidates the iterator.
    path.push_back(*nearest);
    left.erase(nearest);
  }
  return path;
}

void PatrolAssigner::OnStart() {
  // Tested once, at start: without a hut by then, neither unlocks nor purchases are listened to.
  if (!StoreHasPatrolHouse()) return;
  InstanceManager& store = *InstanceManager::Instance();
  store.unlockManager->OnUnlockUpdateAfter.Add(*this, &PatrolAssigner::ReGeneratePoints);
  store.OnPurchaseSuccessWithShopItem.Add(*this, &PatrolAssigner::CameraFoucsAndPlayEffect);
}

// Pairs with OnDisable, so the boost switches duty only while this component is enabled.
void PatrolAssigner::OnEnable() {
  const auto clock = Misc::RealTimer::Instance();
  if (!clock) return;
  clock->RegisterSecurityActivate(*this, [this] { OnSecurityActivate(); });
  clock->RegisterSecurityUpTimeUp(*this, [this] { OnSecurityDeactivate(); });
}

void PatrolAssigner::OnDisable() {
  const auto clock = Misc::RealTimer::Instance();
  if (!clock) return;
  clock->UnRegisterAllSecurityActivate();
  clock->UnRegisterAllSecurityUpTimeUp();
}

// May be called again for the same guard: he keeps his place in the list, and with it the number
// in his name. The first guard is "Patrol 0".
void PatrolAssigner::AddtoAssginer(Patrol& patrol) {
  if (patrolPointList.empty()) GeneratePoints();
  patrol.Initialize(*this);
  auto registered = std::find(_activePatrols.begin(), _activePatrols.end(), &patrol);
  // The iterator is taken anew from emplace because growing the vector would leave the old one
  // dangling, and the index below is computed from it.
  if (registered == _activePatrols.end()) registered = _activePatrols.emplace(registered, &patrol);
  const auto index = registered - _activePatrols.begin();
  patrol.GetObject().SetName("Patrol " + std::to_string(index));
  // Covers a guard who arrives after the purchase or in the middle of a boost, when the event that
  // would have started his duty has already passed.
  if (PatrolHouse::IsCurrentStorePatrolHasPurchase() || Misc::RealTimer::IsSecurityBufferOn()) SetPatrolActive();
}

// Harmless for a guard who was never added: the erases find nothing and his object is just
// switched off. The hut relies on this, as it may call here on one unlock update after another.
void PatrolAssigner::RemoveFromAssginer(Patrol& patrol) {
  std::erase(_activePatrols, &patrol);
  std::erase(_deactivePatrols, &patrol);
  patrol.GetObject().SetActive(false);
}

// Couches come first, then shelves, then the default points. The order matters because the round
// starts at the first point gathered.
void PatrolAssigner::GeneratePoints() {
  tempPoints1.clear();
  if (const auto store = InstanceManager::Instance()) {
    for (const auto& couch : store->activeCouches) tempPoints1.push_back(couch->GetUnlockerPos(kPadHeight));
    for (const auto& shelf : store->activeShelves) tempPoints1.push_back(shelf->GetUnlockerPos(kPadHeight));
  }
  tempPoints1.insert(tempPoints1.end(), defaultPatrolPointList.begin(), defaultPatrolPointList.end());
  for (engine::Vec3& point : tempPoints1) point = Scattered(point);
  // Up to two points can be walked in only one order from the first, so sorting starts at three.
  // This also keeps an empty list away from FindGreedyPath, which would log an error.
  patrolPointList = tempPoints1.size() >= 3 ? FindGreedyPath(tempPoints1) : tempPoints1;
}

void PatrolAssigner::ReGeneratePoints() {
  if (!_activePatrols.empty()) GeneratePoints();
}

void PatrolAssigner::SetPatrolActive() {
  for (const auto& patrol : _activePatrols) patrol->SetPatrolActive();
  // The hut is told as well, so that it hides its standing marker at once and not at its next
  // check.
  if (const auto store = InstanceManager::Instance(); store && store->patrolHouse)
    store->patrolHouse->SetPatrolActive();
}

void PatrolAssigner::SetPatrolDeactive() {
  if (PatrolHouse::IsCurrentStorePatrolHasPurchase()) return;
  for (const auto& patrol : _activePatrols) patrol->SetPatrolDeactive();
}

// The first registered guard speaks for all of them.
bool PatrolAssigner::IsActive() const {
  return !_activePatrols.empty() && _activePatrols.front() &&
         _activePatrols.front()->CurrentState() != Patrol::State::Deactive;
}

bool PatrolAssigner::IsPatrolAtStandingPoint() const {
  const auto store = InstanceManager::Instance();
  if (_activePatrols.empty() || !_activePatrols.front() || !store || !store->patrolHouse) return false;
  return _activePatrols.front()->IsAtPos(store->patrolHouse->StandPoint());
}

void PatrolAssigner::CameraFoucsAndPlayEffect(const ShopItem& shopItem) {
  const bool hiresGuard = std::ranges::any_of(shopItem.originalContents, [](const ShopItemContent& content) {
    return content.type == ShopItemContentType::patrol;
  });
  // The save data must already hold the purchase when this event arrives; otherwise neither the
  // camera nor the duty below is started.
  if (!hiresGuard || !PatrolHouse::IsCurrentStorePatrolHasPurchase()) return;
  const InstanceManager& store = *InstanceManager::Instance();
  Patrol* guard = store.patrolHouse ? store.patrolHouse->Guard() : nullptr;
  // Bought before his hut stands, the guard is not in the store yet: there is nobody to show.
  if (guard && guard->GetObject().IsActive()) {
    store.unlockManager->CameraAnim(&guard->GetObject(), kFocusSeconds);
    if (Misc::PerformanceManager::IsMiddleOrHigh() && guard->purchaseEffect) {
      guard->purchaseEffect->GetObject().SetActive(true);
      guard->purchaseEffect->Play();
    }
  }
  // Runs even when there was nobody to show, and then reaches whichever guards are registered.
  SetPatrolActive();
}

int PatrolAssigner::HireMethod() const {
  // Follows on from the values of LastAdBuffPayType. A boost taken with gems gives 2 while it runs
  // and 0 once it has ended, although lastAdBuffPayType still says Gem.
  constexpr int kBought = 3;
  if (PatrolHouse::IsCurrentStorePatrolHasPurchase()) return kBought;
  return static_cast<int>(Misc::RealTimer::IsSecurityBufferOn() ? lastAdBuffPayType : LastAdBuffPayType::None);
}

}  // namespace Tolvane
