#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct Lens {
  static void Describe(Fields<Lens>& fields);
  bool operator==(const Lens&) const = default;

  // Left-handed, with depth from -1 to 1.
  Mat4 Projection(float aspect) const;
  // Half the width and half the height of what is seen that far ahead.
  Vec2 HalfExtent(float depth, float aspect) const;

  // Degrees from the left edge to the right, so that a taller screen shows more and never less of a scene's width.
  float fieldOfView = 21;
  bool orthographic = false;
  // Half the height of what an orthographic lens sees.
  float orthographicSize = 5;
  float nearClip = 2;
  float farClip = 100;
};

// Where a camera stands and how it sees.
struct Shot {
  Vec3 position;
  Quat rotation;
  Lens lens;
};

Shot Blend(const Shot& from, const Shot& to, float t);

}  // namespace engine
