#pragma once

#include <string>
#include <vector>

namespace engine {

// A part of the picture that can be switched off by name.
struct RenderFeature {
  std::string name;
  bool active = true;
};

// What game code may ask of the renderer, reached by State<RenderSettings>(). It needs no GL context.
struct RenderSettings {
  static constexpr int kBestQuality = 5;
  static constexpr const char* kAmbientOcclusion = "ScreenSpaceAmbientOcclusion";
  static constexpr const char* kShadows = "Shadows";
  static constexpr const char* kAntiAliasing = "AntiAliasing";

  // Level 0 has no shadows, 1 and 2 have coarse ones, and anti-aliasing starts at 3.
  int qualityLevel = kBestQuality;
  // The world is drawn at the screen's size times both of these; the overlay always at full size.
  float renderScale = 1;
  float bufferScale = 1;
  std::vector<RenderFeature> features = {{kAmbientOcclusion}, {kShadows}, {kAntiAliasing}};

  bool IsActive(const std::string& name) const {
    for (const RenderFeature& feature : features) {
      if (feature.name == name) return feature.active;
    }
    return false;
  }
};

}  // namespace engine
