/*
 * Keeps customers in order of arrival and tells them where to stand. A customer's index in the
 * queue picks his waiting point; an index past the last point sends him to a random walkable spot
 * around it. Places are worked out anew at each request, so after a Dequeue those left get the
 * place one further forward.
 */
#include "game/store/facilities/WaitingLine.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "game/store/customers/Customer.h"
#include "game/store/facilities/StandingPoint.h"

namespace Tolvane {
namespace {

constexpr float kElbowRoom = 0.7f;
constexpr int kSpotsTried = 20;

}  // namespace

ENGINE_REGISTER(WaitingLine);

void WaitingLine::Describe(engine::Fields<WaitingLine>& fields) {
  ENGINE_FIELDS(fields, FirstOneLookAt, WaitingPoints, randomRange);
}

void WaitingLine::Validate() const {
  // PlaceInCrowd calls back() on this list, which needs at least one point.
  if (WaitingPoints.empty()) throw engine::ContentError("expected at least one of WaitingPoints");
}

void WaitingLine::Enqueue(Customer& customer) { Customers.push_back(customer); }

Customer& WaitingLine::Dequeue() {
  // On an empty queue, at() throws, so callers check IsEmpty first.
  Customer& head = *Customers.at(0);
  Customers.erase(Customers.begin());
  return head;
}

// Compares by identity. A customer who is not in the queue gets the queue's size, one past the
// last index.
std::size_t WaitingLine::PlaceOf(const Customer& customer) const {
  return std::ranges::find(Customers, &customer, &engine::Ref<Customer>::Get) - Customers.begin();
}

engine::Vec3 WaitingLine::GetWaitingPoint(const Customer& customer) const {
  const std::size_t place = PlaceOf(customer);
  return place < WaitingPoints.size() ? GetObject().TransformPoint(WaitingPoints[place]) : PlaceInCrowd(customer);
}

engine::Vec3 WaitingLine::PlaceInCrowd(const Customer& customer) const {
  const std::size_t place = PlaceOf(customer);
  const engine::Vec3 last = GetObject().TransformPoint(WaitingPoints.back());
  const engine::Vec3 standing = customer.GetObject().Position();
  // One who already stands well stays put, so repeated requests do not send him wandering.
  if (engine::Distance(standing, last) < randomRange && !IsTakenAhead(standing, place)) return standing;

  engine::Vec3 spot = standing;
  for (int attempt = 0; attempt < kSpotsTried; ++attempt) {
    const engine::Vec3 inCrowd = last + engine::Flat(engine::Random::Instance().InUnitSphere()) * randomRange;
    const auto walkable = engine::Navigation::Instance().NearestPoint(inCrowd, kStandingPointReach);
    // The spot is stored even when taken, so if all tries fail he gets the last walkable one, or
    // stays where he is if none was found.
    if (walkable && !IsTakenAhead(spot = *walkable, place)) break;
  }
  return spot;
}

// Looks only at those ahead, so of two rivals the one behind gives way. With three waiting points
// and place 4, it checks the three points and the destination of customer 3, who may still be
// walking there.
bool WaitingLine::IsTakenAhead(engine::Vec3 point, std::size_t place) const {
  for (std::size_t ahead = 0; ahead < place; ++ahead) {
    const engine::Vec3 taken = ahead < WaitingPoints.size() ? GetObject().TransformPoint(WaitingPoints[ahead])
                                                            : Customers[ahead]->Destination();
    if (engine::Distance(point, taken) < kElbowRoom) return true;
  }
  return false;
}

Customer* WaitingLine::GetBeforeCustomer(const Customer& customer) const {
  const std::size_t place = PlaceOf(customer);
  return place == 0 ? nullptr : Customers[place - 1].Get();
}

Customer* WaitingLine::GetLastCustomer() const { return IsEmpty() ? nullptr : Customers.back().Get(); }

engine::Vec3 WaitingLine::GetLookAtPoint() const { return GetObject().TransformPoint(FirstOneLookAt); }

void WaitingLine::SnapPointsToNavMesh() {
  for (engine::Vec3& point : WaitingPoints) SnapToWalkMesh(GetObject(), point);
}

}  // namespace Tolvane
