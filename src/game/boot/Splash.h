#pragma once

#include "engine/core/Component.h"

namespace ui {
class Slider;
}

namespace Ovra::Loadable {
class LoadableLoader;
}

namespace Tolvane::UI::Splash {

// Eases towards the loader's progress, and never back.
class SplashLoaderBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<SplashLoaderBar>& fields);

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Ref<Ovra::Loadable::LoadableLoader> loader;
  engine::Ref<ui::Slider> slider;
};

}  // namespace Tolvane::UI::Splash

namespace Tolvane::Brimwork::Booting {

// Squashes, hops and lands for as long as the loading takes.
class LoadingScreenTween final : public engine::Component {
  void OnStart() override;
};

}  // namespace Tolvane::Brimwork::Booting
