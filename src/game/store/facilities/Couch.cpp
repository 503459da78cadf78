/*
 * Runs the seats of a couch from the waiting line to the garbage left behind. OnUpdate calls the
 * next guest to a free seat and picks at most one sleeper to be woken, while zone signals report
 * arrivals, departures and wakers. Seat ties these together: its guest is set when called from the
 * line and cleared once it has finished and left the zone, and lookups by guest search the seats.
 * The lists that go by seat share one index, which Validate holds to Length entries.
 */
#include "game/store/facilities/Couch.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/CustomerDetectingZone.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/interface/sound/SoundManager.h"
#include "game/services/Haptics.h"
#include "game/services/analytics/QvAnalyticsManager.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CouchCustomerAdjustHelper.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Payment.h"
#include "game/store/facilities/VIPProgressBar.h"
#include "game/store/facilities/WaitingLine.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"
#include "game/util/Flourish.h"

namespace Tolvane {
namespace {

// Rouse calls this on every frame of a waking, so each of the two ids is checked before it is
// published. The first also marks the sleeper; the second, made by TutorialIdInStore, has its own
// check and can still go out when the first is long done.
void PointTutorialAt(CouchCustomer& sleeper) {
  if (!TutorialCommonTrigger::IsPublished(kCouchCanWakeUp)) {
    MarkForTutorial(sleeper.GetObject(), kCouchCanWakeUp);
    TutorialCommonTrigger::PublishAndSave(kCouchCanWakeUp);
  }
  const std::string here = TutorialIdInStore(kCouchCanWakeUp);
  if (!TutorialCommonTrigger::IsPublished(here)) TutorialCommonTrigger::PublishAndSave(here);
}

}  // namespace

ENGINE_REGISTER(Couch);

void Couch::Describe(engine::Fields<Couch>& fields) {
  fields.Inherit<Unlockable>();
  ENGINE_FIELDS(fields, AddVIPMaxNum, Length, customerManagers, CustomerDetectingZone, ServingPoints, CleanerPoints,
                DetectingZoneForPlayerOrEmplyees, WakeUpProgressBars, WaitingLine, MoneySpawner, GarbageSpawners,
                CleanSigns, AntiCleanSigns, CustomerServingSigns, IsGarbageSpawn, VIPWaiters, VIPWaiterUnlockEffects,
                SmokeTime, WakeUpTime, couchCustomerAdjustAssets, WakeUpSoundName, ShakeInterval);
}

void Couch::Validate() const {
  // Expands to one size check per list, joined by &&. With a Length of 3, a list of 2 or 4 entries
  // fails. The waiter lists are checked only when there are waiters.
  const auto oneEach = [&](const auto&... lists) { return ((std::ssize(lists) == Length) && ...); };
  if (!oneEach(ServingPoints, CleanerPoints, DetectingZoneForPlayerOrEmplyees, WakeUpProgressBars, GarbageSpawners,
               CleanSigns, AntiCleanSigns, CustomerServingSigns) ||
      (!VIPWaiters.empty() && !oneEach(VIPWaiters, VIPWaiterUnlockEffects))) {
    throw engine::ContentError("expected Length entries in every list that goes by seat");
  }
}

void Couch::OnWake() {
  // The seats must exist before the signals are connected, as the handlers index into them.
  seats.resize(Length);
  CustomerDetectingZone->OnCustomerEnter.Add(*this, &Couch::_OnCustomerEnter);
  CustomerDetectingZone->OnCustomerExit.Add(*this, &Couch::_OnCustomerExit);
  for (int seat = 0; seat < Length; ++seat) {
    // The zone's signal carries no seat, so the lambda keeps its own copy of the index.
    DetectingZoneForPlayerOrEmplyees[seat]->OnInteractableChanged.Add(
        *this, [this, seat](bool value) { OnPlayerOrEmployeeInteractableChanged(seat, value); });
    WakeUpProgressBars[seat]->GetObject().SetActive(false);
    WakeUpProgressBars[seat]->SetProgress(0, false);
    GarbageSpawners[seat]->CollectPoint = GetObject().TransformPoint(CleanerPoints[seat]);
  }
}

void Couch::OnStart() {
  Unlockable::OnStart();
  MoneySpawner->Init(ID);
  MoneySpawner->SpawnMoneyFromSaveData();
  RestoreWaiters();
  RestoreGarbage();
  for (const auto& sign : CustomerServingSigns) sign->SetActive(false);
}

void Couch::RestoreWaiters() {
  const auto& hires = PersistenceData::Instance().SceneData.VIPWaiterUnlockStateDic;
  const auto hired = hires.find(ID);
  for (int seat = 0; seat < std::ssize(VIPWaiters); ++seat) {
    VIPWaiters[seat]->SetActive(hired != hires.end() && std::ranges::count(hired->second, seat) > 0);
  }
}

void Couch::RestoreGarbage() {
  std::vector<bool>& dirty = PersistenceData::Instance().SceneData.IDtoGarbageStates[ID];
  // A couch without saved garbage starts with an empty list, which grows to Length clean seats
  // here; entries past Length are cut off.
  dirty.resize(Length);
  for (int seat = 0; seat < Length; ++seat) {
    if (dirty[seat]) GarbageSpawners[seat]->SpawnGarbage(false);
  }
}

void Couch::Unlock() {
  Unlockable::Unlock();
  CountForDailyTask(DailyTaskType::BuildVIP_Unit);
}

void Couch::EnableVIPWaiter(int index, bool playEffect) {
  VIPWaiters.at(index)->SetActive(true);
  std::vector<int>& hired = PersistenceData::Instance().SceneData.VIPWaiterUnlockStateDic[ID];
  // Saved indices stay unique even when a waiter is enabled twice.
  if (std::ranges::count(hired, index) == 0) hired.push_back(index);
  if (playEffect) PlayFlourish(VIPWaiterUnlockEffects[index]);
}

// The empty check comes first because at throws for any index on a couch without waiters, and
// HasWaker asks about the seats of such couches too.
bool Couch::IsVIPWaiterEnable(int index) const { return !VIPWaiters.empty() && VIPWaiters.at(index)->ActiveSelf(); }

void Couch::OnUpdate() {
  if (!WaitingLine->IsEmpty()) {
    if (const auto seat = FindFreeSeat()) SeatNextGuest(*seat);
  }

  // One seat is roused at a time, the lowest with both a sleeper and a waker. If seats 0 and 2
  // both qualify, seat 0 is roused and seat 2 is held at zero until seat 0 no longer qualifies.
  const std::optional<int> waking = FindSeatToWake();
  if (!waking) _waitNextShakeTime = ShakeInterval;
  for (int seat = 0; seat < Length; ++seat) {
    WakeUpProgressBars[seat]->GetObject().SetActive(HasSleeper(seat));
    if (seat == waking) {
      Rouse(seat);
    } else {
      seats[seat].wakingTime = 0;
      WakeUpProgressBars[seat]->SetProgress(0, false);
    }
    CleanSigns[seat]->SetActive(HasGarbage(seat));
    AntiCleanSigns[seat]->SetActive(!HasGarbage(seat));
  }
}

// Seats

bool Couch::Serves(const CustomerManager& kind) const {
  return std::ranges::any_of(customerManagers, [&](const auto& served) { return served == &kind; });
}

engine::Vec3 Couch::GetServingPoint(int index) const { return GetObject().TransformPoint(ServingPoints.at(index)); }
bool Couch::IsServingCustomer(int index) const { return seats.at(index).guest != nullptr; }
bool Couch::HasSleeper(int seat) const { return seats[seat].guest && seats[seat].guest->IsSleeping(); }
bool Couch::HasGarbage(int seat) const { return GarbageSpawners[seat]->HasProduct(); }
bool Couch::IsGarbageFull() const { return std::ranges::all_of(GarbageSpawners, &GarbageSpawner::HasProduct); }

int Couch::GetSpaceCount() const {
  return static_cast<int>(std::ranges::count_if(seats, [](const Seat& seat) { return seat.guest != nullptr; }));
}

int Couch::NeedInteractiveSpace() const {
  int count = 0;
  // A seat with both a sleeper and garbage counts once.
  for (int seat = 0; seat < Length; ++seat) count += HasSleeper(seat) || HasGarbage(seat);
  return count;
}

int Couch::GetCustomerServingIndex(const CouchCustomer& guest) const {
  const auto own = std::ranges::find_if(seats, [&](const Seat& seat) { return seat.guest == &guest; });
  return own == seats.end() ? -1 : static_cast<int>(own - seats.begin());
}

std::optional<int> Couch::FindFreeSeat() const {
  for (int seat = 0; seat < Length; ++seat) {
    if (!IsServingCustomer(seat) && !HasGarbage(seat)) return seat;
  }
  return std::nullopt;
}

// Coming and going

void Couch::AddCustomerInLine(CouchCustomer& guest) {
  WaitingLine->Enqueue(guest);
  UpdateCustomerPosAndLookAt(guest);
}

void Couch::UpdateCustomerPosAndLookAt(CouchCustomer& guest) const {
  const auto* ahead = WaitingLine->GetBeforeCustomer(guest);
  const engine::Vec3 lookAt = ahead ? WaitingLine->GetWaitingPoint(*ahead) : WaitingLine->GetLookAtPoint();
  guest.ChangeNewPosInCouchLine(WaitingLine->GetWaitingPoint(guest), lookAt);
}

// Expects a guest in the line, which OnUpdate checks. The seat is taken now, while the guest still
// has to walk over, so the next FindFreeSeat passes it by. Everyone left in the line is then given
// a waiting point again, as the line has become shorter.
void Couch::SeatNextGuest(int seat) {
  auto& guest = dynamic_cast<CouchCustomer&>(WaitingLine->Dequeue());
  seats[seat].guest = guest;
  guest.SetCouchServePoint(GetServingPoint(seat));
  guest.LeaveCouchLineAndGoToCouch(*this);
  for (const auto& waiting : WaitingLine->Customers) UpdateCustomerPosAndLookAt(dynamic_cast<CouchCustomer&>(*waiting));
}

void Couch::_OnCustomerEnter(Customer& customer) {
  const auto* guest = dynamic_cast<CouchCustomer*>(&customer);
  // Customers without a seat here, such as a guest who is still in the line, give -1 and are
  // ignored.
  const int seat = guest ? GetCustomerServingIndex(*guest) : -1;
  if (seat < 0) return;
  CustomerServingSigns[seat]->SetActive(true);
  OnCustomerEnter.Emit(seat);
}

// The seat stays taken here; _OnCustomerExit frees it once the guest has left the zone.
void Couch::_OnCustomerBeginLeaveCouch(const CouchCustomer& guest) const {
  if (const int seat = GetCustomerServingIndex(guest); seat >= 0) OnCustomerBeginLeave.Emit(seat);
}

void Couch::SpawnMoneyByCustomer(engine::Vec3 fromPos, int money) const {
  if (InstanceManager::Instance()->StopSpawnMoneyDuringLoadingScene) return;
  const Payment payment = CouchPayment(money, AreaManagerCashMultiplier);
  MoneySpawner->SpawnMoneyByCustomer(fromPos, payment.money, payment.models);
}

void Couch::_OnCustomerExit(Customer& customer) {
  const auto* guest = dynamic_cast<CouchCustomer*>(&customer);
  // Stepping out of the zone before IsFinishCouch holds gives -1 too, and the seat stays taken.
  const int seat = guest && guest->IsFinishCouch() ? GetCustomerServingIndex(*guest) : -1;
  // A couch that goes down with its scene loses its guests without their having walked off.
  if (seat < 0 || !ActiveAndEnabled()) return;
  seats[seat].guest = nullptr;
  if (IsGarbageSpawn) GarbageSpawners[seat]->SpawnGarbage(true);
  CustomerServingSigns[seat]->SetActive(false);
  OnCustomerExit.Emit(seat);
  CountForDailyTask(DailyTaskType::ServingVip);
}

// Waking

bool Couch::HasWaker(int seat) const { return seats[seat].isWakerStaying || IsVIPWaiterEnable(seat) || IsAutoWakeUp; }

bool Couch::CanCustomerWakeUp(const CouchCustomer& guest) const {
  const int seat = GetCustomerServingIndex(guest);
  return seat >= 0 && HasWaker(seat);
}

std::optional<int> Couch::FindSeatToWake() const {
  for (int seat = 0; seat < Length; ++seat) {
    if (HasSleeper(seat) && HasWaker(seat)) return seat;
  }
  return std::nullopt;
}

void Couch::OnPlayerOrEmployeeInteractableChanged(int seat, bool value) {
  // Only a change from absent to present restarts the time; a repeated true keeps what has been
  // gained.
  if (value && !seats[seat].isWakerStaying) seats[seat].wakingTime = 0;
  seats[seat].isWakerStaying = value;
}

void Couch::Rouse(int seat) {
  Seat& state = seats[seat];
  PointTutorialAt(*state.guest);

  const DetectingZone& zone = *DetectingZoneForPlayerOrEmplyees[seat];
  const bool playerIsThere = zone.InZoneInteractorType() == InteractorType::Player;
  // A player gains time only while standing still, unless a waiter or IsAutoWakeUp does the work.
  // Moving within the zone pauses the count without clearing it, whereas losing the waker makes
  // OnUpdate clear it.
  if ((playerIsThere && zone.Interactor()->IsNotMoving()) || IsVIPWaiterEnable(seat) || IsAutoWakeUp) {
    state.wakingTime += engine::Time::Delta();
  }
  // With a WakeUpTime of 2, half a second of waking gives a progress of 0.25.
  WakeUpProgressBars[seat]->SetProgress(state.wakingTime / WakeUpTime, playerIsThere);
  if (playerIsThere && state.isWakerStaying) ShakeScreen();
  if (state.wakingTime >= WakeUpTime) WakeGuest(seat);
}

void Couch::WakeGuest(int seat) {
  Seat& state = seats[seat];
  state.wakingTime = 0;
  // Whoever woke this guest has to step up anew before the seat's next sleeper is roused, unless a
  // waiter or IsAutoWakeUp stands in.
  state.isWakerStaying = false;
  if (Matches(DetectingZoneForPlayerOrEmplyees[seat]->InZoneInteractorType(), InteractorType::Player)) {
    QvAnalyticsManager::ReportStat(QvAnalyticsManager::StatType::player_serve, GetObject().Name(), 1);
    PublishAndSaveInStore(kCouchWakeUp);
  }
  state.guest->WakeUp();
  SoundManager::Instance()->Play2DRandomSound(WakeUpSoundName);
  _waitNextShakeTime = ShakeInterval;
  if (auto* marker = state.guest->GetObject().Get<IdentityTransform>()) marker->Destroy();
}

// Counts down first and buzzes on a later call. From 0.2 with frames of 0.06 the wait goes 0.14,
// 0.08, 0.02, -0.04, so the fifth call gives the haptic and starts the wait over.
void Couch::ShakeScreen() {
  if (_waitNextShakeTime > 0) {
    _waitNextShakeTime -= engine::Time::Delta();
  } else {
    LightHaptic();
    _waitNextShakeTime = ShakeInterval;
  }
}

}  // namespace Tolvane
