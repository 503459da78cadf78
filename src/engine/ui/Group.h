#pragma once

#include "engine/core/Fields.h"

namespace ui {

// Fades, locks or lets the pointer through everything on and below its object. Groups within groups multiply.
class Group final : public engine::Component {
 public:
  static void Describe(engine::Fields<Group>& fields);
  // Whether no group on or above the object locks it.
  static bool AllowsInteraction(const engine::Object& object);

  // At 0 the group is unseen but still blocks the pointer.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Hides whatever reaches past its rectangle, from the eye and from the pointer.
class Mask : public engine::Component {};

}  // namespace ui
