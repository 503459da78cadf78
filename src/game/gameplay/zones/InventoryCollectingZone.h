#pragma once

#include "game/gameplay/zones/InventoryZone.h"
#include "game/gameplay/zones/ZoneHelpers.h"

namespace Tolvane::Brimwork {

// Moves items from the actors inside to a station, one each interval. The actors share the timer.
class CollectingZoneBase : public InventoryZone {
 public:
  static void Describe(engine::Fields<CollectingZoneBase>& fields);

  // Scratch space for the kinds that the station asks for.
  KindBuffer Results() { return _results; }
  // Forgets every actor until it enters again.
  void Reset();

 protected:
  explicit CollectingZoneBase(int maxKinds) : _results(maxKinds) {}

  // Whether a routine was started.
  bool Admit(InventoryManager& actor);
  void Dismiss(const engine::Collider& leaver);
  // Runs the timer for a frame. Gives the kind of the item that moved, if one did.
  PickableDefinition* Collect(InventoryManager& actor);

  engine::Ref<IInventoryCollector> _inventoryCollector;
  float _collectingTimer = 0;

 private:
  void OnWake() override;
  engine::Routine KeepCollecting(Actor actor);
  virtual void Step(InventoryManager& actor) = 0;

  engine::Ref<engine::Object> _iCollectableByInventory;
  std::vector<engine::Ref<PickableDefinition>> _results;
  float _collectingIntervalInSeconds = 0;
};

class InventoryCollectingZone final : public CollectingZoneBase {
 public:
  static void Describe(engine::Fields<InventoryCollectingZone>& fields);

  InventoryCollectingZone() : CollectingZoneBase(100) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Step(InventoryManager& actor) override;

  // One who must stop here has stood still long enough: a pause on the way past is no stop.
  bool IsReadyFor(const InventoryManager& actor) const;
  void Announce(const InventoryManager& actor, const PickableDefinition& kind) const;

  bool requiredNotMoving = false;
  float standStillSeconds = 0;
  engine::Ref<OnEnterHint> onEnterHint;
};

// Collects, silently, only while someone serves at a companion zone.
class DetectingZoneRequiredInventoryCollectingZone final : public CollectingZoneBase {
 public:
  static void Describe(engine::Fields<DetectingZoneRequiredInventoryCollectingZone>& fields);

  DetectingZoneRequiredInventoryCollectingZone() : CollectingZoneBase(10) {}

  bool isCollecting() const { return GetRunningInventoryCount() > 0; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override { Dismiss(other); }
  void Step(InventoryManager& actor) override;

  engine::Ref<DetectingZone> _detectingZone;
};

}  // namespace Tolvane::Brimwork
