#pragma once

#include <vector>

#include "game/tutorial/GlidingHand.h"
#include "game/tutorial/TutorialModule.h"

namespace Quenby::TUTORIAL_SYSTEM {

// The tutorial's gliding hand. Its points may be tagged objects, looked up as it comes on, in the store or on a screen.
class TutorialModule_DynamicHand final : public TutorialModule, public GlidingHand {
 public:
  static void Describe(engine::Fields<TutorialModule_DynamicHand>& fields);

 private:
  void OnWake() override;
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine StartLoop();
  engine::Vec3 PointAt(std::size_t index) const override;

  engine::Vec3 handScale{1};
  engine::Task loop;
  std::vector<bool> inWorld;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
