/*
 * Maps progress through a curve to the image's fill, with a haptic pulse and a sound while the
 * player drives progress above zero.
 */
#include "game/store/facilities/VIPProgressBar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/Haptics.h"

namespace Tolvane {

ENGINE_REGISTER(VIPProgressBar);

void VIPProgressBar::Describe(engine::Fields<VIPProgressBar>& fields) {
  ENGINE_FIELDS(fields, image, bg, curve, audioSource);
}

void VIPProgressBar::OnWake() { image->SetFill(0); }

void VIPProgressBar::SetProgress(float progress, bool isPlayer) {
  const bool driven = isPlayer && progress > 0;
  if (driven) LightHaptic();
  if (audioSource) {
    if (!driven) {
      audioSource->Stop();
    } else if (!audioSource->IsPlaying()) {
      // The sound setting is read only when play starts, so a change made meanwhile counts from
      // the next start.
      audioSource->mute = !Account().IsSoundOn;
      audioSource->Play();
    }
  }
  image->SetFill(curve.Evaluate(progress));
}

}  // namespace Tolvane
