#pragma once

#include "engine/core/Component.h"
#include "game/tutorial/GlidingHand.h"

namespace Quenby::TUTORIAL_SYSTEM {

// The tutorial's gliding hand on its own, to try by hand: it goes to the points as placed, without tutorial ids or
// projection, and starts over each time it is switched on.
class TestDynamicHand final : public engine::Component, public GlidingHand {
 public:
  static void Describe(engine::Fields<TestDynamicHand>& fields);

 private:
  void OnEnable() override;
  engine::Routine Loop();
  engine::Vec3 PointAt(std::size_t index) const override;

  engine::Task loop;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
