#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleEmitter;
}

namespace Tolvane {

// A facility that unlock rows open and upgrade by its ID. It is authored active, and hides itself at start while
// locked.
class Unlockable : public engine::Component {
 public:
  static void Describe(engine::Fields<Unlockable>& fields);

  virtual void Unlock();
  // Restores the facility from the save.
  virtual void GameStartInit();
  virtual void Upgrade();
  virtual void DebugDownGrade();
  virtual engine::Vec3 GetMeshRenderersCenter() const;

  // Shows the saved level in one of its three looks.
  void RefreshModel(int modelIdx);
  void PlayUpgradeVFX();

  bool HasUnlocked() const;
  int Level() const;
  // The look that the player chose: 0 and 1 are the plain ones, 2 the advanced one.
  int ModelIdx() const;
  engine::Vec3 GetUnlockerPos(float y) const;

  std::string ID;
  engine::Vec3 unlockerPos;
  // What it adds, once open, to the number of guests that its area takes.
  int AddMaxCustomerNum = 5;
  int ExtraMaxCustomerNum = 0;
  // Where the camera looks once it is opened.
  engine::Vec3 MeshRenderersCenter;

 protected:
  using Models = std::vector<engine::Ref<engine::Object>>;

  void OnStart() override;

  // Scenery that keeps its place while it is locked. It must lie outside this object, which is inactive then.
  engine::Ref<engine::Object> standIn;
  engine::Ref<engine::Object> DefaultModel;
  // For each look, the models of levels 1 and up.
  Models UpgradeModel_One;
  Models UpgradeModel_Two;
  Models UpgradeModel_Advance;
  engine::Ref<engine::ParticleEmitter> UpgradeVFX;
  engine::Ref<engine::ParticleEmitter> UnlockVFX;
  std::string UnlockSoundName = "CommonUnlock";
  std::string UpgradeSoundName = "CommonUpgrade";

 private:
  void SetOpen(bool open);
  void SetLevel(int level, int modelIdx);
  void PlayEffect(engine::ParticleEmitter* effect, const char* complaintWhenMissing) const;
};

// Where the pad of something stands: x and z from it along the world's axes, y above the floor.
inline engine::Vec3 PadPosition(const engine::Object& owner, engine::Vec3 offset, float height) {
  return engine::Flat(owner.Position()) + offset + engine::kUp * height;
}

}  // namespace Tolvane
