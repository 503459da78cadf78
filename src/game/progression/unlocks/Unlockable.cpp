/*
 * Opens a facility and shows its level from the save, where its ID is the key. Unlocking and level
 * changes write the save and then refresh the models, which are chosen by the saved level and the
 * look passed in. Upgrade plays no effect or sound itself; PlayUpgradeVFX is a separate call.
 */
#include "game/progression/unlocks/Unlockable.h"

#include "engine/assets/Model.h"
#include "engine/core/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/sound/SoundManager.h"
#include "game/util/Debug.h"
#include "game/util/Flourish.h"

namespace Tolvane {

void Unlockable::Describe(engine::Fields<Unlockable>& fields) {
  ENGINE_FIELDS(fields, ID, unlockerPos, AddMaxCustomerNum, ExtraMaxCustomerNum, standIn, DefaultModel,
                UpgradeModel_One, UpgradeModel_Two, UpgradeModel_Advance, UpgradeVFX, UnlockVFX, UnlockSoundName,
                UpgradeSoundName);
}
ENGINE_REGISTER(Unlockable);

bool Unlockable::HasUnlocked() const { return PersistenceData::Instance().IsUnlocked(ID); }
int Unlockable::Level() const { return PersistenceData::Instance().GetSceneLevelByID(ID); }
int Unlockable::ModelIdx() const { return PersistenceData::Instance().GetModelIdxByID(ID); }

engine::Vec3 Unlockable::GetUnlockerPos(float y) const { return PadPosition(GetObject(), unlockerPos, y); }

engine::Vec3 Unlockable::GetMeshRenderersCenter() const {
  // Hidden models count too, so the centre is the mean over all looks and levels and does not
  // depend on which one shows.
  const auto models = GetObject().GetAllInChildren<engine::Model>(engine::Inactive::Include);
  if (models.empty()) return GetObject().Position();
  engine::Vec3 sum(0);
  for (const engine::Model* model : models) sum += model->WorldBounds().Center();
  return sum / static_cast<float>(models.size());
}

void Unlockable::OnStart() {
  // Measured before GameStartInit, which may switch this object off.
  MeshRenderersCenter = GetMeshRenderersCenter();
  GameStartInit();
}

void Unlockable::GameStartInit() {
  SetOpen(HasUnlocked());
  if (HasUnlocked()) RefreshModel(ModelIdx());
}

void Unlockable::Unlock() {
  SoundManager::Instance()->Play2DRandomSound(UnlockSoundName);
  SetOpen(true);
  PersistenceData::Instance().SetUnlockedState(ID, true);
  // Opens at level 0 in the look already saved, which brings up DefaultModel if that look has any
  // models.
  SetLevel(0, ModelIdx());
  PlayEffect(UnlockVFX, " 未配置解锁特效");
}

void Unlockable::Upgrade() { SetLevel(Level() + 1, 0); }

void Unlockable::DebugDownGrade() { SetLevel(Level() - 1, 0); }

void Unlockable::SetOpen(bool open) {
  if (standIn) standIn->SetActive(!open);
  GetObject().SetActive(open);
}

void Unlockable::SetLevel(int level, int modelIdx) {
  // Must come before RefreshModel, which reads the level back through Level(). The look is only
  // shown here, not saved.
  PersistenceData::Instance().SceneData.IDtoLevels[ID] = level;
  RefreshModel(modelIdx);
}

void Unlockable::RefreshModel(int modelIdx) {
  const Models& chosen = modelIdx == 2 ? UpgradeModel_Advance : modelIdx == 1 ? UpgradeModel_Two : UpgradeModel_One;
  // A look without models leaves everything as it is, DefaultModel included.
  if (chosen.empty()) return;
  // Past its last model a facility keeps that one.
  const int level = std::min(Level(), static_cast<int>(chosen.size()));
  // Level 1 is index 0. With three models, a saved level of 5 is cut to 3 and shows index 2; level
  // 0 shows none of them.
  const engine::Object* shown = level > 0 ? chosen[level - 1].Get() : nullptr;
  // Goes through all three looks, so that the model of the look shown before is hidden as well.
  for (const Models* look : {&UpgradeModel_One, &UpgradeModel_Two, &UpgradeModel_Advance}) {
    for (engine::Object* model : *look) {
      if (model) model->SetActive(model == shown);
    }
  }
  if (DefaultModel) DefaultModel->SetActive(!shown);
}

void Unlockable::PlayUpgradeVFX() {
  PlayEffect(UpgradeVFX, " 未配置升级特效");
  SoundManager::Instance()->Play2DRandomSound(UpgradeSoundName);
}

void Unlockable::PlayEffect(engine::ParticleEmitter* effect, const char* complaintWhenMissing) const {
  if (!effect) return Debug::LogError(GetObject().Name() + complaintWhenMissing);
  PlayFlourish(effect);
}

}  // namespace Tolvane
