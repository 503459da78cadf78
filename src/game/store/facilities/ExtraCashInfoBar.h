#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class ParticleEmitter;
}
namespace ui {
class Text;
}

namespace Tolvane {

// The sign by a money pile that shows its area manager's bonus, for as long as the area is open and has a manager.
class ExtraCashInfoBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<ExtraCashInfoBar>& fields);

  // With setConfig, the manager's bonus is also written into what he boosts.
  void Refresh(bool SetConfig);
  // Sets the pile's cash down again to its usual height.
  void UpdatePilePos();
  // The celebration waits until the sign is in the middle of the screen.
  void OnUnlock() { playUnlockVFX = true; }
  void OnUpgrade() { playUpgradeVFX = true; }
  bool IsObjectOnCameraCenter() const;

  std::string AreaID;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Celebrate(engine::ParticleEmitter* effect, const std::string& soundName) const;

  engine::Ref<engine::Object> Root;
  engine::Ref<ui::Text> Text_ExtraCashPercent;
  engine::Ref<engine::ParticleEmitter> UpgradeVFX;
  engine::Ref<engine::ParticleEmitter> UnlockVFX;
  std::string UnlockSoundName = "UnlockStaff";
  std::string UpgradeSoundName = "UpgradeStaff";
  engine::Ref<MoneySpawner> moneySpawner;

  bool playUnlockVFX = false;
  bool playUpgradeVFX = false;
  bool _inited = false;
};

}  // namespace Tolvane
