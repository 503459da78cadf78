/*
 * Registers groups and masks, and climbs from an object to its root to find whether an enabled
 * group locks it.
 */
#include "engine/ui/Group.h"

namespace ui {

void Group::Describe(engine::Fields<Group>& fields) { ENGINE_FIELDS(fields, alpha, interactable, blocksRaycasts); }
ENGINE_REGISTER(Group);
ENGINE_REGISTER(Mask);

bool Group::AllowsInteraction(const engine::Object& object) {
  const Group* group = object.Get<Group>();
  if (group && group->Enabled() && !group->interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace ui
