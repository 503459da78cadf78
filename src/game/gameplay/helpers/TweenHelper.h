#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "game/gameplay/Brimwork.h"

// The shapes in which items, notes and icons move.
namespace Tolvane::Brimwork::Helpers::TweenHelper {

using Callback = std::function<void()>;

// A hop of height 1 that turns to the Euler angles on the way.
void Jump(engine::Object& item, engine::Vec3 target, engine::Vec3 rotation, float duration);
tween::Tween Jump(engine::Object& item, const engine::Object& targetPoint);
// Snaps to the local angles, then jumps at an even pace: the way into a slot.
tween::Tween Jump(engine::Object& item, engine::Vec3 targetPoint, float jumpPower, int numJumps, float duration,
                  engine::Vec3 angles = {}, Callback onComplete = nullptr);
// Keeps its rotation and slows as it lands: the way into a bin or a pad.
tween::Tween Jump(engine::Object& item, engine::Vec3 targetPoint, float jumpPower, int numJumps, float duration,
                  Callback onComplete);
void SetParentAndJump(engine::Object& item, engine::Object& to, engine::Vec3 target);
// Shrinks away into the new parent.
void SetParentAndJump(engine::Object& item, engine::Object& to, Callback onJumped);

tween::Tween ShowSlowly(engine::Object& object, engine::Vec3 targetScale, float duration,
                        Callback onComplete = nullptr);
// Deactivates the object once it has shrunk.
void DisappearSlowly(engine::Object& object);
tween::Tween DisappearSlowly(engine::Object& object, float duration, Callback onCompleted);
tween::Tween DisappearSlowlyToPool(Pickable& item);
void JumpToDisappearIntoPool(Pickable& item, engine::Vec3 targetPoint, float jumpPower, int numJumps, float duration);

void CompleteAll(const engine::Object& object);
void KillAllTweens(const engine::Object& object);
// In unscaled time.
void DelayedCall(engine::Tracked& owner, float delay, Callback callback);

void ShakeScale(engine::Object& object, engine::Vec3 strength, float duration);
void PunchScale(engine::Object& object, engine::Vec3 punch, float duration);
// Bursts out to the target, then dives into its parent; 1.3 durations in all.
void MoveUI(engine::Object& icon, engine::Vec3 target, float duration, Callback onComplete);

struct Payment {
  int target;
  float seconds;
};

// How far the wallet takes a pad. The time goes with the share of the price that the count ends on.
Payment PlanPayment(int requiredResource, int collectedResource, int myResource, float spendingSpeed);
tween::Tween SpendResource(engine::Tracked& owner, int requiredResource, int collectedResource, int myResource,
                           float spendingSpeed, Ease resourceSpendEase, std::function<void(int)> onTweenUpdate);

}  // namespace Tolvane::Brimwork::Helpers::TweenHelper

namespace Tolvane::Brimwork {
namespace TweenHelper = Helpers::TweenHelper;
}
