/*
 * Builds the GLSL for a technique by joining string pieces: defines and shared inputs, then the
 * lighting, then a main function. Merged vertices arrive painted and in world space, while
 * instanced ones fetch their joint's matrix from the pose texture and pick a colour by slot. Both
 * lit shadings use the same `Light`, called at the corners or at the pixels, so they differ mainly
 * in where the shadow map is read. Attribute locations and uniform names have to agree with what
 * the model pass and the mesh layout set.
 */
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

#if MERGED
mat4x3 ToWorld() { return mat4x3(1.0); }
vec4 Paint() { return color; }
bool IsJointed() { return false; }
#else
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 overlay;
layout(location = 9) in uvec4 lowSlots;
layout(location = 10) in uvec4 highSlots;

layout(location = 11) in ivec2 pose;  // The first joint, and 1 when there are more.
uniform highp sampler2D poses;

bool IsJointed() { return pose.y == 1; }
mat4x3 ToWorld() {
  int joint = pose.x + pose.y * int(tags.y);
  ivec2 at = ivec2(joint % JOINTS_PER_ROW * 3, joint / JOINTS_PER_ROW);
  return transpose(mat3x4(texelFetch(poses, at, 0), texelFetch(poses, at + ivec2(1, 0), 0),
                          texelFetch(poses, at + ivec2(2, 0), 0)));
}

vec4 Paint() {
  uvec4 four = tags.x < 4u ? lowSlots : highSlots;
  uvec2 two = (tags.x & 2u) == 0u ? four.xy : four.zw;
  uint bytes = (tags.x & 1u) == 0u ? two.x : two.y;
  vec3 own = tags.x < 8u ? vec3(uvec3(bytes, bytes >> 8, bytes >> 16) & 255u) / 255.0 : color.rgb;
  return vec4(mix(min(own * float(tags.w) / 128.0, 1.0) * tint.rgb, overlay.rgb, overlay.a), color.a * tint.a);
}
#endif
)";

// `shaded` is the colour without the sun, and alpha. `sunlit` is what the sun adds, and how clear of the floor it is.
constexpr const char* kLight = R"(
uniform highp sampler2DShadow shadowMap;
uniform float occlusion;

vec4 Light(vec4 shaded, vec4 sunlit, float sun) {
  float nearFloor = 1.0 - clamp(sunlit.a, 0.0, 1.0);
  vec3 lit = (shaded.rgb + sunlit.rgb * sun) * (1.0 - occlusion * nearFloor * nearFloor);
  return vec4(lit * shaded.a, shaded.a);
}
)";

// Light is mixed so that a sunlit, level face shows exactly its palette colour. Shade is cooler and more saturated.
constexpr const char* kLitVertex = R"(
uniform mat4 toShadowMap;
uniform vec3 towardsSun, towardsViewer;
#if PER_PIXEL
out vec4 shaded, sunlit;
out vec3 onShadowMap;
#else
vec4 shaded, sunlit;
vec3 onShadowMap;
out vec4 lit;
#endif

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
#if !PER_PIXEL
  // People take no shadows, which keeps their faces clear.
  lit = Light(shaded, sunlit, IsJointed() ? 1.0 : textureLod(shadowMap, onShadowMap, 0.0));
#endif
})";

// Averages two reads on opposite sides of the point, so one lit and one dark give half the sun.
// The offset leaves z alone, which keeps both comparisons at the same depth. Jointed models need
// no exception here, since ModelPass::Add gives them per-vertex shading.
constexpr const char* kPerPixelFragment = R"(
uniform float shadowBlur;
in vec4 shaded, sunlit;
in vec3 onShadowMap;
out vec4 result;

float Tap(float x, float y) { return textureLod(shadowMap, onShadowMap + vec3(x, y, 0.0) * shadowBlur, 0.0); }

void main() { result = Light(shaded, sunlit, (Tap(-0.6, -0.45) + Tap(0.6, 0.45)) / 2.0); })";

// Light and shadow were settled at the corners, so a pixel just takes the interpolated colour,
// already multiplied by its alpha.
constexpr const char* kPerVertexFragment = "in vec4 lit; out vec4 result; void main() { result = lit; }";
// Uses the same `ToWorld` as the lit shaders, so a shadow follows its model's pose. The pass
// supplies the sun's matrix as `toClip`.
constexpr const char* kDepthVertex = "void main() { gl_Position = toClip * vec4(ToWorld() * vec4(position, 1), 1); }";
// The shadow framebuffer has no colour attachment, and depth is written without any output.
constexpr const char* kDepthFragment = "void main() {}";

}  // namespace

std::string VertexShader(Technique technique) {
  // The defines come first because the inputs test MERGED, and `:d` prints a bool as 0 or 1, which
  // #if can read. The inputs are an argument, not part of the format string, where their braces
  // would count as fields. JOINTS_PER_ROW has to match the uploaded texture: joint 130 lies in row
  // 1, at texels 6 to 8.
  const std::string inputs = fmt::format("#define MERGED {:d}\n#define PER_PIXEL {:d}\n#define JOINTS_PER_ROW {}\n{}",
                                         technique.placement == Placement::Merged,
                                         technique.shading == Shading::PerPixel, kJointsPerRow, kInputs);
  // Without kLight, a depth-only shader does not declare the shadow map that is being drawn into.
  return technique.shading == Shading::DepthOnly ? inputs + kDepthVertex : inputs + kLight + kLitVertex;
}

// The placement makes no difference here, because both kinds of vertex shader hand over the same
// outputs.
std::string FragmentShader(Technique technique) {
  if (technique.shading == Shading::PerPixel) return std::string(kLight) + kPerPixelFragment;
  return technique.shading == Shading::PerVertex ? kPerVertexFragment : kDepthFragment;
}

}  // namespace engine
