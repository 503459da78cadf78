#pragma once

#include "game/util/Singleton.h"

namespace ui {
class Canvas;
class Rect;
}  // namespace ui

namespace Tolvane::Misc {

// Keeps every overlay clear of the banner advert, by gathering its elements in one rectangle and raising that one's
// lower edge, and paints a strip behind the banner.
class CanvasScalerForBanner final : public Ovra::Util::DontDestroySingleton<CanvasScalerForBanner> {
 public:
  struct BannerShowPayload {
    bool isShow = false;
    float bannerOffsetY = 0;  // screen pixels
  };
  struct CanvasRecaculatePayload {
    engine::Ref<ui::Canvas> canvas;
  };

  static constexpr char RootRectName[] = "RootRectTransformForBanner";

  void UpdateContainer() const;
  void UpdateContainerForCanvas(ui::Canvas& canvas) const;
  static void ResizeRootRectTransform(const ui::Canvas& canvas, float offset);
  // Makes the strip behind the banner that share of the screen's height.
  static void ResizeCamera(float offsetRate, const ui::Canvas& bottomBannerCanvas);

 private:
  void OnWake() override;
  void OnBannerShow(const BannerShowPayload& payload);
  void CanvasRecaculate(const CanvasRecaculatePayload& payload) const;

  static ui::Rect* GetRootRectTransform(const ui::Canvas& canvas);
  static ui::Rect& NewRootRectTransform(const ui::Canvas& canvas);

  float bannerOffsetY = 0;
};

}  // namespace Tolvane::Misc

namespace Tolvane::UI::Misc {

// For a canvas that may appear after the banner has.
class UpdateCanvasForBanner final : public engine::Component {
 private:
  void OnEnable() override;
};

}  // namespace Tolvane::UI::Misc

namespace Tolvane {
using Misc::CanvasScalerForBanner;
}
