#pragma once

#include <cstdint>
#include <vector>

#include "game/store/customers/Customer.h"

namespace Tolvane {
class Couch;
class CouchCustomerAdjustHelper;
}  // namespace Tolvane

namespace Tolvane::Brimwork::Workers {

// A VIP guest: may fetch a product, then rests on a couch instead of going to a counter, and pays as it gets up.
class CouchCustomer final : public Customer {
 public:
  static void Describe(engine::Fields<CouchCustomer>& fields);

  void Initialize(const Visit& newVisit, CustomerManager& customerManager) override;
  void Resume() override;

  void ChangeNewPosInCouchLine(engine::Vec3 pos, engine::Vec3 lookAt);
  void SetCouchServePoint(engine::Vec3 point) { _couchServingingPoint = point; }
  void LeaveCouchLineAndGoToCouch(Couch& couch);
  void SetCouch(Couch& couch);
  // Null until it is given a seat.
  engine::Ref<Couch> GetCouch() const { return _couch; }

  bool IsFinishWaitCouch() const { return _isFinishWaitCouch; }
  bool IsFinishCouch() const { return _isFinishCouch; }
  bool IsSleeping() const { return _isSleeping; }
  // In trusted Unix seconds.
  std::int64_t SleepStartTimeStamp() const { return _sleepStartTimeStamp; }
  // Someone or something is there to wake it.
  bool CanWakeUp() const;
  void WakeUp();

  // This guest teaches waking: it always sleeps until one has been woken.
  bool enableTutorial = false;
  float SleepRate = 0.5f;

 private:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  void OnWake() override;
  void OnUpdate() override;
  void LeaveShelf() override { GotoCouchWaitingLine(); }

  Couch* FindCouch() const;
  void GotoCouchWaitingLine();
  void ReachCouch();
  void OnFinishCouch();
  void Sleep();
  void LeaveCouch();
  void CouchCustomerLeaveStore();
  void ShowProps(const Objects& props, float delay);
  void HideProps();

  // Shown while it rests, and while it sleeps.
  Objects OnEnterActivateObjects;
  Objects OnSpeicalMoveActivateObjects;
  float OnEnterActivateObjectDelay = 0;
  float OnSpeicalMoveActivateObjectsDelay = 0;

  engine::Ref<CouchCustomerAdjustHelper> couchCustomerAdjustHelper;
  engine::Ref<Couch> _couch;
  // None until it has joined a line.
  std::optional<engine::Vec3> _couchWaitingPoint;
  engine::Vec3 _couchServingingPoint;
  engine::Task pendingProps;
  bool _isFinishWaitCouch = false;
  bool _isFinishReachCouch = false;
  bool _isFinishCouch = false;
  bool _canSleep = false;
  bool _isSleeping = false;
  std::int64_t _sleepStartTimeStamp = 0;
};

}  // namespace Tolvane::Brimwork::Workers
