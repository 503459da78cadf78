#pragma once

#include "engine/core/Component.h"

namespace ui {

// Marks, on an overlay, the part of the screen that its buttons and bars leave clear of the world, so that a following
// camera can keep what matters there. It speaks for the overlay while it is enabled.
class ClearView final : public engine::Component {
 public:
 private:
  void OnLateUpdate() override;
  void OnDisable() override;
};

}  // namespace ui
