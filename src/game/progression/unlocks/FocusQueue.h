#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Object;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

namespace Tolvane {

// Whether the main camera has a point in the middle of the screen.
bool IsCentredOnScreen(engine::Vec3 point);

// The things that the camera has been asked to look at, one after another. A look lasts from when its target is
// centred.
class FocusQueue {
 public:
  static void Describe(engine::Fields<FocusQueue>& fields);

  // A target that is already waiting keeps its earlier request.
  void Request(engine::Object* target, float duration);
  // Taken until its request is over or refused.
  engine::Object& AnchorAt(engine::Vec3 point);
  void Update(bool paused);

 private:
  bool Accepts(const engine::Object* target, float duration) const;
  void AimAtFront();
  void ReleaseAnchor(engine::Object* target);

  engine::Ref<engine::VirtualCamera> focusVirtualCamera;
  engine::Ref<engine::TargetGroup> focusTargetGroup;

  // Seconds left for each member of the group.
  std::deque<float> cameraLookAtDurationList;
  std::vector<engine::Ref<engine::Object>> takenAnchors;
  std::vector<engine::Ref<engine::Object>> freeAnchors;
};

}  // namespace Tolvane
