/*
 * Runs one hook over a sorted list of components. Join only queues a component, and the next Run
 * sorts it in, so a hook may cause joins without disturbing the loop that called it. The listed
 * flag keeps a component from being queued twice and is cleared when Run drops it.
 */
#include "engine/core/HookList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

HookList::HookList(Hook hook)
    : call(hook == Hook::FixedStep ? &Component::OnFixedStep
           : hook == Hook::Update  ? &Component::OnUpdate
                                   : &Component::OnLateUpdate),
      wanted(static_cast<Component::Flag>(Component::kWantsFixedStep << static_cast<int>(hook))),
      listed(static_cast<Component::Flag>(Component::kListedForFixedStep << static_cast<int>(hook))) {}

void HookList::Join(Component& component) {
  if (!component.Has(wanted) || component.Has(listed)) return;
  component.Set(listed, true);
  arrivals.emplace_back(component);
}

bool HookList::Belongs(const Component* component) const {
  return component && component->ActiveAndEnabled() && component->Has(wanted);
}

void HookList::Run(bool held) {
  for (Ref<Component>& arrival : arrivals) {
    if (!arrival) continue;
    const int order = arrival->GetType().order;
    // Searching from the back keeps equal orders in order of arrival: among 0, 0, 5 a new 0 lands
    // just before the 5.
    const auto lastBefore = std::find_if(members.rbegin(), members.rend(), [order](const Component* member) {
      return member && member->GetType().order <= order;
    });
    members.insert(lastBefore.base(), std::move(arrival));
  }
  arrivals.clear();

  std::size_t kept = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    Component* component = members[i];
    if (Belongs(component) && (!held || component->RunsWhileHeld())) Guarded([&] { (component->*call)(); });
    // Asked again because the hook may have switched its component off. One skipped while held
    // still belongs and stays.
    if (Belongs(component)) {
      if (kept != i) members[kept] = std::move(members[i]);
      ++kept;
    } else if (component) {
      component->Set(listed, false);
    }
  }
  members.resize(kept);
}

}  // namespace engine
