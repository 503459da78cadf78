#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Curve.h"

namespace engine {
class AudioSource;
}
namespace ui {
class Image;
}

namespace Tolvane {

// Shows how far the waking or the cleaning of a seat has got. It is heard and felt only while the player drives it.
class VIPProgressBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<VIPProgressBar>& fields);

  void SetProgress(float progress, bool isPlayer);

  engine::Ref<ui::Image> image;
  engine::Ref<ui::Image> bg;
  // From progress to fill.
  tween::Curve curve;
  engine::Ref<engine::AudioSource> audioSource;

 private:
  void OnWake() override;
};

}  // namespace Tolvane
