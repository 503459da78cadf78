/*
 * Runs a thief from his arrival to his exit as a state machine stepped once per frame. He plans a
 * theft, waits at a shelf as a customer until the pile holds money, walks over and steals in his
 * thief's model, then leaves disguised again. Only a touch during the stealing catches him; from
 * then on timers take over from the state machine, until DestroySelf hands him back to his
 * assigner. The pile, shelf and places chosen by PlanTheft hold for the whole visit.
 */
#include "game/store/thieves/Thief.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Rect.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/interface/hud/ThiefIndicator.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/staff/Facing.h"
#include "game/store/thieves/TheftPlan.h"
#include "game/store/thieves/TheftReport.h"
#include "game/store/thieves/ThiefAssigner.h"
#include "game/util/Flourish.h"

namespace Tolvane {
namespace {

constexpr int kPriority = 80;
constexpr float kArriveDistance = 0.5f;
constexpr int kMoneyIcons = 5;

// From the touch.
constexpr float kFallsAfter = 1;
// By now he has fallen; the loot is counted and handed back at this point, well before he
// vanishes.
constexpr float kGivesUpAfter = 2;
constexpr float kFightEndsAfter = 3;
constexpr float kVanishesAfter = 5;

// A setting that is missing or not positive means no reward, and then no icon flies either.
void GrantReward(const std::string& setting, const std::string& walletItem) {
  const int amount = GlobalSetting(setting, 0);
  if (amount <= 0) return;
  PersistenceData::Instance().AddGlobalPlayerItem(walletItem, amount, "ThiefGetCaught");
  const engine::Vec2 start = ui::ScreenPoint(UIManager::Instance()->thiefIndicator->icon->GetObject());
  engine::EventBus::Publish(TinyAttractionPayload({start, 0}, walletItem, amount));
}

}  // namespace

void Thief::Describe(engine::Fields<Thief>& fields) {
  ENGINE_FIELDS(fields, inventoryManager, navMeshAgent, StealInterval, CustomerModels, thiefModel, particle,
                FirstShowThiefCameraTime, PlayerCatchThiefCameraTime, soundName);
}

ENGINE_REGISTER(Thief);

void Thief::Initialize(Brimwork::Workers::ThiefAssigner& thiefAssigner, engine::Vec3 exitPos) {
  ThiefAssigner = thiefAssigner;
  ExitPos = exitPos;
  MoneyZone = nullptr;
  NearbyShelf = nullptr;
  state = ThiefState::Idle;
  ChangeModelToCustomer();
  // Changing the model has just started the particle effect; stopping and clearing it lets him
  // enter without giving himself away.
  particle->Stop();
  particle->Clear();
}

void Thief::OnStart() {
  StealDuration = GlobalSetting("ThiefStealingDuration", StealDuration);
  navMeshAgent->priority = kPriority;
  inventoryManager->newInventoryFeedingZoneSpawnInterval = StealInterval;
}

void Thief::OnUpdate() {
  UpdateTask();
  // Counted after the task, so the frame in which the stealing begins already adds its own time.
  if (state == ThiefState::Stealing) StealTimer += engine::Time::Delta();
}

void Thief::UpdateTask() {
  switch (state) {
    case ThiefState::Idle:
      // PlanTheft leaves the state at Idle when there is no pile or no shelf, so it is tried again
      // each frame until both exist.
      return PlanTheft();
    case ThiefState::GoingToNearbyShelf:
      if (IsAt(NearbyShelfWaitingPos)) StandStill(ThiefState::WaitingAtShelf);
      return;
    case ThiefState::WaitingAtShelf:
      return WaitAtShelf();
    case ThiefState::GoingToSteal:
      return ApproachPile();
    case ThiefState::Stealing:
      TurnToward(GetObject(), MoneyZone->GetObject().Position());
      if (StealTimer >= StealDuration) EndSteal();
      return;
    case ThiefState::Leaving:
      if (IsAt(ExitPos)) DestroySelf();
      return;
    case ThiefState::GetCaught:
      return;
  }
}

// The pile may still be empty when chosen; WaitAtShelf is what holds him back until money lies on
// it.
void Thief::PlanTheft() {
  MoneyZone = FindMoneyZone();
  if (!MoneyZone) return;
  const engine::Vec3 pile = MoneyZone->GetObject().Position();
  NearbyShelf = FindNearbyShelf(pile);
  if (!NearbyShelf) return;
  NearbyShelfWaitingPos = GetNearbyShelfWaitingPos(*NearbyShelf);
  MoneyZoneStealPos = GetMoneyZoneStealPos(pile, ThiefAssigner->PreferedStealPositions());
  WalkTo(NearbyShelfWaitingPos, ThiefState::GoingToNearbyShelf);
}

void Thief::WaitAtShelf() {
  if (MoneyZone->GetTotalValue() > 0) return WalkTo(MoneyZoneStealPos, ThiefState::GoingToSteal);
  // Stopping short leaves the place itself to the guest who was sent there.
  navMeshAgent->ClearPath();
  TurnToward(GetObject(), NearbyShelf->GetPosition());
}

// Someone may collect the money while he is on his way. The pile is tested before the arrival, so
// he turns back to the shelf and doesn't start on an empty one.
void Thief::ApproachPile() {
  if (MoneyZone->GetTotalValue() <= 0) return WalkTo(NearbyShelfWaitingPos, ThiefState::GoingToNearbyShelf);
  if (IsAt(MoneyZoneStealPos)) BeginSteal();
}

void Thief::BeginSteal() {
  // The exchange sets the flag and returns its old value, so the camera shows only the first theft
  // on this account.
  if (!std::exchange(Account().FirstShowThief, true)) {
    InstanceManager::Instance()->unlockManager->CameraAnim(&GetObject(), FirstShowThiefCameraTime);
  }
  StealTimer = 0;
  // The model comes first because it also replaces the animator; Fall and Move below must reach
  // the one that is now visible.
  ChangeModelToThief();
  animator->SetBool("Fall", false);
  StandStill(ThiefState::Stealing);
}

void Thief::EndSteal() {
  // Swapped before he walks, so that Move is set on the customer's animator and not on the hidden
  // thief's.
  ChangeModelToCustomer();
  WalkTo(ExitPos, ThiefState::Leaving);
  // Reported as he sets off and not at the exit: once he is Leaving, no touch can catch him any
  // more.
  ReportTheft(TheftOutcome::GotAway);
}

void Thief::DestroySelf() {
  inventoryManager->ReleaseAll();
  ThiefAssigner->DestroySelf(*this);
}

// The first catch changes the state, so a second touch by the player or the guard is ignored and a
// theft is reported once.
void Thief::OnTriggerEnter(engine::Collider& other) {
  // A zone that waits for the player gives the same kind as the player does.
  if (state != ThiefState::Stealing || other.IsTrigger()) return;
  const IInteractor* actor = other.GetObject().Get<IInteractor>();
  if (!actor) return;
  if (actor->CanInteractorType() == InteractorType::Player) GetCaughtByPlayer();
  if (actor->CanInteractorType() == InteractorType::Patrol) GetCaughtByPatrol();
}

// Takes the joystick away for the fight and notes in isHoldingPlayer that this thief did so, which
// lets ResetJoystick give it back exactly once.
void Thief::GetCaughtByPlayer() {
  isHoldingPlayer = true;
  UIJoystick::Flags().EnableForFightingThief = false;
  After(kFightEndsAfter, [this] { ResetJoystick(); });
  GetCaught();

  const InstanceManager& store = *InstanceManager::Instance();
  store.unlockManager->CameraAnim(&GetObject(), PlayerCatchThiefCameraTime);
  if (auto* player = store.Player->GetInChildren<engine::Animator>()) player->SetTrigger("Fight");
  ReportTheft(TheftOutcome::CaughtByPlayer);
}

void Thief::GetCaughtByPatrol() {
  GetCaught();
  ReportTheft(TheftOutcome::CaughtByPatrol);
}

// All the delays count from the touch, not from each other: he falls after 1 second, gives up the
// loot after 2 and vanishes after 5. In a fight with the player the joystick returns after 3,
// while he is still there to run that timer.
void Thief::GetCaught() {
  state = ThiefState::GetCaught;
  CountForDailyTask(DailyTaskType::CatchThief);
  After(kFallsAfter, [this] { GetCaught2(); });
  After(kGivesUpAfter, [this] { GetCaught3(); });
  After(kVanishesAfter, [this] { DestroySelf(); });
}

void Thief::GetCaught2() {
  animator->SetBool("Fall", true);
  PlayFlourish(particle);
  MoneyZone->RemoveInventory(*inventoryManager);
  SoundManager::Instance()->Play3DRandomSound(soundName, GetObject());
}

void Thief::GetCaught3() {
  // The rewards don't depend on the loot: a thief caught before he took anything returns no money
  // but still pays both.
  PersistenceData::Instance().SaveTogether([this] {
    ReturnBackStolenMoney();
    GrantReward("GetCaughtRewardGem", PersistenceData::DIAMOND);
    GrantReward("GetCaughtRewardToken", PersistenceData::SKILLCOIN);
  });
}

void Thief::ResetJoystick() {
  if (std::exchange(isHoldingPlayer, false)) UIJoystick::Flags().EnableForFightingThief = true;
}

void Thief::ReturnBackStolenMoney() {
  // Read before ReleaseAll empties the inventory, as the sum is all that is paid back.
  const int loot = inventoryManager->GetTotalValue();
  if (loot <= 0) return;
  PersistenceData::Instance().AddMoneyWithoutReport(loot, false);
  inventoryManager->ReleaseAll();
  FlyToCounter(TinyAttractionType::Money, engine::Camera::Main()->WorldToScreen(GetObject().Position()), kMoneyIcons);
}

void Thief::WalkTo(engine::Vec3 point, ThiefState newState) {
  state = newState;
  navMeshAgent->SetDestination(point);
  animator->SetFloat("Move", 1);
}

void Thief::StandStill(ThiefState newState) {
  state = newState;
  animator->SetFloat("Move", 0);
}

// Allows half a unit beyond the agent's own stopping distance, since the agent may halt short of
// the point. With a stopping distance of 1, anything closer than 1.5 counts as arrived.
bool Thief::IsAt(engine::Vec3 point) const {
  return engine::Distance(GetObject().Position(), point) < navMeshAgent->stoppingDistance + kArriveDistance;
}

// Drawn afresh each time, so he may leave as a different customer from the one who came in.
void Thief::ChangeModelToCustomer() { ChangeModel(*engine::Random::Instance().Pick(CustomerModels)); }

void Thief::ChangeModelToThief() { ChangeModel(*thiefModel); }

// Expects one of CustomerModels or thiefModel, and leaves just that one visible. The animator has
// to follow the model, or later calls would drive a hidden one. Each change also plays the
// particle effect, which covers the swap.
void Thief::ChangeModel(engine::Object& model) {
  for (const auto& disguise : CustomerModels) disguise->SetActive(disguise == &model);
  thiefModel->SetActive(thiefModel == &model);
  animator = model.GetInChildren<engine::Animator>();
  PlayFlourish(particle);
}

}  // namespace Tolvane
