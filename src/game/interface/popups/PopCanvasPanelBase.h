#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/interface/popups/IPopPanel.h"
#include "game/interface/popups/WindowFade.h"

namespace ui {
class Group;
class Rect;
}  // namespace ui

namespace Pendrel::Util {
class CanvasPanel;
}

namespace Tolvane {

// Base of every popup: it fades and slides in and out, and each close saves the game. Its object has a Canvas and a
// Group and is authored active; it hides itself when it starts. Subclasses call the hooks that they override.
class PopCanvasPanelBase : public engine::Component, public IPopPanel {
 public:
  using FadeInDirection = Tolvane::FadeInDirection;

  static constexpr float fadeDuration = 0.1f;
  static constexpr float moveDistance = -80;

  static void Describe(engine::Fields<PopCanvasPanelBase>& fields);

  int GetSortLayer() const override;
  void SetSortLayer(int layer) override;
  void Open() override;
  void Close() override;
  bool IsBlock3D() const override { return _isBlock3D; }
  // Still true while it fades out.
  bool IsShowing() const override;
  bool GetDisablePlayerMovementWhenOpen() const override { return _disablePlayerMovementWhenOpen; }

  bool IsPlayingHideAnim() const { return _isPlayingHideAnim; }
  // The sound and the tap that a popup's buttons give.
  static void OnClick();

  bool IsFixSortLayer = false;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  void InternalShow();
  void InternalHide();
  // Hides it at once, even in mid-fade, and saves nothing.
  void Withdraw();

  engine::Ref<ui::Group> _canvasGroup;

 private:
  engine::Routine FadeIn();
  engine::Routine FadeOut();
  // From 0, gone, to 1, in place.
  void SetPresence(float presence);

  bool _isBlock3D = true;
  bool _isFadeEnable = true;
  FadeInDirection _moveInDirection = FadeInDirection::FromDown;
  // The part of the window that slides.
  engine::Ref<ui::Rect> _moveRect;
  bool _disablePlayerMovementWhenOpen = true;

  engine::Ref<Pendrel::Util::CanvasPanel> _canvasPanel;
  engine::Vec2 _originalMoveRectPos;
  bool _isPlayingShowAnim = false;
  bool _isPlayingHideAnim = false;
  engine::Task fade;
};

}  // namespace Tolvane
