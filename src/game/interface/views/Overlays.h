#pragma once

#include "game/util/Singleton.h"

namespace ui {
class Canvas;
}

namespace Tolvane::UI::Misc {

// Stays up across scene loads until a store reports that it can be shown.
class LoadingCanvas final : public engine::Component {
 private:
  void OnWake() override;
};

// A backdrop for full-screen adverts.
class AdBackgroundCanvas final : public Ovra::Util::DontDestroySingleton<AdBackgroundCanvas> {
 public:
  static void Describe(engine::Fields<AdBackgroundCanvas>& fields);

  void SetCanvasActive(bool active) const;

 private:
  engine::Ref<ui::Canvas> canvas;
};

}  // namespace Tolvane::UI::Misc
