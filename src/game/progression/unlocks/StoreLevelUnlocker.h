#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class ParticleEmitter;
}

namespace ui {
class Text;
}

namespace Tolvane {

struct UnlockConfig;

// The lock that stands where a row waits for a higher store level.
class StoreLevelUnlocker final : public engine::Component {
 public:
  static void Describe(engine::Fields<StoreLevelUnlocker>& fields);

  void SetUnlockConfig(const UnlockConfig& row, int level);
  void Show();
  void Hide(bool anim);
  // It goes only once the player can watch.
  void HideWhenCameraFocus() { playOnCameraFocusHide = !isLeaving; }

  // Kept when the marker is freed.
  const UnlockConfig* unlockConfig = nullptr;
  int storeLevel = 0;
  bool avaliable = false;

 private:
  void OnUpdate() override;

  void Release();

  engine::Ref<ui::Text> levelText;
  tween::Ease _showAnimCurve = tween::Ease::OutBack;
  float _showAnimDuration = 1;
  float _showAnimDelay = 1;
  tween::Ease _hideAnimCurve = tween::Ease::InBack;
  float _hideAnimDuration = 1;
  float _hideAnimmDelay = 1;
  engine::Ref<engine::ParticleEmitter> particle;
  // The badge that rattles as the lock goes.
  engine::Ref<engine::Object> star;

  bool playOnCameraFocusHide = false;
  bool isLeaving = false;
};

}  // namespace Tolvane
