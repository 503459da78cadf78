/*
 * Declares the state and interface of a checkout desk. References and tuning values are public,
 * while the guest being served, the timer and the checkout flag are private. The nominal serving
 * time is worked out on demand from a default and a speed, so a new speed counts from the next
 * call. InstanceManager works on counters from outside: it compares their waiting counts to choose
 * one, and it writes the area manager's bonus into them.
 */
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/Brimwork.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/store/customers/Workers.h"

namespace engine {
class ParticleEmitter;
}
namespace ui {
class Image;
}

namespace Tolvane {

class CounterAnimPlayer;
class ExtraCashInfoBar;
class WaitingLine;

// A checkout desk. Guests come up one at a time and are served while someone stands behind it, or at any time once it
// has a cashier. Its level is its cashier's.
class Counter final : public Unlockable {
 public:
  static void Describe(engine::Fields<Counter>& fields);

  void Unlock() override;
  engine::Vec3 GetMeshRenderersCenter() const override;

  void AddCustomerInLine(Customer& customer);
  engine::Vec3 GetServingPoint() const;
  engine::Vec3 GetWaitingPoint(const Customer& customer) const;
  bool IsEmpty() const;
  // Has no test of its own, so a change to IsEmpty changes this too.
  bool IsCounterIdle() const { return IsEmpty(); }
  int GetWaitingCustomersCount() const;
  bool IsCourier() const;
  void OnCustomerInteractableChanged(bool value);

  float CustomerServingSpeed() const { return customerServingSpeed; }
  // With the default time of 2, a speed of 1 gives 2 and a speed of 4 gives 0.5.
  float customerServingTime() const { return defaultCustomerServingTime / customerServingSpeed; }
  // The flag that keeps the zone interactable is also the record of having a cashier, so setting
  // it for another reason would make the desk count as staffed.
  bool IsCashierEnabled() const { return DetectingZoneForPlayerOrEmplyeeAlwaysInteractable; }
  void EnableCashierByUnlock();
  void UpgradeCounterCheckSpeed();
  // Where the cashier's pads lie, `y` above their authored height.
  engine::Vec3 GetUpgradePos(float y) const { return PadPosition(GetObject(), UpgradePoint, y); }
  engine::Vec3 GetUnlockCashierPos(float y) const { return PadPosition(GetObject(), UnlockCashierPoint, y); }

  // Offsets along the world's axes.
  engine::Vec3 UpgradePoint;
  engine::Vec3 UnlockCashierPoint;
  // Local.
  engine::Vec3 ServingPoint;
  // The member bears the name of its type, which hides the type inside the class; hence the
  // namespace in front.
  engine::Ref<Tolvane::WaitingLine> WaitingLine;
  engine::Ref<Tolvane::CustomerDetectingZone> CustomerDetectingZone;
  engine::Ref<DetectingZone> DetectingZoneForPlayerOrEmplyee;
  float defaultCustomerServingTime = 2;
  engine::Ref<ui::Image> servingProgress;
  bool DetectingZoneForPlayerOrEmplyeeAlwaysInteractable = false;
  // One for each level.
  std::vector<engine::Ref<engine::Object>> CasheierModels;
  engine::Ref<engine::ParticleEmitter> UnlockCashierEffect;
  engine::Ref<engine::ParticleEmitter> UpgradeCashierEffect;
  std::string UnlockCahierSoundName = "UnlockStaff";
  engine::Ref<CounterAnimPlayer> counterAnimPlayer;
  engine::Ref<Tolvane::MoneySpawner> MoneySpawner;
  engine::Ref<ExtraCashInfoBar> extraCashInfoBar;
  // A fraction, with 0 for no bonus. InstanceManager::SetAllCounterCashMultiply overwrites it on
  // the counters in its list, locked ones included.
  float AreaManagerCashMultiplier = 0;

 private:
  void Validate() const override;
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void EnableCashier();
  void ShowCashierOfLevel();
  void ReadServingSpeed();

  void CallNextCustomer();
  void UpdateCustomerPosAndLookAt(Customer& customer) const;
  void Serve();
  void AbandonCheckout();
  void FinishCheckout();

  engine::Ref<Customer> currentServingCustomer;
  float _currentTimer = 0;
  // The divisor in customerServingTime, so it must stay above zero.
  float customerServingSpeed = 1;
  bool isCheckingOut = false;
  int counterIndex = 0;
};

}  // namespace Tolvane
