#pragma once

#include "engine/ui/Text.h"
#include "game/gameplay/pickables/ObjectPool.h"

namespace Tolvane::Brimwork {

using TextPool = ObjectPool<ui::Text>;

namespace Economy {

// Shows an amount that drifts up from a point of the world and disappears.
class FloatingTextResourceAnimator final : public engine::Asset {
 public:
  static void Describe(engine::Fields<FloatingTextResourceAnimator>& fields);

  void Play(const engine::Object& start, const engine::Object& camera, int amount) const;

  engine::Ref<Brimwork::TextPool> TextPool;
  // How far it may drift to either side, and how far it rises.
  engine::Vec2 TextFloatingRandomRange{0.5f, 1};
  float FloatingDuration = 1;
};

}  // namespace Economy
}  // namespace Tolvane::Brimwork
