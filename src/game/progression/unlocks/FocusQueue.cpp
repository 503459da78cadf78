/*
 * Turns the camera to one requested target at a time and holds each look for its requested
 * seconds. Two lists are kept in step, the group's members and their seconds left, so they are
 * pushed and popped together. Update works on the front pair and switches the virtual camera off
 * once the group is empty. A bare point borrows a pooled anchor, which goes back when its request
 * ends or is refused.
 */
#include "game/progression/unlocks/FocusQueue.h"

#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

constexpr float kShortestLook = 0.01f;

}  // namespace

bool IsCentredOnScreen(engine::Vec3 point) {
  const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(point);
  // The middle 30% of the screen each way: (0.5, 0.6) counts as centred, (0.5, 0.7) does not.
  return seen.x > 0.35f && seen.x < 0.65f && seen.y > 0.35f && seen.y < 0.65f;
}

void FocusQueue::Describe(engine::Fields<FocusQueue>& fields) {
  ENGINE_FIELDS(fields, focusVirtualCamera, focusTargetGroup);
}

void FocusQueue::Request(engine::Object* target, float duration) {
  if (target && focusTargetGroup->Contains(*target) && target->IsActive()) return;
  // A refused anchor goes back here, because no request will ever end for it.
  if (!Accepts(target, duration)) return ReleaseAnchor(target);
  focusTargetGroup->members.push_back({target});
  cameraLookAtDurationList.push_back(duration);
  AimAtFront();
}

bool FocusQueue::Accepts(const engine::Object* target, float duration) const {
  if (duration < kShortestLook) return false;
  if (target && target->IsActive()) return true;
  Debug::LogError("UnlockManager CameraAnim _transform is null or not active");
  return false;
}

engine::Object& FocusQueue::AnchorAt(engine::Vec3 point) {
  if (freeAnchors.empty()) freeAnchors.emplace_back(engine::Object::Create("Unlock Anim Target"));
  engine::Object& anchor = *takenAnchors.emplace_back(freeAnchors.back());
  freeAnchors.pop_back();
  anchor.SetPosition(point);
  return anchor;
}

void FocusQueue::ReleaseAnchor(engine::Object* target) {
  // Targets that did not come from AnchorAt are not in takenAnchors, so they are left alone.
  if (std::erase(takenAnchors, target) > 0) freeAnchors.emplace_back(target);
}

void FocusQueue::Update(bool paused) {
  auto& members = focusTargetGroup->members;
  if (members.empty()) return focusVirtualCamera->GetObject().SetActive(false);
  if (paused) return;

  // Read before the erase below, since ReleaseAnchor still needs it afterwards.
  engine::Object* front = members.front().target;
  float& secondsLeft = cameraLookAtDurationList.front();
  if (secondsLeft <= 0) {
    cameraLookAtDurationList.pop_front();
    members.erase(members.begin());
    ReleaseAnchor(front);
    AimAtFront();
  } else if (!front || !front->IsActive() || IsCentredOnScreen(front->Position())) {
    // A target that cannot be seen must not hold up the rest.
    secondsLeft -= engine::Time::Delta();
  }
  focusVirtualCamera->GetObject().SetActive(true);
}

void FocusQueue::AimAtFront() {
  auto& members = focusTargetGroup->members;
  for (auto& member : members) member.weight = &member == &members.front() ? 1 : 0;
}

}  // namespace Tolvane
