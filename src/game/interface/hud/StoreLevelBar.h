#pragma once

#include "engine/core/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// The store's name and level, and all its stars against all that the next level needs.
class StoreLevelBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<StoreLevelBar>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStarChange(int oldValue, int newValue);

  engine::Ref<ui::Text> StoreName;
  engine::Ref<ui::Text> StoreLevel;
  engine::Ref<ui::Text> StoreExp;
  engine::Ref<ui::Image> StoreExpBar;
};

}  // namespace Tolvane
