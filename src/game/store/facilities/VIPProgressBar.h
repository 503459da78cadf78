#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
  // Points of progress and fill, joined by straight lines.
  std::vector<engine::Vec2> curve = {{0, 0}, {1, 1}};
  engine::Ref<engine::AudioSource> audioSource;

 private:
  void Validate() const override;
  void OnWake() override;
  float FillAt(float progress) const;
};

}  // namespace Tolvane
