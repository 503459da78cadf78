#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/store/staff/Worker.h"

namespace engine {
class ParticleEmitter;
}

namespace Tolvane::Brimwork::Workers {

// An employee who is hired into a slot and upgraded there, and looks the part more with every upgrade.
class StaffMember : public Worker {
 public:
  static void Describe(engine::Fields<StaffMember>& fields);

  int Idx() const { return _idx; }
  // The boost for its kind of staff is running.
  virtual bool isBufferOn() const = 0;
  // What that boost multiplies by.
  virtual float BuffFactor() const = 0;

  void RefreshModel(int totalUpgradeCount);
  void CelebrateHire();
  void CelebrateUpgrade();

  // Celebrates once the camera has it in the middle of the screen.
  bool PlayMoveCameraVFX = false;

 protected:
  using Worker::Worker;

  void OnUpdate() override;
  // 0 stands, 1 walks.
  void PlayMove(int animationIdx);
  // 1 without the boost.
  float Boost() const;

  int _idx = 0;

 private:
  virtual bool ShowsHireEffect() const = 0;

  void Celebrate(const std::string& sound, engine::ParticleEmitter* effect, bool showEffect, const char* complaint);

  std::string UnlockSoundName = "UnlockStaff";
  std::string UpgradeSoundName = "UpgradeStaff";
  engine::Ref<engine::ParticleEmitter> UpgradeVFX;
  engine::Ref<engine::ParticleEmitter> UnlockVFX;
  std::vector<engine::Ref<engine::Object>> Models;

  int _animationIdx = 0;
};

}  // namespace Tolvane::Brimwork::Workers
