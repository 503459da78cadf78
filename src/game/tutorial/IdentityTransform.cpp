/*
 * Finds objects by id, first in the manager's registry and then by a search through the world. A
 * tag enters the registry when it wakes and leaves it when destroyed, and SetID moves it from one
 * id to another. The two public lookups differ only in whether the search takes in inactive
 * objects.
 */
#include "game/tutorial/IdentityTransform.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/tutorial/IdentityTransformManager.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using Tolvane::UI::Misc::IdentityTransformManager;

engine::Object* FindTagged(const std::string& id, engine::Inactive inactive) {
  if (id.empty()) return nullptr;
  // A registered tag is returned even if its object is inactive; `inactive` matters only for the
  // search below.
  if (const IdentityTransform* tag = IdentityTransformManager::Instance().GetIdentityTransform(id))
    return &tag->GetObject();
  // Also finds a tag whose entry was taken over: if A and B share an id and B, registered later,
  // is destroyed, A is found only here.
  for (const IdentityTransform* tag : engine::World::Instance().FindAll<IdentityTransform>(inactive)) {
    if (tag->ID() == id) return &tag->GetObject();
  }
  return nullptr;
}

}  // namespace

void IdentityTransform::Describe(engine::Fields<IdentityTransform>& fields) {
  fields.Add<&IdentityTransform::id>("ID");
}
ENGINE_REGISTER(IdentityTransform);

engine::Object* IdentityTransform::GetTransformByIdentity(const std::string& id) {
  return FindTagged(id, engine::Inactive::Skip);
}

void IdentityTransform::SetID(std::string newId) {
  // Must come before the id changes, since the entry is looked up under the old one.
  UnRegister();
  id = std::move(newId);
  Register();
}

void IdentityTransform::Register() {
  if (!id.empty()) IdentityTransformManager::Instance().AddIdentityTransform(id, *this);
}

void IdentityTransform::UnRegister() { IdentityTransformManager::Instance().RemoveIdentityTransform(id, *this); }

engine::Object* Utilities::GetTransformByID(const std::string& id) { return FindTagged(id, engine::Inactive::Include); }

}  // namespace Quenby::TUTORIAL_SYSTEM
