#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/SteadyWay.h"

namespace engine {
class Collider;
}

namespace Tolvane::Brimwork {

// Footprints before a rack mark where it fills the player's hands. A newcomer who walks up to it from behind or from
// the side and waits there facing it gets nothing and is not told why. So once he has stood still at it for a moment
// off its footprints, an arrow at his feet leads him round to them, and it goes as soon as he is on them or has walked
// away.
class FootprintsGuide final : public engine::Component {
 public:
  static void Describe(engine::Fields<FootprintsGuide>& fields);

  bool IsGuiding() const { return guiding; }

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  // Whether the player stands where the rack serves him.
  bool IsServed(const engine::Object& player) const;
  // Whether the player has stood still at the rack for a moment, facing it, where it does not serve him.
  bool Waits(const engine::Object& player) const;
  // How far the player's feet are from the rack's body on the floor.
  float DistanceFrom(const engine::Object& player) const;
  bool IsNearestGuideTo(const engine::Object& player) const;
  void Guide(const engine::Object& player);
  void StandDown();

  engine::Ref<engine::Collider> zone;
  engine::Ref<engine::Object> footprints;
  engine::Ref<engine::Object> arrow;
  // How near to the rack's body the player counts as standing at it, and how long he stands still there before being
  // shown.
  float reach = 1.3f;
  float patience = 0.8f;
  // How far from his feet the arrow lies, and how high.
  float radius = 1.1f;
  float height = 0.12f;

  bool guiding = false;
  engine::SteadyWay way;
};

}  // namespace Tolvane::Brimwork
