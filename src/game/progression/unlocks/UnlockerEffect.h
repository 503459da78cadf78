#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace ui {
class Image;
}

namespace Tolvane {

// How many particles one paying step throws.
int PaymentParticleCount(float strength, int particlesPerUnit);

// The flash and the sparks of a pad while money flows into it.
class UnlockerEffect final : public engine::Component {
 public:
  static void Describe(engine::Fields<UnlockerEffect>& fields);

  // One paying step. The strength may be infinite.
  void SetActivateColorOnce(float strength);
  void ClearParticles();

 private:
  void Validate() const override;
  void OnStart() override;
  void OnUpdate() override;

  std::vector<engine::Ref<ui::Image>> colorImages;
  std::vector<engine::Color> targetColors;
  // The flash is a store of seconds that each step tops up and that drains by itself.
  float maxTime = 1.5f;
  float eachActivateAddTimeSec = 0.5f;
  float resetSpeed = 1;
  float strengthFactor = 1;
  int particleEmitNum = 10;

  std::vector<engine::Color> originalColors;
  std::vector<engine::Ref<engine::ParticleEmitter>> particles;
  float currentActivateLeftTime = 0;
};

}  // namespace Tolvane
