#pragma once

#include <string>

namespace engine {

// How the vertices of a draw reach the world.
enum class Placement { Merged, Instanced, Jointed };

inline constexpr int kShadowMapUnit = 0;
inline constexpr int kPoseUnit = 1;
// The pose texture holds this many joint matrices in a row, three texels each.
inline constexpr int kJointsPerRow = 128;

std::string LitVertexShader(Placement placement);
std::string LitFragmentShader();
std::string DepthVertexShader(Placement placement);
std::string DepthFragmentShader();

}  // namespace engine
