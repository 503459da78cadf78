/*
 * Plays a scale effect on an object. Play does the part that is common to all effects and leaves
 * the tween itself to OnTweening of the derived class.
 */
#include "game/gameplay/helpers/TweenFeedback.h"

#include "engine/core/Fields.h"
#include "game/gameplay/helpers/TweenHelper.h"

namespace Tolvane::Brimwork::TweenFeedbacks {

void TweenFeedback::Describe(engine::Fields<TweenFeedback>& fields) { ENGINE_FIELDS(fields, Duration, _targetScale); }
ENGINE_REGISTER(PunchScaleFeedback);
ENGINE_REGISTER(ShakeScaleFeedback);

void TweenFeedback::Play(engine::Object& object) const {
  // Must come before OnTweening, or it would complete the new effect too. It reaches every tween
  // on the object, not just earlier feedback.
  TweenHelper::CompleteAll(object);
  OnTweening(object);
}

void PunchScaleFeedback::OnTweening(engine::Object& object) const {
  TweenHelper::PunchScale(object, _targetScale, Duration);
}

void ShakeScaleFeedback::OnTweening(engine::Object& object) const {
  TweenHelper::ShakeScale(object, _targetScale, Duration);
}

}  // namespace Tolvane::Brimwork::TweenFeedbacks
