#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/store/staff/Worker.h"

namespace engine {
class ParticleEmitter;
}

namespace Tolvane {
struct StaffData;
}

namespace Tolvane::Brimwork::Workers {

// What the staff boost and the cleaner boost multiply by while they run.
inline constexpr float kBoostFactor = 2;

// An employee who is hired into a slot and upgraded there, and looks the part more with every upgrade.
class StaffMember : public Worker {
 public:
  static void Describe(engine::Fields<StaffMember>& fields);

  int Idx() const { return _idx; }

  // Takes what those levels are worth from the store's table, and shows the model that goes with them.
  void TakeLevels(const StaffData& record);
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

  int _idx = 0;

 private:
  virtual void LookUpLevels(const StaffData& record) = 0;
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
