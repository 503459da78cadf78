/*
 * Play sets a pooled text one kUp above the start object, turns it to the camera once, and tweens
 * it upwards with a random sideways drift until the pool takes it back.
 */
#include "game/gameplay/economy/FloatingTextResourceAnimator.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Tolvane::Brimwork::Economy {

void FloatingTextResourceAnimator::Describe(engine::Fields<FloatingTextResourceAnimator>& fields) {
  ENGINE_FIELDS(fields, TextPool, TextFloatingRandomRange, FloatingDuration);
}

void FloatingTextResourceAnimator::Play(const engine::Object& start, const engine::Object& camera, int amount) const {
  // Looking at a point this far ahead of the camera, the text lies all but square to the screen.
  constexpr float kFarAhead = 500;

  ui::Text& text = TextPool->TakeFromPool();
  text.SetText(std::to_string(amount));
  engine::Object& label = text.GetObject();
  label.SetPosition(start.Position() + engine::kUp);
  label.LookAt(camera.Position() + kFarAhead * camera.Forward());

  // With the default range of (0.5, 1) the text rises by 1 and ends between 0.5 left and 0.5
  // right, measured along the start object's own right.
  const float drift = engine::Random::Instance().Range(-TextFloatingRandomRange.x, TextFloatingRandomRange.x);
  const engine::Vec3 end = label.Position() + engine::kUp * TextFloatingRandomRange.y + start.Right() * drift;
  tween::Move(label, end, FloatingDuration).OnComplete([pool = TextPool, &text] { pool->PutBackToPool(text); });
}

}  // namespace Tolvane::Brimwork::Economy
