#pragma once

#include "game/gameplay/zones/InventoryZone.h"

namespace Tolvane {
class VIPProgressBar;
}

namespace Tolvane::Brimwork {

// Where the player or a cleaner, standing still with free hands, clears a seat: a bar fills, then the garbage jumps
// into their hands. The progress belongs to the seat and is lost when anyone leaves.
class CouchGarbageInventoryFeedingZone final : public InventoryZone {
 public:
  static void Describe(engine::Fields<CouchGarbageInventoryFeedingZone>& fields);

  IPickableProvider* PickableProvider() const { return _pickableProvider; }
  float GetCleanTime(const InventoryManager& actor) const;
  void ResetProgress();

  engine::Ref<Tolvane::VIPProgressBar> VIPProgressBar;
  float ShakeInterval = 0.2f;
  std::string LoadingDoneSoundName = "LoadingDone";

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Routine Clean(Actor actor);
  bool MayClean(const InventoryManager& actor) const;
  void Scrub(const InventoryManager& actor, float cleanTime);
  void HandOver(InventoryManager& actor);
  void Free(InventoryManager& actor) const;

  engine::Ref<engine::Object> _iCollectableContainedGameObject;
  engine::Ref<IPickableProvider> _pickableProvider;
  engine::Ref<engine::Collider> Collider;
  float _feedingTimer = 0;
  float _waitNextShakeTime = 0;
};

}  // namespace Tolvane::Brimwork
