#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Keeps its object at the weighted middle of its members, for a virtual camera to follow. Members that are destroyed
// or inactive do not count; with none that count, it stays where it is.
class TargetGroup final : public Component {
 public:
  struct Member {
    Ref<Object> target;
    float weight = 1;
  };

  bool Contains(const Object& target) const;

  std::vector<Member> members;

 private:
  void OnLateUpdate() override;
};

}  // namespace engine
