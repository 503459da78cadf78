/*
 * Shows a lock with the store level that a row waits for, and takes it away again. Show grows it
 * from nothing, and Hide either frees it at once or plays its leaving effects first. Only Release
 * makes it avaliable again, so a lock that is still shrinking does not pass for a free one.
 */
#include "game/progression/unlocks/StoreLevelUnlocker.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/progression/unlocks/FocusQueue.h"

namespace Tolvane {

void StoreLevelUnlocker::Describe(engine::Fields<StoreLevelUnlocker>& fields) {
  ENGINE_FIELDS(fields, levelText, _showAnimCurve, _showAnimDuration, _showAnimDelay, _hideAnimCurve, _hideAnimDuration,
                _hideAnimmDelay, particle, star);
}
ENGINE_REGISTER(StoreLevelUnlocker);

void StoreLevelUnlocker::SetUnlockConfig(const UnlockConfig& row, int level) {
  // Only the address is kept, so the row has to outlive the lock's use of it.
  unlockConfig = &row;
  storeLevel = level;
  levelText->SetText(engine::ToText(level));
}

void StoreLevelUnlocker::Show() {
  avaliable = false;
  GetObject().SetActive(true);
  GetObject().SetLocalScale(engine::Vec3(0));
  tween::Scale(GetObject(), 1, _showAnimDuration).Ease(_showAnimCurve).Delay(_showAnimDelay);
}

void StoreLevelUnlocker::Hide(bool anim) {
  if (!anim) {
    Release();
    particle->Stop();
    return;
  }
  // From here until Release, HideWhenCameraFocus has no effect, so the leaving cannot start twice
  // that way.
  isLeaving = true;
  // Clear of the pad that is about to rise in its place.
  GetObject().SetPosition(GetObject().Position() + engine::kUp * 0.04f);
  particle->Play();
  tween::ShakePosition(*star, {.strength = engine::Vec3(0.2f)}, 1);
  // With the default times Release comes 3 seconds after Hide: 1 of delay, 1 of shrinking and 1
  // more.
  tween::Scale(GetObject(), 0, _hideAnimDuration).Ease(_hideAnimCurve).Delay(_hideAnimmDelay).OnComplete([this] {
    After(1, [this] { Release(); });
  });
}

void StoreLevelUnlocker::Release() {
  avaliable = true;
  isLeaving = false;
  GetObject().SetActive(false);
}

void StoreLevelUnlocker::OnUpdate() {
  if (!playOnCameraFocusHide || !IsCentredOnScreen(GetObject().Position())) return;
  // Cleared first, or Hide would start again on every frame that finds the lock centred.
  playOnCameraFocusHide = false;
  Hide(true);
}

}  // namespace Tolvane
