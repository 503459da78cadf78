/*
 * Drives a guest through its visit as a series of stages: shelf, counter line, counter, exit.
 * Events such as a product in hand, a new place in line or a finished payment record the progress,
 * and Resume turns that progress into a destination. OnUpdate compares the position with the
 * destination, turns the guest once it has arrived, and ends the visit at the exit. Initialize
 * starts each visit over, since guests are pooled and carry state from the last one.
 */
#include "game/store/customers/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane::Brimwork::Workers {
namespace {

constexpr float kShortestWalk = 0.1f;
// Compared with squared distances: 0.1 here is about 0.32 units, and the 1 below is one unit.
constexpr float kArrivedSquared = 0.1f;
constexpr float kAtExitSquared = 1;
constexpr float kFacingToleranceDegrees = 5;
constexpr float kTurnRate = 5;

float Between(float least, float most) { return engine::Random::Instance().Range(least, most); }

}  // namespace

ENGINE_REGISTER(Customer);

void Customer::Describe(engine::Fields<Customer>& fields) {
  ENGINE_FIELDS(fields, _navMeshAgent, _humanoidAnimationManager, _inventoryManager);
}

void Customer::OnWake() {
  engine::SetCollisionLayer(GetObject(), kCustomerLayer);
  _inventoryManager->OnAddPickable.Add(*this, &Customer::OnAddPickable);
  _navMeshAgent->priority = engine::Random::Instance().Range(50, 70);
  // No two guests keep step.
  if (auto* animator = GetObject().GetInChildren<engine::Animator>()) {
    animator->SetFloat("locomotionSpeed", Between(0.8f, 1.2f));
  }
}

void Customer::Initialize(const Visit& newVisit, CustomerManager& customerManager) {
  visit = newVisit;
  _customerManager = customerManager;
  // Without a shelf the first stage counts as done. The Resume below would then reach GotoCounter,
  // which throws, so such a guest needs a class with a Resume of its own, as CouchCustomer has.
  _isFinishShelf = !visit.shelf;
  _isFinishWaitCounter = _isFinishCounter = false;
  _storeCounterWaitingPoint.reset();
  _inventoryManager->ChangeCapacity(1);
  _humanoidAnimationManager->PlayHandHold(false);
  UpdateParameters();

  Resume();
  // A guest from the pool is still inactive, and heeds only this second order.
  After(0.1f, [this] { Resume(); });
  // Drawn for each guest, so that guests who enter together do not all re-plan together.
  const float firstReplan = Between(10, 30);
  Every(firstReplan, Between(10, 30), [this] { Resume(); });
}

void Customer::UpdateParameters() {
  _navMeshAgent->speed = ConfigManager::MiscConfig().GetValue<float>("customer_initial_speed");
}

// Works out the stage from recorded progress alone, so timers and events may call it at any
// moment. The tests follow the order of the visit; the first unfinished stage wins.
void Customer::Resume() {
  if (!_isFinishShelf) {
    WalkToShelf();
  } else if (!_storeCounterWaitingPoint) {
    GotoCounter();
  } else if (!_isFinishWaitCounter) {
    SetDestination(*_storeCounterWaitingPoint);
  } else if (!_isFinishCounter) {
    SetDestination(_counter->GetServingPoint());
  } else {
    SetDestination(visit.storeExitPoint);
    SetLookAt(visit.storeExitPoint);
  }
}

void Customer::Pause() {
  _navMeshAgent->ClearPath();
  _humanoidAnimationManager->PlayMove(0);
  SetEnabled(false);
}

void Customer::WalkToShelf() {
  SetDestination(visit.shelfServingPoint);
  SetLookAt(visit.shelf->MeshRenderersCenter);
}

void Customer::SetDestination(engine::Vec3 destination) {
  // An inactive guest drops the order altogether, which is why Initialize repeats it a moment
  // later.
  if (!GetObject().IsActive() || engine::Distance(GetObject().Position(), destination) < kShortestWalk) return;
  _navMeshAgent->SetDestination(destination);
  _destination = destination;
  _humanoidAnimationManager->PlayMove(1);
}

void Customer::OnAddPickable() {
  // Only the first product of a visit moves the guest on; later additions change nothing.
  if (std::exchange(_isFinishShelf, true)) return;
  _humanoidAnimationManager->PlayHandHold(true);
  LeaveShelf();
}

void Customer::FindCounter() { _counter = InstanceManager::Instance()->GetMinCustomerCounter(); }

void Customer::GotoCounter() {
  if (!visit.shelf) throw engine::InvalidOperation("该顾客无商品，不能结账");
  FindCounter();
  // With no counter open the guest stays where it is, and looks again when it next re-plans.
  if (!_counter) return;
  // The counter must call ChangeNewPosInCounterLine before this returns. Without a waiting point,
  // the Resume below would come straight back here and join the line again.
  _counter->AddCustomerInLine(*this);
  Resume();
}

void Customer::ChangeNewPosInCounterLine(engine::Vec3 pos, engine::Vec3 lookAt) {
  _storeCounterWaitingPoint = pos;
  SetLookAt(lookAt);
  // Each guest of a moving line sets off at a moment of its own.
  After(Between(0, 0.2f), [this] { Resume(); });
}

void Customer::LeaveCounterLineAndGoToCounter() {
  _isFinishWaitCounter = true;
  Resume();
}

void Customer::OnFinishCounter() {
  // Set before the signal goes out, because CustomerAssignerManager's listener counts the guests
  // that have not paid.
  _isFinishCounter = true;
  OnFinishCheckout.Emit(*this);
  Resume();
}

void Customer::OnUpdate() {
  const engine::Vec3 position = GetObject().Position();
  _isInteractable = engine::SquaredDistance(position, _destination) <= kArrivedSquared;
  _humanoidAnimationManager->PlayMove(_isInteractable ? 0 : 1);
  if (!_isInteractable) return;

  TurnToLookAt();
  // Arrival alone does not end a visit, as the guest also arrives at the shelf and in the line.
  if (_isFinishCounter && engine::SquaredDistance(position, visit.storeExitPoint) < kAtExitSquared) {
    OnFinishAllDestroySelf();
  }
}

void Customer::TurnToLookAt() {
  if (!_lookAtPoint) return;
  engine::Object& body = GetObject();
  const engine::Vec3 direction = engine::Flat(*_lookAtPoint - body.Position());
  if (engine::SquaredLength(direction) <= 1e-5f) return;
  const engine::Quat wanted = engine::LookRotation(direction);
  if (engine::AngleBetween(body.Rotation(), wanted) > kFacingToleranceDegrees) {
    // Closes a share of the remaining angle: at 60 frames a second about 8 percent per frame, so
    // the turn slows towards its end and stops within the tolerance.
    body.SetRotation(engine::Slerp(body.Rotation(), wanted, engine::Time::Delta() * kTurnRate));
  }
}

void Customer::OnFinishAllDestroySelf() {
  CountForDailyTask(DailyTaskType::ServiceCustomer);
  _inventoryManager->ReleaseAll();
  OnFinishCheckout.Clear();
  OnDestroySelf.Emit(*this);
  OnDestroySelf.Clear();
  // Ends the repeating re-plan set up in Initialize, which would otherwise run on into the next
  // visit.
  CancelTimers();
}

}  // namespace Tolvane::Brimwork::Workers
