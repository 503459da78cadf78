#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/gameplay/Brimwork.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/store/customers/Workers.h"

namespace engine {
class ParticleEmitter;
}

namespace Tolvane {

class CouchCustomerAdjustAsset;
class VIPProgressBar;
class WaitingLine;

// A row of seats in the lounge. VIP guests rest here, may doze off until someone wakes them, pay as they get up and
// leave garbage that blocks the seat until it is cleared.
class Couch final : public Unlockable {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  static void Describe(engine::Fields<Couch>& fields);

  void Unlock() override;

  bool Serves(const CustomerManager& kind) const;
  void AddCustomerInLine(CouchCustomer& guest);
  // -1 for a guest without a seat here.
  int GetCustomerServingIndex(const CouchCustomer& guest) const;
  bool CanCustomerWakeUp(const CouchCustomer& guest) const;
  void _OnCustomerBeginLeaveCouch(const CouchCustomer& guest) const;
  void SpawnMoneyByCustomer(engine::Vec3 fromPos, int money) const;

  void EnableVIPWaiter(int index, bool playEffect);
  bool IsVIPWaiterEnable(int index) const;
  engine::Object& GetVIPWaiterTransform(int index) const { return *VIPWaiters.at(index); }

  engine::Vec3 GetServingPoint(int index) const;
  bool IsServingCustomer(int index) const;
  const std::vector<engine::Ref<GarbageSpawner>>& GarbageSpawnerArray() const { return GarbageSpawners; }
  int GetPosNum() const { return Length; }
  bool CouchHasSpace() const { return FindFreeSeat().has_value(); }
  // The seats that are taken.
  int GetSpaceCount() const;
  bool IsServingPointFull() const { return GetSpaceCount() == Length; }
  // The seats with a sleeper or garbage.
  int NeedInteractiveSpace() const;
  bool NeedInteractive() const { return NeedInteractiveSpace() > 0; }
  bool IsGarbageFull() const;
  float GetAtCouchTime() const { return SmokeTime; }
  float GetWakeupTime() const { return WakeUpTime; }
  float GetCleanTime() const { return 2; }

  int AddVIPMaxNum = 3;
  // The number of seats.
  int Length = 3;
  std::vector<engine::Ref<CustomerManager>> customerManagers;
  engine::Ref<Tolvane::CustomerDetectingZone> CustomerDetectingZone;
  engine::Ref<Tolvane::WaitingLine> WaitingLine;
  engine::Ref<CouchMoneySpawner> MoneySpawner;
  bool IsGarbageSpawn = true;
  // How long a guest rests before it leaves or falls asleep.
  float SmokeTime = 6;
  float WakeUpTime = 2;
  std::vector<engine::Ref<CouchCustomerAdjustAsset>> couchCustomerAdjustAssets;
  std::string WakeUpSoundName = "WakeUp";
  float ShakeInterval = 0.2f;
  float AreaManagerCashMultiplier = 0;
  bool IsAutoWakeUp = false;

  // One entry for each seat; points are local. A couch may go without waiters.
  std::vector<engine::Vec3> ServingPoints;
  std::vector<engine::Vec3> CleanerPoints;
  std::vector<engine::Ref<DetectingZone>> DetectingZoneForPlayerOrEmplyees;
  std::vector<engine::Ref<VIPProgressBar>> WakeUpProgressBars;
  std::vector<engine::Ref<GarbageSpawner>> GarbageSpawners;
  Objects CleanSigns;
  Objects AntiCleanSigns;
  Objects CustomerServingSigns;
  Objects VIPWaiters;
  std::vector<engine::Ref<engine::ParticleEmitter>> VIPWaiterUnlockEffects;

  // With the seat: its guest has arrived, has got up, has walked off.
  engine::Signal<int> OnCustomerEnter;
  engine::Signal<int> OnCustomerBeginLeave;
  engine::Signal<int> OnCustomerExit;

 private:
  struct Seat {
    // From the moment it is called until it has walked off.
    engine::Ref<CouchCustomer> guest;
    float wakingTime = 0;
    // Someone has stepped up to the seat and has woken nobody yet.
    bool isWakerStaying = false;
  };

  void Validate() const override;
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void RestoreWaiters();
  void RestoreGarbage();

  std::optional<int> FindFreeSeat() const;
  void SeatNextGuest(int seat);
  void UpdateCustomerPosAndLookAt(CouchCustomer& guest) const;
  void _OnCustomerEnter(Customer& customer);
  void _OnCustomerExit(Customer& customer);

  bool HasSleeper(int seat) const;
  bool HasGarbage(int seat) const;
  bool HasWaker(int seat) const;
  std::optional<int> FindSeatToWake() const;
  void OnPlayerOrEmployeeInteractableChanged(int seat, bool value);
  void Rouse(int seat);
  void WakeGuest(int seat);
  void ShakeScreen();

  std::vector<Seat> seats;
  float _waitNextShakeTime = 0;
};

}  // namespace Tolvane
