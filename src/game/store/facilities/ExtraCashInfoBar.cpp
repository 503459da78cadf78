/*
 * Decides whether the sign is shown, fills in its percentage and plays its celebrations. Refresh
 * does the main work, whether called from outside, on enabling or just before a celebration.
 * OnUnlock and OnUpgrade merely raise flags, and OnUpdate keeps these until the sign is centred on
 * the screen.
 */
#include "game/store/facilities/ExtraCashInfoBar.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/store/staff/AreaManagerStaffAssigner.h"
#include "game/util/Flourish.h"

namespace Tolvane {

ENGINE_REGISTER(ExtraCashInfoBar);

void ExtraCashInfoBar::Describe(engine::Fields<ExtraCashInfoBar>& fields) {
  ENGINE_FIELDS(fields, Root, Text_ExtraCashPercent, UpgradeVFX, UnlockVFX, UnlockSoundName, UpgradeSoundName,
                moneySpawner, AreaID);
}

void ExtraCashInfoBar::OnWake() { Root->SetActive(false); }

void ExtraCashInfoBar::OnEnable() {
  // Being enabled does nothing until Refresh has been called once from elsewhere.
  if (_inited) Refresh(false);
}

void ExtraCashInfoBar::Refresh(bool SetConfig) {
  const auto* manager = ConfigManager::AreaManagerStaffDataBase().GetAreaManagerStaffConfig(AreaID);
  const auto placer = AreaManagerStaffAssigner::Instance();
  const bool unlocked = placer && placer->IsUnlocked(AreaID);
  // Set even if the sign ends up hidden, so that the next enabling checks again.
  _inited = true;
  // Without an assigner, unlocked is false and the method returns below, so placer and manager can
  // be used there without a null check.
  const bool shown = manager && !manager->IsNotVisible() && unlocked;
  Root->SetActive(shown);
  if (!shown) return;
  if (SetConfig) {
    // Written before the text is set. A counter's manager takes the call for counters, any other
    // manager the one for a VIP area.
    manager->IsCounter() ? placer->SetCounterConfig() : placer->SetVIPAreaConfig(manager, true);
    placer->UpdateManagerStaffData(AreaID);
  }
  // The bonus is a fraction: 0.5 reads "+50%".
  Text_ExtraCashPercent->SetText(engine::Format("+{0}%", manager->GetCurExtraCashMultiply() * 100));
  moneySpawner->ApplyExtraHeight();
}

void ExtraCashInfoBar::UpdatePilePos() {
  if (moneySpawner) moneySpawner->UpdatePos();
}

bool ExtraCashInfoBar::IsObjectOnCameraCenter() const { return IsCentredOnScreen(GetObject().Position()); }

void ExtraCashInfoBar::OnUpdate() {
  // The flags are tested first, so the position is not worked out while nothing is pending.
  if (!(playUnlockVFX || playUpgradeVFX) || !IsObjectOnCameraCenter()) return;
  // Brings the text up to date before the effect, without writing the bonus into the boosted
  // facilities again.
  Refresh(false);
  // The exchange clears the flag as it reads it, so several unlocks before the sign is centred
  // give one celebration. An unlock and an upgrade that are both pending play in the same update.
  if (std::exchange(playUnlockVFX, false)) Celebrate(UnlockVFX, UnlockSoundName);
  if (std::exchange(playUpgradeVFX, false)) Celebrate(UpgradeVFX, UpgradeSoundName);
}

void ExtraCashInfoBar::Celebrate(engine::ParticleEmitter* effect, const std::string& soundName) const {
  PlayFlourish(effect);
  SoundManager::Instance()->Play2DRandomSound(soundName);
}

}  // namespace Tolvane
