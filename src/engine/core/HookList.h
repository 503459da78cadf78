#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The components that get one per-frame hook. A component leaves the list when it stops running, and for good when it
// turns out not to override the hook.
class HookList {
 public:
  enum class Hook { FixedStep, Update, LateUpdate };

  explicit HookList(Hook hook);

  void Join(Component& component);
  void Run(bool held);

 private:
  bool Belongs(const Component* component) const;

  void (Component::*call)();
  Component::Flag wanted;
  Component::Flag listed;
  std::vector<Ref<Component>> members;
  std::vector<Ref<Component>> arrivals;
};

}  // namespace engine
