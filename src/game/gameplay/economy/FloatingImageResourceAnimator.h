#pragma once

#include "engine/tween/Tween.h"
#include "game/gameplay/pickables/ObjectPool.h"

namespace Tolvane::Brimwork::Economy {

class AnimatedResourceEntity;
class FloatingImageResourceAnimator;

using AnimatedResourceEntityPool = ObjectPool<AnimatedResourceEntity>;

// The picture on the screen that icons fly to while it is enabled. It bounces as each arrives.
class ResourceTargetImage final : public engine::Component {
 public:
  static void Describe(engine::Fields<ResourceTargetImage>& fields);

  void PlayFeedback() const { _tween.Restart(); }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<FloatingImageResourceAnimator> floatingImageResourceAnimator;
  engine::Ref<engine::Object> _resourceImageScalable;
  tween::Tween _tween;
};

// An icon in flight, with the amount that it brings.
class AnimatedResourceEntity final : public engine::Component {
 public:
  void Initialize(Data::IntVariable& wallet, int amount, ResourceTargetImage& target, AnimatedResourceEntityPool& pool,
                  engine::Vec2 screenPosition);
  void OnMoveSequenceEnded();

 private:
  engine::Ref<Data::IntVariable> _intVariable;
  engine::Ref<AnimatedResourceEntityPool> _animatedResourceEntityPool;
  engine::Ref<ResourceTargetImage> _resourceTargetImage;
  int _resourceAmount = 0;
};

// Flies an icon across the screen, and credits its amount only when it arrives.
class FloatingImageResourceAnimator final : public engine::Asset {
 public:
  static void Describe(engine::Fields<FloatingImageResourceAnimator>& fields);

  // With nowhere to fly to, the amount is credited at once.
  void Play(engine::Vec2 screenPosition, int amount) const;

  engine::Ref<Economy::ResourceTargetImage> ResourceTargetImage;

 private:
  engine::Ref<AnimatedResourceEntityPool> animatedResourceEntityPool;
  engine::Ref<Data::IntVariable> _resource;
  float _visualizationDuration = 0.5f;
};

}  // namespace Tolvane::Brimwork::Economy
