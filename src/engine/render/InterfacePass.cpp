/*
 * Draws the interface as one indexed batch of triangles, coloured from a single atlas and cut to
 * rounded rectangles in the fragment shader. The constructor records the vertex layout once,
 * UpdateAtlas uploads pixels, and Draw streams the batch. UpdateAtlas has to run before the first
 * Draw: it sets the size that the shader divides by and binds the texture, which Draw expects to
 * find still on its unit.
 */
#include "engine/render/InterfacePass.h"

#include <cstddef>

namespace engine {
namespace {

constexpr int kAtlasUnit = 2;

constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
uniform vec2 atlasSize;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 texelAndLocal;
layout(location = 3) in vec2 inHalfSize;
layout(location = 4) in vec4 inStyle;
out vec4 color, place;
flat out vec2 halfSize;
flat out vec4 style;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  color = inColor;
  place = vec4(texelAndLocal.xy / atlasSize, texelAndLocal.zw);
  halfSize = inHalfSize;
  style = inStyle;
})";

// `d` is the distance to the rounded outline, negative inside. With a half size of (10, 5) and a
// radius of 2, the point (10, 0) gives q = (2, -3) and d = 0, so half cover. A stroke of 2 keeps
// the band from d = -2 to 0. `edge` is measured before the stroke folds `d`, as the fold would
// upset the derivatives. A half size of 0 means no outline. Alpha and cover scale all four
// channels, as premultiplied blending expects.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec4 color, place;
flat in vec2 halfSize;
flat in vec4 style;
out vec4 result;

void main() {
  float radius = style.x, stroke = style.y, softness = style.z, grey = style.w;
  vec4 texel = texture(atlas, place.xy) * vec4(color.rgb, 1.0);
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), grey);
  vec2 q = abs(place.zw) - halfSize + radius;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float edge = max(softness, length(vec2(dFdx(d), dFdy(d))));
  if (stroke > 0.0) d = abs(d + 0.5 * stroke) - 0.5 * stroke;
  float cover = halfSize.x > 0.0 ? smoothstep(0.0, 1.0, 0.5 - d / max(edge, 1e-5)) : 1.0;
  result = texel * (color.a * cover);
})";

}  // namespace

InterfacePass::InterfacePass() : program(kVertexShader, kFragmentShader) {
  using ui::Vertex;
  // The layout records the array buffer bound at each attribute call, so both bindings come first.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  gl::FloatAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::FloatAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  // Four floats starting at `uv`, and below four starting at `radius`: the order of the fields in
  // Vertex must match the shader's vectors.
  gl::FloatAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  gl::FloatAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, halfSize));
  gl::FloatAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, radius));
}

void InterfacePass::UpdateAtlas(const ui::AtlasPixels& pixels) {
  gl::BindTexture(kAtlasUnit, atlas, GL_LINEAR);
  // A new size needs new storage and all pixels; otherwise the changed rows are enough.
  if (pixels.size != atlasSize) {
    atlasSize = pixels.size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSize.x, atlasSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
  } else if (const int rows = pixels.endChangedRow - pixels.firstChangedRow; rows > 0) {
    // Four bytes per pixel: in an atlas 256 wide, row 3 starts at byte 3072.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pixels.firstChangedRow, atlasSize.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.rgba[pixels.firstChangedRow * atlasSize.x * 4]);
  }
}

void InterfacePass::Draw(const ui::Batch& batch, const glm::mat4& toClip, RenderStats& stats) {
  if (batch.indices.empty()) return;
  program.Use();
  program.Set("toClip", toClip);
  program.Set("atlas", kAtlasUnit);
  program.Set("atlasSize", glm::vec2(atlasSize));
  glBindVertexArray(layout);
  gl::Upload(GL_ARRAY_BUFFER, vertices, batch.vertices, GL_STREAM_DRAW);
  // The index buffer's binding is part of the vertex array, so the layout must be bound before
  // this upload.
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, batch.indices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(batch.indices.size() / 3);
}

}  // namespace engine
