#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Takes a box out of the walk mesh, where its object stands when it is enabled. Paths lead round it, but unlike a solid
// it stops no body.
class NavObstacle final : public Component {
 public:
  static void Describe(Fields<NavObstacle>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Centred on the object, and not scaled with it.
  Vec3 size{0.4f};
};

}  // namespace engine
