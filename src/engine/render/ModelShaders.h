#pragma once

#include <compare>
#include <string>

namespace engine {

// How the vertices of a draw reach the world. A rigid instance is a pose of one joint, since every further shader
// delays the first start.
enum class Placement { Merged, Instanced };

// Small triangles are lit at their corners: it looks the same, and they are what a software rasteriser spends most on.
enum class Shading { DepthOnly, PerVertex, PerPixel };

struct Technique {
  Placement placement;
  Shading shading;
  auto operator<=>(const Technique&) const = default;
};

inline constexpr int kShadowMapUnit = 0;
inline constexpr int kPoseUnit = 1;
// The pose texture holds this many joint matrices in a row, three texels each.
inline constexpr int kJointsPerRow = 128;

std::string VertexShader(Technique technique);
std::string FragmentShader(Technique technique);

}  // namespace engine
