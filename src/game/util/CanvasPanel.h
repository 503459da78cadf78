#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "game/util/Singleton.h"

namespace ui {
class Canvas;
}

namespace Pendrel::Util {

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// A panel that hides, with the panels below it, by switching off its canvas. Its object stays active and at work.
class CanvasPanel : public engine::Component, public IPanel {
 public:
  void Show() override;
  void Hide() override;
  bool IsShowing() const;
  ui::Canvas& Canvas() const { return *canvas; }

  engine::Signal<> OnHide;

 protected:
  void OnWake() override;

 private:
  engine::Ref<ui::Canvas> canvas;
  std::vector<engine::Ref<IPanel>> _childCanvasPanels;
};

template <class T>
class CanvasPanelSingleton : public DestroyableSingleton<T, CanvasPanel> {
 protected:
  void OnWake() override {
    DestroyableSingleton<T, CanvasPanel>::OnWake();
    CanvasPanel::OnWake();
  }
};

}  // namespace Pendrel::Util
