/*
 * Draws a frame into an off-screen target of the screen's size, which Capture and Present read
 * afterwards. The world goes first, at its own scale and sample count, and is resolved into that
 * frame; the overlay is then blended over it at full size. Inside the world, shadows and solid
 * models come before the blended layers, which test depth against them. DrawWorld restores the GL
 * state it switches, as the next frame relies on it.
 */
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/Gather.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/ModelPass.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

constexpr Color kBorder{0.17f, 0.14f, 0.22f};
constexpr int kFineQuality = 3;
constexpr int kSamples = 4;

// Returns 0 for no shadows. From quality 3 on the height of the world's picture decides: 1200 rows
// still get 1024 texels, 1201 get 2048.
int ShadowMapSize(const RenderSettings& settings, int pictureHeight) {
  if (settings.qualityLevel <= 0 || !settings.IsActive(RenderSettings::kShadows)) return 0;
  if (settings.qualityLevel < kFineQuality) return 512;
  return pictureHeight > 1200 ? 2048 : 1024;
}

int SampleCount(const RenderSettings& settings) {
  return settings.qualityLevel >= kFineQuality && settings.IsActive(RenderSettings::kAntiAliasing) ? kSamples : 0;
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct Renderer::Passes {
  void DrawWorld(const Camera& camera, const ui::DrawList& canvases, RenderStats& stats);
  void ResolveWorld();

  ModelPass models;
  InterfacePass interface;
  gl::Target world, resolved, frame;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // Expects colours already multiplied by their alpha, as the shaders' `Light` returns them.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

RenderStats Renderer::Draw() {
  const Screen& screen = Screen::Instance();
  const Camera* camera = Camera::Main();
  const ui::DrawList& canvases = ui::BuildDrawList(
      camera ? ui::Viewpoint{camera->View(), camera->Projection(), camera->cullingMask} : ui::Viewpoint{});
  passes->interface.UpdateAtlas(canvases.atlas);
  passes->frame.Prepare({screen.width, screen.height}, 0);

  RenderStats stats;
  const bool drawsWorld = camera && !canvases.hidesWorld;
  if (drawsWorld) {
    passes->DrawWorld(*camera, canvases, stats);
    passes->ResolveWorld();
  }
  passes->frame.Bind();
  // With a world, the resolve has already covered the whole frame.
  if (!drawsWorld) Clear(kBorder);
  glEnable(GL_BLEND);
  passes->interface.Draw(canvases.overlay, glm::ortho(0.f, screen.Size().x, 0.f, screen.Size().y), stats);
  glDisable(GL_BLEND);
  return stats;
}

void Renderer::Passes::DrawWorld(const Camera& camera, const ui::DrawList& canvases, RenderStats& stats) {
  const RenderSettings& settings = State<RenderSettings>();
  const float scale = std::clamp(settings.renderScale * settings.bufferScale, 0.1f, 2.f);
  // Scales of 0.5 and 0.5 turn 1920 x 1080 into 480 x 270. The lower bound of 1 keeps a tiny frame
  // from rounding down to no pixels.
  world.Prepare(glm::max(glm::ivec2(Vec2(frame.Size()) * scale), 1), SampleCount(settings));
  models.BeginFrame({camera.View(), camera.Projection(), ShadowMapSize(settings, world.Size().y),
                     settings.IsActive(RenderSettings::kAmbientOcclusion)});
  GatherDrawables(camera, models);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  models.DrawShadows(stats);
  // Bound only now, because DrawShadows leaves its own framebuffer bound.
  world.Bind();
  Clear(camera.background);
  models.DrawSolid(stats);

  const Mat4 toClip = camera.Projection() * camera.View();
  glEnable(GL_BLEND);
  // Blended layers still test depth but do not write it, so they cannot hide one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  interface.Draw(canvases.world, toClip, stats);
  glEnable(GL_CULL_FACE);
  models.DrawGlass(stats);
  models.DrawOnTop(stats);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  interface.Draw(canvases.worldOnTop, toClip, stats);
  // Left off, this would make the next frame's depth clears do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// A multisampled target cannot be resolved and scaled in one blit, so unequal sizes go through
// `resolved`.
void Renderer::Passes::ResolveWorld() {
  if (world.Size() == frame.Size()) return world.CopyTo(frame);
  resolved.Prepare(world.Size(), 0);
  world.CopyTo(resolved);
  resolved.CopyTo(frame);
}

void Renderer::Finish() const { glFinish(); }

Picture Renderer::Capture() const {
  Picture picture(passes->frame.Size());
  const auto [width, height] = std::pair(picture.size.x, picture.size.y);
  passes->frame.Bind();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL returns the bottom row first, while a Picture starts at the top. Of 5 rows, 0 swaps with 4
  // and 1 with 3, and the middle one stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
  return picture;
}

void Renderer::Present(glm::ivec2 origin, glm::ivec2 size) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Clear(kBorder);
  passes->frame.CopyTo(0, origin, size);
}

}  // namespace engine
