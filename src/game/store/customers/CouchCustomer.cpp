/*
 * Leads a guest from the shelf through the couch line to a seat, perhaps into sleep, and then out
 * of the store. Resume reads the progress flags and picks the next destination, so a step sets its
 * flag or waiting point first and calls Resume afterwards. OnUpdate notices the arrival at the
 * seat, and from there timers carry the visit on, except that a sleeping guest waits for WakeUp.
 * Payment happens as the guest gets up.
 */
#include "game/store/customers/CouchCustomer.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/Haptics.h"
#include "game/services/ServerTimeLoader.h"
#include "game/store/customers/CouchCustomerAdjustHelper.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Payment.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"
#include "game/tutorial/TutorialSave.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Workers {
namespace {

// A squared distance, so about 0.32 units in a straight line; the path limit below is a plain
// length.
constexpr float kAtSeatSquared = 0.1f;
constexpr float kAtSeatPathLeft = 0.1f;
constexpr float kTutorialLookSeconds = 3;

// Shared by all guests through engine::State, so the camera move is not repeated for each of them.
struct SleepTutorial {
  bool hasShowTutorialSleepCameraAnim = false;
};

int PriceOf(const CustomerManager& kind) {
  const PersistenceData& save = PersistenceData::Instance();
  // The price is looked up by the customer manager's name, so renaming that object also changes
  // which price is found.
  const int listed = GlobalConfigManager::Instance()->VIPPriceConfigDataBase().GetPriceByID(kind.GetName());
  return VipPrice(save.GetRebirthMoney(listed, ConfigManager::CurrentStoreIndex()),
                  Brimwork::PlayerBonuses::LevelBonus(PlayerLevelRewardType::VIPIncome));
}

}  // namespace

ENGINE_REGISTER(CouchCustomer);

void CouchCustomer::Describe(engine::Fields<CouchCustomer>& fields) {
  fields.Inherit<Customer>();
  ENGINE_FIELDS(fields, enableTutorial, OnEnterActivateObjects, OnSpeicalMoveActivateObjects,
                OnEnterActivateObjectDelay, OnSpeicalMoveActivateObjectsDelay, SleepRate);
}

void CouchCustomer::OnWake() {
  Customer::OnWake();
  couchCustomerAdjustHelper = GetObject().Require<CouchCustomerAdjustHelper>();
}

void CouchCustomer::Initialize(const Visit& newVisit, CustomerManager& customerManager) {
  _couch = nullptr;
  _couchWaitingPoint.reset();
  _isFinishWaitCouch = _isFinishReachCouch = _isFinishCouch = _isSleeping = false;
  // Settled once per visit. With a SleepRate of 0.3 a draw above 0.7 means sleep, roughly three in
  // ten if draws spread evenly from 0 to 1. The tutorial can still put a guest to sleep when this
  // is false.
  _canSleep = _humanoidAnimationManager->HasSpeicalMoveAnim() && engine::Random::Instance().Value() > 1 - SleepRate;
  HideProps();
  Customer::Initialize(newVisit, customerManager);
}

// The tests follow the order of the visit, and the first unfinished step wins, so this can be
// called again at any time to re-plan. Between leaving the couch and finishing the counter step no
// branch applies and the guest gets no new destination.
void CouchCustomer::Resume() {
  if (!_isFinishShelf) {
    WalkToShelf();
  } else if (!_couchWaitingPoint) {
    GotoCouchWaitingLine();
  } else if (!_isFinishWaitCouch) {
    SetDestination(*_couchWaitingPoint);
  } else if (!_isFinishCouch) {
    SetDestination(_couchServingingPoint);
  } else if (_isFinishCounter) {
    SetDestination(visit.storeExitPoint);
    DisableLookAt();
  }
}

Couch* CouchCustomer::FindCouch() const {
  std::vector<Couch*> couches;
  for (const auto& couch : InstanceManager::Instance()->activeCouches) {
    if (couch->Serves(*_customerManager)) couches.push_back(couch);
  }
  if (!couches.empty()) return engine::Random::Instance().Pick(couches);
  Debug::LogError("No couch found for customer");
  return nullptr;
}

// With no couch for it the guest stays where it is, and looks again when it next re-plans.
void CouchCustomer::GotoCouchWaitingLine() {
  if (Couch* couch = FindCouch()) couch->AddCustomerInLine(*this);
}

void CouchCustomer::ChangeNewPosInCouchLine(engine::Vec3 pos, engine::Vec3 lookAt) {
  // Having a waiting point is what tells Resume that the guest is in a line; without it the guest
  // would look for a couch again.
  _couchWaitingPoint = pos;
  SetLookAt(lookAt);
  Resume();
}

void CouchCustomer::SetCouch(Couch& couch) { _couch = couch; }

void CouchCustomer::LeaveCouchLineAndGoToCouch(Couch& couch) {
  _couch = couch;
  // Must be set before Resume, which would otherwise send the guest back to its place in the line.
  _isFinishWaitCouch = true;
  Resume();
}

void CouchCustomer::OnUpdate() {
  Customer::OnUpdate();
  // Nearness alone is not enough, since a route may pass close to the seat with some way still to
  // go.
  if (_isFinishWaitCouch && !_isFinishReachCouch &&
      engine::SquaredDistance(GetObject().Position(), _couchServingingPoint) < kAtSeatSquared &&
      _navMeshAgent->RemainingDistance() < kAtSeatPathLeft) {
    ReachCouch();
  }
}

void CouchCustomer::ReachCouch() {
  // Raised first so that the next update does not seat the guest again and start a second
  // SmokeTime timer.
  _isFinishReachCouch = true;
  _navMeshAgent->ClearPath();
  ShowProps(OnEnterActivateObjects, OnEnterActivateObjectDelay);
  DisableLookAt();
  couchCustomerAdjustHelper->AdjustForCouch(*_couch, *this, _couch->GetCustomerServingIndex(*this));
  _humanoidAnimationManager->PlayEnter();
  After(_couch->SmokeTime, [this] { OnFinishCouch(); });
}

void CouchCustomer::OnFinishCouch() {
  HideProps();
  // Until a wake-up has been published, guests with the tutorial enabled always fall asleep,
  // whatever was drawn for them.
  const bool teachesWaking = enableTutorial && !Quenby::TUTORIAL_SYSTEM::TutorialSave::GetPublish(kCouchWakeUp);
  if (_canSleep || teachesWaking) {
    Sleep();
  } else {
    LeaveCouch();
  }
  // The exchange sets the flag and returns its old value, so only the first such guest moves the
  // camera. It is evaluated last, so guests who teach nothing do not use it up.
  if (teachesWaking && !std::exchange(engine::State<SleepTutorial>().hasShowTutorialSleepCameraAnim, true)) {
    InstanceManager::Instance()->unlockManager->CameraAnim(&GetObject(), kTutorialLookSeconds);
  }
}

void CouchCustomer::Sleep() {
  ShowProps(OnSpeicalMoveActivateObjects, OnSpeicalMoveActivateObjectsDelay);
  _humanoidAnimationManager->PlaySpecialMove();
  _isSleeping = true;
  _sleepStartTimeStamp = ServerTimeLoader::TsInSec();
  if (!enableTutorial) return;
  // The marker goes on before the events are published, so a listener can already find the guest
  // by this id.
  MarkForTutorial(GetObject(), kCouchCanWakeUp);
  TutorialCommonTrigger::PublishNotSave(kCouchCanWakeUp);
  TutorialCommonTrigger::PublishNotSave(TutorialIdInStore(kCouchCanWakeUp));
}

bool CouchCustomer::CanWakeUp() const { return _couch && _couch->CanCustomerWakeUp(*this); }

// A guest who is awake only makes the sound. LeaveCouch clears the sleeping flag, so a second call
// does not pay again.
void CouchCustomer::WakeUp() {
  if (_isSleeping) {
    if (enableTutorial) PublishAndSaveInStore(kCouchWakeUp);
    LeaveCouch();
    LightHaptic();
  }
  SoundManager::Instance()->Play3DRandomSound("VipSound", GetObject());
}

void CouchCustomer::LeaveCouch() {
  couchCustomerAdjustHelper->ResetFromCouch(*this);
  _humanoidAnimationManager->PlayHandHold(visit.shelf && couchCustomerAdjustHelper->HandHlod());
  _humanoidAnimationManager->PlayLeave();
  HideProps();
  _isSleeping = false;
  // Set before the couch is told, so a Resume from there would not send the guest back to the
  // seat.
  _isFinishCouch = true;
  _couch->_OnCustomerBeginLeaveCouch(*this);
  _couch->SpawnMoneyByCustomer(GetObject().Position(), PriceOf(*_customerManager));
  After(couchCustomerAdjustHelper->GetResetDuration(), [this] { CouchCustomerLeaveStore(); });
}

// The guest has paid at the couch, so the wait at the counter is marked as done and the visit goes
// on as if served there.
void CouchCustomer::CouchCustomerLeaveStore() {
  _isFinishWaitCounter = true;
  OnFinishCounter();
}

void CouchCustomer::ShowProps(const Objects& props, float delay) {
  // Holds the list by reference, so a delayed list must outlive the wait; the callers pass the
  // guest's own members.
  const auto show = [&props] {
    for (const auto& prop : props) prop->SetActive(true);
  };
  if (delay > 0) {
    pendingProps = After(delay, show);
  } else {
    show();
  }
}

void CouchCustomer::HideProps() {
  // A delayed show still pending would otherwise bring props back after they were hidden, for
  // instance one due at 5 seconds when hiding comes at 3.
  pendingProps.Stop();
  for (const auto& prop : OnEnterActivateObjects) prop->SetActive(false);
  for (const auto& prop : OnSpeicalMoveActivateObjects) prop->SetActive(false);
}

}  // namespace Tolvane::Brimwork::Workers
