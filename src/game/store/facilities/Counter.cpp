/*
 * Serves the waiting line of a checkout one customer at a time. OnUpdate calls the next customer,
 * then either advances the serving timer or throws it away, depending on whether the customer is
 * in place and someone can serve. A full timer leads to FinishCheckout, which lets the customer
 * go, pays out and clears the state for the next one. The cashier's unlock is saved under the
 * counter's ID and restored on start.
 */
#include "game/store/facilities/Counter.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StaffTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/CustomerDetectingZone.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/interface/sound/SoundManager.h"
#include "game/services/Haptics.h"
#include "game/services/analytics/QvAnalyticsManager.h"
#include "game/store/customers/Customer.h"
#include "game/store/facilities/CounterAnimPlayer.h"
#include "game/store/facilities/ExtraCashInfoBar.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Payment.h"
#include "game/store/facilities/StandingPoint.h"
#include "game/store/facilities/WaitingLine.h"
#include "game/tutorial/TutorialIds.h"
#include "game/util/Flourish.h"
#include "game/util/NumberedId.h"

namespace Tolvane {
namespace {

Pickable* PurchaseOf(const Customer& customer) {
  const auto& held = customer.GetInventoryManager().GetPickables();
  return held.empty() ? nullptr : held.front().Get();
}

int SellValueOf(const Customer& customer) {
  int sum = 0;
  for (const auto& item : customer.GetInventoryManager().GetPickables()) sum += item->SellValue();
  return sum;
}

}  // namespace

ENGINE_REGISTER(Counter);

void Counter::Describe(engine::Fields<Counter>& fields) {
  fields.Inherit<Unlockable>();
  ENGINE_FIELDS(fields, UpgradePoint, UnlockCashierPoint, ServingPoint, WaitingLine, CustomerDetectingZone,
                DetectingZoneForPlayerOrEmplyee, defaultCustomerServingTime, servingProgress, CasheierModels,
                UnlockCashierEffect, UpgradeCashierEffect, UnlockCahierSoundName, counterAnimPlayer, MoneySpawner,
                extraCashInfoBar);
  fields.Operation<&Counter::OnCustomerInteractableChanged>("OnCustomerInteractableChanged");
}

void Counter::Validate() const { IndexInId(ID); }

void Counter::OnWake() {
  WaitingLine->SnapPointsToNavMesh();
  SnapToWalkMesh(GetObject(), ServingPoint);
}

void Counter::OnStart() {
  Unlockable::OnStart();
  MoneySpawner->Init(ID);
  MoneySpawner->SpawnMoneyFromSaveData();
  // ReadServingSpeed looks up the speed by this index, so it has to be set first.
  counterIndex = IndexInId(ID);
  ReadServingSpeed();
  if (PersistenceData::Instance().SceneData.CounterIDtoCashierUnlockStateDic[ID]) EnableCashier();
}

void Counter::Unlock() {
  Unlockable::Unlock();
  CountForDailyTask(DailyTaskType::BuildCashPoint);
}

// Gives the position of the detecting zone; no renderer bounds are involved.
engine::Vec3 Counter::GetMeshRenderersCenter() const { return DetectingZoneForPlayerOrEmplyee->GetObject().Position(); }

void Counter::EnableCashierByUnlock() {
  EnableCashier();
  PlayFlourish(UnlockCashierEffect);
}

// Serves both a fresh unlock and the restore in OnStart, where the saved flag is simply written
// again. The flourish is left to EnableCashierByUnlock, so a restored cashier appears without it.
void Counter::EnableCashier() {
  PersistenceData::Instance().SceneData.CounterIDtoCashierUnlockStateDic[ID] = true;
  DetectingZoneForPlayerOrEmplyeeAlwaysInteractable = true;
  ShowCashierOfLevel();
  SoundManager::Instance()->Play2DRandomSound(UnlockCahierSoundName);
}

void Counter::UpgradeCounterCheckSpeed() {
  // The level goes up first, since the speed and the model shown below are both chosen by Level().
  ++PersistenceData::Instance().SceneData.IDtoLevels[ID];
  ReadServingSpeed();
  SoundManager::Instance()->Play2DRandomSound(UpgradeSoundName);
  PlayFlourish(UpgradeCashierEffect);
  ShowCashierOfLevel();
}

void Counter::ShowCashierOfLevel() {
  // With three models and level 1, model 1 is shown and models 0 and 2 are hidden.
  for (int level = 0; level < std::ssize(CasheierModels); ++level) CasheierModels[level]->SetActive(level == Level());
}

void Counter::ReadServingSpeed() {
  customerServingSpeed = ConfigManager::UpgradeEmployeeDB().GetCashier(counterIndex, Level());
}

engine::Vec3 Counter::GetServingPoint() const { return GetObject().TransformPoint(ServingPoint); }
engine::Vec3 Counter::GetWaitingPoint(const Customer& customer) const { return WaitingLine->GetWaitingPoint(customer); }
bool Counter::IsEmpty() const { return WaitingLine->IsEmpty(); }
int Counter::GetWaitingCustomersCount() const { return WaitingLine->GetWaitingCustomersCount(); }

bool Counter::IsCourier() const {
  return DetectingZoneForPlayerOrEmplyee->InZoneInteractorType() == InteractorType::Courier;
}

void Counter::OnCustomerInteractableChanged(bool value) {
  // With the field empty, the next OnUpdate calls another customer if the line has one.
  if (!value) currentServingCustomer = nullptr;
}

void Counter::AddCustomerInLine(Customer& customer) {
  WaitingLine->Enqueue(customer);
  UpdateCustomerPosAndLookAt(customer);
}

void Counter::UpdateCustomerPosAndLookAt(Customer& customer) const {
  const engine::Object& body = customer.GetObject();
  // Fallback for the head of the line at a counter without cashier models: a point 10 units ahead
  // of the customer, which keeps its current direction.
  engine::Vec3 lookAt = body.Position() + body.Forward() * 10.0f;
  if (const Customer* ahead = WaitingLine->GetBeforeCustomer(customer)) {
    lookAt = GetWaitingPoint(*ahead);
  } else if (!CasheierModels.empty()) {
    lookAt = CasheierModels.front()->Position();
  }
  customer.ChangeNewPosInCounterLine(GetWaitingPoint(customer), lookAt);
}

void Counter::OnUpdate() {
  if (!currentServingCustomer && !IsEmpty()) CallNextCustomer();

  // A customer who has been called but is still walking up is not in the zone yet, so the timer is
  // held at zero meanwhile.
  const bool customerInPlace = currentServingCustomer && CustomerDetectingZone->Contains(*currentServingCustomer);
  if (customerInPlace && (IsCashierEnabled() || DetectingZoneForPlayerOrEmplyee->IsInteractable())) {
    Serve();
  } else {
    AbandonCheckout();
  }
  servingProgress->SetFill(_currentTimer / customerServingTime());
}

void Counter::CallNextCustomer() {
  currentServingCustomer = WaitingLine->Dequeue();
  currentServingCustomer->LeaveCounterLineAndGoToCounter();
  for (const auto& waiting : WaitingLine->Customers) UpdateCustomerPosAndLookAt(*waiting);
}

void Counter::Serve() {
  // The exchange returns the old value, so the animation starts once per checkout and not on each
  // frame. A customer with empty hands is still timed, just without an animation.
  if (!std::exchange(isCheckingOut, true)) {
    if (auto* purchase = PurchaseOf(*currentServingCustomer)) counterAnimPlayer->Play(*purchase, customerServingTime());
  }
  _currentTimer += engine::Time::Delta();
  if (_currentTimer >= customerServingTime()) FinishCheckout();
}

// Runs on every frame without service. Partial progress is not kept: 1.5 seconds of serving are
// lost if the server's place falls empty. The flag makes sure the animation is killed once and not
// on each idle frame.
void Counter::AbandonCheckout() {
  _currentTimer = 0;
  if (!std::exchange(isCheckingOut, false) || !currentServingCustomer) return;
  if (auto* purchase = PurchaseOf(*currentServingCustomer)) counterAnimPlayer->Kill(*purchase);
}

void Counter::FinishCheckout() {
  if (Matches(DetectingZoneForPlayerOrEmplyee->InZoneInteractorType(), InteractorType::Player)) {
    QvAnalyticsManager::ReportStat(QvAnalyticsManager::StatType::player_serve, GetObject().Name(), 1);
  }
  PublishAndSaveInStore("counter_serve_customer");
  // The field is emptied before OnFinishCounter runs, while the local reference keeps the customer
  // at hand for the payment. The price is summed after that call, so the purchases must still be
  // in the customer's inventory then.
  Customer& customer = *std::exchange(currentServingCustomer, nullptr);
  customer.OnFinishCounter();

  if (!InstanceManager::Instance()->StopSpawnMoneyDuringLoadingScene) {
    const Payment payment = CheckoutPayment(SellValueOf(customer), AreaManagerCashMultiplier,
                                            Brimwork::PlayerBonuses::LevelBonus(PlayerLevelRewardType::CheckIncome));
    MoneySpawner->SpawnMoneyByCustomer(customer.GetObject().Position(), payment.money, payment.models);
  }
  if (!IsCashierEnabled()) LightHaptic();
  // Clearing both lets OnUpdate show an empty bar in the same frame and the next customer start a
  // fresh animation.
  _currentTimer = 0;
  isCheckingOut = false;
}

}  // namespace Tolvane
