#include "engine/render/ModelShaders.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Gives `ToWorld()` and `Paint()` for each placement.
constexpr const char* kInputs = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in uvec4 tags;  // Slot, joint, glow, shade.

#if PLACEMENT == 0
mat4x3 ToWorld() { return mat4x3(1.0); }
vec4 Paint() { return color; }
#else
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 overlay;
layout(location = 9) in uvec4 lowSlots;
layout(location = 10) in uvec4 highSlots;

#if PLACEMENT == 2
layout(location = 11) in int firstJoint;
uniform highp sampler2D poses;
mat4x3 ToWorld() {
  int joint = firstJoint + int(tags.y);
  ivec2 at = ivec2(joint % JOINTS_PER_ROW * 3, joint / JOINTS_PER_ROW);
  return transpose(mat3x4(texelFetch(poses, at, 0), texelFetch(poses, at + ivec2(1, 0), 0),
                          texelFetch(poses, at + ivec2(2, 0), 0)));
}
#else
mat4x3 ToWorld() { return transpose(rows); }
#endif

vec4 Paint() {
  uvec4 four = tags.x < 4u ? lowSlots : highSlots;
  uvec2 two = (tags.x & 2u) == 0u ? four.xy : four.zw;
  uint bytes = (tags.x & 1u) == 0u ? two.x : two.y;
  vec3 own = tags.x < 8u ? vec3(uvec3(bytes, bytes >> 8, bytes >> 16) & 255u) / 255.0 : color.rgb;
  return vec4(mix(min(own * float(tags.w) / 128.0, 1.0) * tint.rgb, overlay.rgb, overlay.a), color.a * tint.a);
}
#endif
)";

// Light is mixed so that a sunlit, level face shows exactly its palette colour. Shade is cooler and more saturated.
constexpr const char* kLitVertex = R"(
uniform mat4 toShadowMap;
uniform vec3 towardsSun, towardsViewer;
out vec4 shaded;  // The colour without the sun, and alpha.
out vec4 sunlit;  // What the sun adds, and how much of the floor's occlusion is left.
out vec3 onShadowMap;

const vec3 kSky = vec3(0.77, 0.77, 0.85), kGround = vec3(0.70, 0.62, 0.64);
const vec3 kSun = vec3(0.275, 0.27, 0.175), kFill = vec3(0.15, 0.17, 0.17);
const vec3 kTowardsFill = vec3(0.55, 0.0, -0.835);

void main() {
  mat4x3 toWorld = ToWorld();
  vec3 place = toWorld * vec4(position, 1.0);
  mat3 cofactors = mat3(cross(toWorld[1], toWorld[2]), cross(toWorld[2], toWorld[0]), cross(toWorld[0], toWorld[1]));
  vec3 n = normalize(cofactors * normal * dot(toWorld[0], cofactors[0]));
  gl_Position = toClip * vec4(place, 1.0);
  onShadowMap = (toShadowMap * vec4(place + n * 0.035, 1.0)).xyz;

  vec4 paint = Paint();
  float glow = float(tags.z) / 255.0;
  float sun = max(dot(n, towardsSun), 0.0);
  float rim = pow(clamp(1.0 - dot(n, towardsViewer), 0.001, 1.0), 3.0) * max(n.y + 0.3, 0.0);
  vec3 ambient = mix(kGround, kSky, n.y * 0.5 + 0.5) + kFill * max(dot(n, kTowardsFill), 0.0);
  float brightest = max(max(paint.r, paint.g), max(paint.b, 0.01));
  vec3 deep = paint.rgb * mix(vec3(1.0), paint.rgb / brightest, 0.35);
  vec3 base = deep * ambient + rim * 0.1;
  vec3 full = paint.rgb * (ambient + kSun * sun) + rim * 0.1;
  shaded = vec4(mix(base, paint.rgb, glow), paint.a);
  sunlit.rgb = (full - base) * min(sun * 3.0, 1.0) * (1.0 - glow);
  sunlit.a = place.y * 2.5 + max(n.y, 0.0) + glow;
})";

constexpr const char* kLitFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur, occlusion;
in vec4 shaded, sunlit;
in vec3 onShadowMap;
out vec4 result;

float Tap(float x, float y) { return texture(shadowMap, onShadowMap + vec3(x, y, 0.0) * shadowBlur); }

void main() {
  float sun = (Tap(-1.0, -0.4) + Tap(1.0, 0.4) + Tap(0.4, -1.0) + Tap(-0.4, 1.0)) * 0.25;
  float nearFloor = 1.0 - clamp(sunlit.a, 0.0, 1.0);
  vec3 lit = (shaded.rgb + sunlit.rgb * sun) * (1.0 - occlusion * nearFloor * nearFloor);
  result = vec4(lit * shaded.a, shaded.a);
})";

std::string Inputs(Placement placement) {
  return fmt::format("#define PLACEMENT {}\n#define JOINTS_PER_ROW {}\n{}", static_cast<int>(placement), kJointsPerRow,
                     kInputs);
}

}  // namespace

std::string LitVertexShader(Placement placement) { return Inputs(placement) + kLitVertex; }
std::string LitFragmentShader() { return kLitFragment; }

std::string DepthVertexShader(Placement placement) {
  return Inputs(placement) + "void main() { gl_Position = toClip * vec4(ToWorld() * vec4(position, 1.0), 1.0); }";
}
std::string DepthFragmentShader() { return "void main() {}"; }

}  // namespace engine
