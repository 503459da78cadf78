/*
 * Listens for banner messages, stores the banner's height in pixels and applies it to every
 * overlay canvas in the world. A root overlay has its elements gathered under one child rectangle
 * whose bottom margin is raised, while the canvas named BottomBannerCanvas has its strip resized
 * instead. A canvas that is enabled later publishes a request of its own and is adjusted alone,
 * with the stored height.
 */
#include "game/interface/hud/CanvasScalerForBanner.h"

#include "engine/core/EventBus.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Tolvane::Misc {

ENGINE_REGISTER(CanvasScalerForBanner);

void CanvasScalerForBanner::OnWake() {
  DontDestroySingleton::OnWake();
  engine::EventBus::Subscribe<BannerShowPayload>(*this, &CanvasScalerForBanner::OnBannerShow);
  engine::EventBus::Subscribe<CanvasRecaculatePayload>(*this, &CanvasScalerForBanner::CanvasRecaculate);
}

void CanvasScalerForBanner::OnBannerShow(const BannerShowPayload& payload) {
  // Hiding stores 0, so the same pass that raises the overlays also lowers them again.
  bannerOffsetY = payload.isShow ? payload.bannerOffsetY : 0;
  UpdateContainer();
}

void CanvasScalerForBanner::CanvasRecaculate(const CanvasRecaculatePayload& payload) const {
  UpdateContainerForCanvas(*payload.canvas);
}

void CanvasScalerForBanner::UpdateContainer() const {
  for (ui::Canvas* canvas : engine::World::Instance().FindAll<ui::Canvas>(engine::Inactive::Include)) {
    UpdateContainerForCanvas(*canvas);
  }
}

void CanvasScalerForBanner::UpdateContainerForCanvas(ui::Canvas& canvas) const {
  const std::string& name = canvas.GetObject().Name();
  if (name == "AdBannerCanvas" || name == "FullScreenAdCanvas") return;
  // A nested canvas rises with the one round it.
  if (canvas.mode != ui::Canvas::Mode::Overlay || !canvas.IsRoot()) return;
  // Pixels become a share of the screen, then units of the canvas, whose size may differ: a banner
  // of 150 on a screen 3000 high gives 0.05, which is 96 on a canvas 1920 high.
  const float rate = bannerOffsetY / engine::Screen::Instance().Size().y;
  if (name == "BottomBannerCanvas") {
    ResizeCamera(rate, canvas);
  } else {
    ResizeRootRectTransform(canvas, rate * canvas.Size().y);
  }
}

void CanvasScalerForBanner::ResizeCamera(float offsetRate, const ui::Canvas& bottomBannerCanvas) {
  bottomBannerCanvas.GetObject().SetActive(true);
  if (const auto* strip = bottomBannerCanvas.GetObject().GetInChildren<ui::Image>()) {
    ui::Rect::Of(strip->GetObject()).size.y = offsetRate * bottomBannerCanvas.Size().y;
  }
}

void CanvasScalerForBanner::ResizeRootRectTransform(const ui::Canvas& canvas, float offset) {
  ui::Rect* root = GetRootRectTransform(canvas);
  if (!root) {
    // Copied before the new rectangle is made, so the list holds just the old elements and moving
    // them cannot disturb the loop.
    const std::vector<engine::Object*> elements = canvas.GetObject().Children();
    root = &NewRootRectTransform(canvas);
    for (engine::Object* element : elements) element->SetParent(&root->GetObject(), false);
  }
  root->margin.bottom = offset;
}

ui::Rect* CanvasScalerForBanner::GetRootRectTransform(const ui::Canvas& canvas) {
  const std::vector<engine::Object*>& children = canvas.GetObject().Children();
  if (children.size() != 1) return nullptr;
  engine::Object& child = *children.front();
  ui::Rect& rect = ui::Rect::Of(child);
  // The new name lets later calls recognise an adopted child, which no longer fills its parent
  // once its margin is raised.
  if (child.Name() != RootRectName && !rect.FillsParent()) return nullptr;
  child.SetName(RootRectName);
  return &rect;
}

ui::Rect& CanvasScalerForBanner::NewRootRectTransform(const ui::Canvas& canvas) {
  return ui::Rect::Of(engine::Object::Create(RootRectName, &canvas.GetObject()));
}

}  // namespace Tolvane::Misc

namespace Tolvane::UI::Misc {

ENGINE_REGISTER(UpdateCanvasForBanner);

void UpdateCanvasForBanner::OnEnable() {
  engine::EventBus::Publish(CanvasScalerForBanner::CanvasRecaculatePayload{GetObject().Require<ui::Canvas>()});
}

}  // namespace Tolvane::UI::Misc
