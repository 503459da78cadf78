#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork::TweenFeedbacks {

// An authored jolt of an object's scale.
class TweenFeedback : public engine::Asset {
 public:
  static void Describe(engine::Fields<TweenFeedback>& fields);

  // Completes what is playing on the object first, so that jolts never add up.
  void Play(engine::Object& object) const;

  float Duration = 0.5f;

 protected:
  engine::Vec3 _targetScale{0.2f};

 private:
  virtual void OnTweening(engine::Object& object) const = 0;
};

class PunchScaleFeedback final : public TweenFeedback {
 private:
  void OnTweening(engine::Object& object) const override;
};

class ShakeScaleFeedback final : public TweenFeedback {
 private:
  void OnTweening(engine::Object& object) const override;
};

}  // namespace Tolvane::Brimwork::TweenFeedbacks
