/*
 * An icon flies from a point of the screen to a target picture, and the wallet grows when it
 * lands. A target enters itself in the animator asset on enable and clears the entry on disable,
 * which tells Play whether there is somewhere to fly. Play takes an icon from the pool, Initialize
 * hangs it under the target, and the end of the move calls OnMoveSequenceEnded to credit, return
 * the icon and bounce the target.
 */
#include "game/gameplay/economy/FloatingImageResourceAnimator.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/helpers/TweenHelper.h"

namespace Tolvane::Brimwork::Economy {
namespace {

constexpr float kBurstPixels = 100;

// The local position that shows an element, centred on its parent, at a point of the screen.
engine::Vec3 OffsetTo(engine::Object& element, engine::Vec2 screenPoint) {
  ui::Rect& rect = ui::Rect::Of(element);
  element.SetLocalPosition({0, 0, 0});
  rect.MoveTo(screenPoint);
  // The exchange leaves rect.at at zero, so the offset is not counted twice once the caller sets
  // it as the local position: (120, -40) comes back as (120, -40, 0).
  return {std::exchange(rect.at, engine::Vec2(0)), 0};
}

}  // namespace

void ResourceTargetImage::Describe(engine::Fields<ResourceTargetImage>& fields) {
  ENGINE_FIELDS(fields, floatingImageResourceAnimator, _resourceImageScalable);
}
ENGINE_REGISTER(ResourceTargetImage);

void ResourceTargetImage::OnWake() {
  _tween = tween::PunchScale(*_resourceImageScalable, engine::Vec3(0.7f), 0.3f, 10, 0).Keep().Pause();
}

void ResourceTargetImage::OnEnable() { floatingImageResourceAnimator->ResourceTargetImage = this; }

void ResourceTargetImage::OnDisable() { floatingImageResourceAnimator->ResourceTargetImage = nullptr; }

ENGINE_REGISTER(AnimatedResourceEntity);

void AnimatedResourceEntity::Initialize(Data::IntVariable& wallet, int amount, ResourceTargetImage& target,
                                        AnimatedResourceEntityPool& pool, engine::Vec2 screenPosition) {
  _intVariable = wallet;
  _resourceAmount = amount;
  _resourceTargetImage = target;
  _animatedResourceEntityPool = pool;

  engine::Object& icon = GetObject();
  // The parent comes first, because OffsetTo yields a position local to it.
  icon.SetParent(&target.GetObject(), false);
  icon.SetLocalPosition(OffsetTo(icon, screenPosition));
  icon.SetLocalScale({0, 0, 0});
}

void AnimatedResourceEntity::OnMoveSequenceEnded() {
  // The wallet is read on landing, not at take-off, so icons in flight together each add their
  // share.
  _intVariable->SetRuntimeValue(_intVariable->RuntimeValue() + _resourceAmount);
  _animatedResourceEntityPool->PutBackToPool(*this);
  GetObject().SetLocalScale({1, 1, 1});
  _resourceTargetImage->PlayFeedback();
}

void FloatingImageResourceAnimator::Describe(engine::Fields<FloatingImageResourceAnimator>& fields) {
  ENGINE_FIELDS(fields, animatedResourceEntityPool, _resource, _visualizationDuration);
}

void FloatingImageResourceAnimator::Play(engine::Vec2 screenPosition, int amount) const {
  if (!ResourceTargetImage) return _resource->SetRuntimeValue(_resource->RuntimeValue() + amount);

  AnimatedResourceEntity& entity = animatedResourceEntityPool->TakeFromPool();
  entity.Initialize(*_resource, amount, *ResourceTargetImage, *animatedResourceEntityPool, screenPosition);
  engine::Object& icon = entity.GetObject();
  const engine::Vec3 burst(engine::Random::Instance().InUnitDisc() * kBurstPixels, 0);
  TweenHelper::MoveUI(icon, icon.Position() + burst, _visualizationDuration,
                      [&entity] { entity.OnMoveSequenceEnded(); });
}

}  // namespace Tolvane::Brimwork::Economy
