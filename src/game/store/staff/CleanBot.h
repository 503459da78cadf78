#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/gameplay/inventory/IInteractor.h"
#include "game/store/staff/CleaningRound.h"
#include "game/store/staff/ICleanable.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace Tolvane {
class CleanBotStation;
struct ShopItem;
}  // namespace Tolvane

namespace Tolvane::Brimwork::Workers {

// A robot that rests on its station until that is bought, and from then on cleans the station's couches. It has no
// levels, and no boost speeds it up.
class CleanBot final : public engine::Component, public IInteractor, public ICleanable {
 public:
  using CleanBotState = CleaningRound::State;

  static void Describe(engine::Fields<CleanBot>& fields);

  void SearchNextPoint() { round.SearchNextPoint(); }
  void OnPurchaseSuccessWithShopItem(const ShopItem& item);

  float ArriveDistance() const { return arriveDistance; }
  CleanBotState State() const { return round.GetState(); }
  bool IsInteractable() const override { return State() != CleanBotState::Idle; }
  bool IsNotMoving() const override { return State() == CleanBotState::Wait; }
  InteractorType CanInteractorType() const override { return InteractorType::Cleaner; }
  float CollectTime() const override { return _collectTime; }
  float ThrowTime() const override { return _throwTime; }

  engine::Ref<CleanBotStation> station;

 private:
  void OnWake() override;
  void OnUpdate() override;

  GarbageSpawner* FindGarbage() const;
  void MixSounds();
  void CelebratePurchase();

  float _collectTime = 2;
  float _throwTime = 0.3f;
  engine::Ref<engine::NavAgent> _navMeshAgent;
  engine::Ref<InventoryManager> _inventoryManager;
  float arriveDistance = 0.5f;
  std::string UnlockSoundName = "UnlockStaff";
  engine::Ref<engine::AudioSource> idleAudioSource;
  engine::Ref<engine::AudioSource> movingAudioSource;
  engine::Ref<engine::ParticleEmitter> UnlockVFX;

  engine::Vec3 _idlePoint;
  CleaningRound round;
  // Celebrates once the camera has it in the middle of the screen.
  bool canPlayUnlockVFX = false;
};

}  // namespace Tolvane::Brimwork::Workers
