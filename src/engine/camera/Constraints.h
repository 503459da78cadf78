#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Components that pose their object after everything else has moved, for as long as they are enabled.
namespace engine {

// Keeps a label square to the screen.
class Billboard final : public Component {
  void OnLateUpdate() override;
};

// Points the object's z at a target, then turns it by the offset.
class LookAtConstraint final : public Component {
 public:
  static void Describe(Fields<LookAtConstraint>& fields);

  Ref<Object> target;
  Quat rotationOffset;

 private:
  void OnLateUpdate() override;
};

// Gives the object the weighted mean of its sources' positions and rotations, as if it were a child of them all.
class ParentConstraint final : public Component {
 public:
  struct Source {
    Ref<Object> object;
    float weight = 1;
    Quat rotationOffset = Quat(1, 0, 0, 0);
  };

  std::vector<Source> sources;

 private:
  void OnLateUpdate() override;
};

}  // namespace engine
