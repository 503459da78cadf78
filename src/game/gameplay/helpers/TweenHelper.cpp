/*
 * Wraps the engine's tweens in ready-made hops, scale changes, shakes and a price count, and keeps
 * no state between calls. Each function starts its tween on the object it is given, and those that
 * return a tween let the caller chain onto it or put it in a sequence. Clean-up such as
 * deactivating or pooling hangs on the completion callback, so it waits for the motion to end.
 */
#include "game/gameplay/helpers/TweenHelper.h"

#include <limits>

#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork::Helpers::TweenHelper {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kHopHeight = 1;
constexpr float kParentHopSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.2f;
// The smallest positive normal float, not the most negative one, so a shrink ends just above a
// scale of exactly zero.
constexpr float kAlmostNothing = std::numeric_limits<float>::min();
constexpr float kSoftOvershoot = 2;
constexpr float kHardOvershoot = 5;

}  // namespace

void Jump(Object& item, Vec3 target, Vec3 rotation, float duration) {
  tween::Jump(item, target, kHopHeight, 1, duration);
  tween::Rotate(item, rotation, duration);
}

tween::Tween Jump(Object& item, const Object& targetPoint) {
  return tween::Jump(item, targetPoint.Position(), kHopHeight, 1, 1);
}

tween::Tween Jump(Object& item, Vec3 targetPoint, float jumpPower, int numJumps, float duration, Vec3 angles,
                  Callback onComplete) {
  // Takes effect at the call, not when the returned tween starts to play. A call with five
  // arguments, like the one in JumpToDisappearIntoPool, lands in this overload and so snaps to the
  // default angles.
  item.SetLocalEuler(angles);
  return Jump(item, targetPoint, jumpPower, numJumps, duration, std::move(onComplete)).Ease(Ease::Linear);
}

tween::Tween Jump(Object& item, Vec3 targetPoint, float jumpPower, int numJumps, float duration, Callback onComplete) {
  return tween::Jump(item, targetPoint, jumpPower, numJumps, duration).OnComplete(std::move(onComplete));
}

void SetParentAndJump(Object& item, Object& to, Vec3 target) {
  item.SetParent(&to);
  tween::JumpLocal(item, target, kHopHeight, 1, kParentHopSeconds);
}

void SetParentAndJump(Object& item, Object& to, Callback onJumped) {
  item.SetParent(&to);
  tween::JumpLocal(item, {0, 0, 0}, kHopHeight, 1, kParentHopSeconds).OnComplete(std::move(onJumped));
  // Runs for the same 0.4 seconds as the hop, so the item is gone as it lands. InBack swells it
  // briefly before it shrinks.
  tween::Scale(item, 1e-5f, kParentHopSeconds).Ease(Ease::InBack, kHardOvershoot).OnComplete([&item] {
    item.SetActive(false);
  });
}

tween::Tween ShowSlowly(Object& object, Vec3 targetScale, float duration, Callback onComplete) {
  object.SetActive(true);
  return tween::Scale(object, targetScale, duration)
      .Ease(Ease::OutBack, kSoftOvershoot)
      .OnComplete(std::move(onComplete));
}

void DisappearSlowly(Object& object) {
  tween::Scale(object, kAlmostNothing, kShrinkSeconds).OnComplete([&object] { object.SetActive(false); });
}

tween::Tween DisappearSlowly(Object& object, float duration, Callback onCompleted) {
  return tween::Scale(object, kAlmostNothing, duration)
      .Ease(Ease::InBack, kSoftOvershoot)
      .OnComplete(std::move(onCompleted));
}

tween::Tween DisappearSlowlyToPool(Pickable& item) {
  return tween::Scale(item.GetObject(), kAlmostNothing, kShrinkSeconds).OnComplete([&item] { item.ReleaseToPool(); });
}

// The shrink is appended, so the item goes back to its pool only after the last hop has landed.
void JumpToDisappearIntoPool(Pickable& item, Vec3 targetPoint, float jumpPower, int numJumps, float duration) {
  tween::Sequence(item.GetObject())
      .Append(Jump(item.GetObject(), targetPoint, jumpPower, numJumps, duration))
      .Append(DisappearSlowlyToPool(item));
}

void CompleteAll(const Object& object) { tween::Complete(object); }

void KillAllTweens(const Object& object) { tween::Kill(object); }

void DelayedCall(engine::Tracked& owner, float delay, Callback callback) {
  tween::After(owner, delay, std::move(callback)).Unscaled();
}

void ShakeScale(Object& object, Vec3 strength, float duration) {
  tween::ShakeScale(object, {.strength = strength}, duration);
}

void PunchScale(Object& object, Vec3 punch, float duration) { tween::PunchScale(object, punch, duration, 2, 1); }

void MoveUI(Object& icon, Vec3 target, float duration, Callback onComplete) {
  // With a duration of 1, the burst takes 0 to 0.3, the dive 0.3 to 1.0 and the shrink 0.3 to 1.3.
  // Both later tweens start together, and the callback waits for the longer one.
  tween::Sequence(icon)
      .Append(tween::Move(icon, target, duration * 0.3f))
      .Join(tween::Scale(icon, 1, duration * 0.3f))
      .Append(tween::Scale(icon, 0.5f, duration).Ease(Ease::InBack, kHardOvershoot))
      .Join(tween::MoveLocal(icon, {0, 0, 0}, duration * 0.7f).Ease(Ease::InQuart))
      .OnComplete(std::move(onComplete));
}

Payment PlanPayment(int requiredResource, int collectedResource, int myResource, float spendingSpeed) {
  // The payment is capped by what is still owed and by the wallet, and never goes below zero. A
  // price of 100 with 40 collected and 30 in the wallet gives a target of 70; a pad that is
  // already overpaid keeps its count.
  const int target = collectedResource + std::clamp(requiredResource - collectedResource, 0, std::max(0, myResource));
  // A free pad would divide by zero below.
  if (requiredResource <= 0) return {target, 0};
  // spendingSpeed is the seconds for a whole price, so a larger value is slower. A target of 70
  // out of 100 at speed 2 takes 1.4 seconds.
  return {target, static_cast<float>(target) / static_cast<float>(requiredResource) * spendingSpeed};
}

tween::Tween SpendResource(engine::Tracked& owner, int requiredResource, int collectedResource, int myResource,
                           float spendingSpeed, Ease resourceSpendEase, std::function<void(int)> onTweenUpdate) {
  const Payment payment = PlanPayment(requiredResource, collectedResource, myResource, spendingSpeed);
  return tween::Count(owner, collectedResource, payment.target, payment.seconds, std::move(onTweenUpdate))
      .Ease(resourceSpendEase);
}

}  // namespace Tolvane::Brimwork::Helpers::TweenHelper
