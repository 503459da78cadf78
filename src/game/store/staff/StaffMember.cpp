/*
 * Gives an employee the model that fits its upgrades and plays the sound and effect for a hire or
 * an upgrade. The upgrade celebration can also be asked for through PlayMoveCameraVFX, which
 * OnUpdate checks until the employee is in view.
 */
#include "game/store/staff/StaffMember.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/boot/PerformanceManager.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Workers {

void StaffMember::Describe(engine::Fields<StaffMember>& fields) {
  fields.Inherit<Worker>();
  ENGINE_FIELDS(fields, UnlockSoundName, UpgradeSoundName, UpgradeVFX, UnlockVFX, Models);
}

float StaffMember::Boost() const { return isBufferOn() ? BuffFactor() : 1; }

void StaffMember::RefreshModel(int totalUpgradeCount) {
  if (Models.empty()) return Debug::LogError(GetObject().Name() + "未配置模型");
  // Totals beyond the list keep the last model: with 4 models, 6 upgrades show index 3.
  engine::Object& shown = *Models[std::clamp(totalUpgradeCount, 0, static_cast<int>(Models.size()) - 1)];
  for (const auto& model : Models) model->SetActive(model == &shown);
  // Each model has its own animator, so the walking and carrying poses must be applied again after
  // the switch.
  _humanoidAnimationManager->_animator = shown.GetInChildren<engine::Animator>();
  PlayMove(_animationIdx);
  ShowLoad();
}

void StaffMember::PlayMove(int animationIdx) {
  // Remembered so that RefreshModel can repeat it on another model.
  _animationIdx = animationIdx;
  _humanoidAnimationManager->PlayMove(static_cast<float>(animationIdx));
}

void StaffMember::CelebrateHire() { Celebrate(UnlockSoundName, UnlockVFX, ShowsHireEffect(), " 未配置解锁特效"); }

void StaffMember::CelebrateUpgrade() {
  Celebrate(UpgradeSoundName, UpgradeVFX, Misc::PerformanceManager::IsMiddleOrHigh(), " 未配置升级特效");
}

void StaffMember::Celebrate(const std::string& sound, engine::ParticleEmitter* effect, bool showEffect,
                            const char* complaint) {
  SoundManager::Instance()->Play2DRandomSound(sound);
  // The sound has played by now, and a missing effect is reported even when it wouldn't be shown.
  if (!effect) return Debug::LogError(GetObject().Name() + complaint);
  if (showEffect) effect->Play();
}

void StaffMember::OnUpdate() {
  if (!PlayMoveCameraVFX || !IsCentredOnScreen(Position())) return;
  PlayMoveCameraVFX = false;
  CelebrateUpgrade();
}

}  // namespace Tolvane::Brimwork::Workers
