/*
 * Lights up a pad's images and throws sparks with each payment. A paying step adds seconds to one
 * shared store, and each frame drains it and colours the images by how full it still is. OnStart
 * has to record the resting colours before the first frame that blends from them.
 */
#include "game/progression/unlocks/UnlockerEffect.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "game/boot/PerformanceManager.h"

namespace Tolvane {

int PaymentParticleCount(float strength, int particlesPerUnit) {
  // An infinite or NaN strength can't be turned into a count, so it gives one spark. Otherwise the
  // fraction goes first: 2.7 at 10 per unit gives 20, and 0.4 gives 0, which is raised to 1.
  if (!std::isfinite(strength)) return 1;
  return std::clamp(engine::Saturate(std::trunc(strength) * static_cast<float>(particlesPerUnit)), 1, 100);
}

void UnlockerEffect::Describe(engine::Fields<UnlockerEffect>& fields) {
  ENGINE_FIELDS(fields, colorImages, targetColors, maxTime, eachActivateAddTimeSec, resetSpeed, strengthFactor,
                particleEmitNum);
}
ENGINE_REGISTER(UnlockerEffect);

void UnlockerEffect::Validate() const {
  // OnUpdate indexes both lists with the same number.
  if (targetColors.size() != colorImages.size()) throw engine::ContentError("each image needs one target colour");
}

void UnlockerEffect::OnStart() {
  for (const auto& image : colorImages) originalColors.push_back(image->color);
  // On weaker devices the emitter list stays empty, so emitting and clearing loop over nothing.
  if (!Misc::PerformanceManager::IsMiddleOrHigh()) return;
  for (auto* emitter : GetObject().GetAllInChildren<engine::ParticleEmitter>()) particles.emplace_back(emitter);
}

void UnlockerEffect::SetActivateColorOnce(float strength) {
  strength *= strengthFactor;
  currentActivateLeftTime = std::clamp(currentActivateLeftTime + eachActivateAddTimeSec * strength, 0.0f, maxTime);
  for (const auto& emitter : particles) emitter->Emit(PaymentParticleCount(strength, particleEmitNum));
}

void UnlockerEffect::ClearParticles() {
  for (const auto& emitter : particles) emitter->Clear();
}

void UnlockerEffect::OnUpdate() {
  if (currentActivateLeftTime <= 0) return;
  currentActivateLeftTime -= engine::Time::Delta() * resetSpeed;
  for (size_t i = 0; i < colorImages.size(); ++i) {
    // With 0.5 s left of 1.5, an image stands a third of the way to its target colour.
    colorImages[i]->color = engine::Lerp(originalColors[i], targetColors[i], currentActivateLeftTime / maxTime);
  }
}

}  // namespace Tolvane
