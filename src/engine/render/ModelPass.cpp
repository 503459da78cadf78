/*
 * Queues a frame's models and draws them in a few instanced calls, next to the merged scenery. Add
 * either leaves a drawable's solid and shadow meshes to the scenery or puts them into the shadow,
 * solid, glass or on-top queue, while the matrices of queued instances gather in `poses`.
 * DrawShadows uploads those poses to the texture that the later draws read as well, so it has to
 * come first, and after the last Add. DrawItems then makes one call for each run of equal kinds in
 * a queue.
 */
#include "engine/render/ModelPass.h"

#include <algorithm>
#include <cstddef>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Sun.h"

namespace engine {
namespace {

// The share of its light that a point right at the floor loses: 0.2 leaves it 80 percent.
constexpr float kOcclusionDepth = 0.2f;
// Use divides this by the map's size to get texture coordinates: at 1024 texels the shader
// receives about 0.0012.
constexpr float kShadowBlurTexels = 1.25f;

// Points the instance attributes at element `first` of the bound array buffer, because
// glDrawElementsInstanced takes no first instance. With first = 3 each offset starts 3 *
// sizeof(Instance) bytes in.
void DescribeInstances(size_t first) {
  const auto at = [&](size_t offset) { return first * sizeof(Instance) + offset; };
  gl::FloatAttribute(7, 4, GL_UNSIGNED_BYTE, sizeof(Instance), at(offsetof(Instance, tint)));
  gl::FloatAttribute(8, 4, GL_UNSIGNED_BYTE, sizeof(Instance), at(offsetof(Instance, overlay)));
  gl::IntegerAttribute(9, 4, GL_UNSIGNED_INT, sizeof(Instance), at(offsetof(Instance, slots)));
  gl::IntegerAttribute(10, 4, GL_UNSIGNED_INT, sizeof(Instance), at(offsetof(Instance, slots) + 16));
  // Reads two ints from `firstJoint` on, which the shader takes as pose.x and pose.y, so the flag
  // for jointed models has to follow it directly.
  gl::IntegerAttribute(11, 2, GL_INT, sizeof(Instance), at(offsetof(Instance, firstJoint)));
  for (GLuint location = 7; location <= 11; ++location) glVertexAttribDivisor(location, 1);
}

}  // namespace

void ModelPass::BeginFrame(const WorldView& newView) {
  view = newView;
  const glm::mat4 toClip = view.projection * view.view;
  // With shadows off the size is 0; it is raised to 1 here and in DrawShadows, so the sun's matrix
  // and the map stay usable.
  sunMatrix = FitSunTo(toClip, std::max(view.shadowMapSize, 1));
  viewFrustum = Frustum(toClip);
  sunFrustum = Frustum(sunMatrix);
  for (std::vector<Item>* items : {&shadowItems, &solidItems, &glassItems, &onTopItems}) items->clear();
  poses.clear();
  scenery.BeginFrame(view.view, view.projection);
  // Uploads are keyed by the mesh's address, so they go once the geometry has died. Otherwise a
  // new mesh at the same address would be drawn from the old buffers.
  std::erase_if(meshes, [](const auto& entry) { return entry.second.owner.expired(); });
}

int32_t ModelPass::AddPose(std::span<const glm::mat4> joints) {
  const auto first = static_cast<int32_t>(poses.size());
  for (const glm::mat4& joint : joints) poses.push_back(Instance::RowsOf(joint));
  return first;
}

void ModelPass::Add(const Drawable& drawable) {
  const Geometry& geometry = *drawable.geometry;
  Instance instance = drawable.instance;
  const bool posed = instance.firstJoint != Instance::kUnposed;
  const bool faded = instance.tint.a < 255;
  // Settled before `queue` gives a rigid instance its pose: the flag stays 0, so the shader
  // ignores the vertex's joint and reads that one pose.
  instance.jointed = posed;
  const Shading lit = posed || geometry.IsSmall() ? Shading::PerVertex : Shading::PerPixel;
  const auto queue = [&](std::vector<Item>& items, const Geometry& owner, const Mesh& mesh, Shading shading) {
    if (mesh.indices.empty()) return;
    // Captured by reference, the instance keeps this pose, so the glass, solid and shadow meshes
    // of a rigid model share one matrix.
    if (instance.firstJoint == Instance::kUnposed) instance.firstJoint = AddPose(std::array{instance.Matrix()});
    items.push_back({{{Placement::Instanced, shading}, Mirrors(instance.Matrix()), &mesh}, &owner, instance});
  };

  if (drawable.onTop) {
    if (!drawable.inView) return;
    queue(onTopItems, geometry, geometry.solid, lit);
    return queue(onTopItems, geometry, geometry.glass, Shading::PerVertex);
  }
  // Queued before the scenery is asked, since Absorb bakes just the solid and shadow meshes and
  // its success ends this method.
  if (drawable.inView) queue(glassItems, geometry, geometry.glass, Shading::PerVertex);
  // Baked vertices carry one matrix and full alpha, which rules out posed and faded models. When
  // Absorb refuses, the model is drawn as an instance below.
  if (drawable.identity && !posed && !faded && scenery.Absorb(drawable, viewFrustum, sunFrustum)) return;
  if (drawable.inView) queue(faded ? glassItems : solidItems, geometry, geometry.solid, lit);
  const Geometry& caster = geometry.Caster();
  if (drawable.castsShadow && !faded) queue(shadowItems, caster, caster.shadow, Shading::DepthOnly);
}

// Needed even with shadows off, for the poses are uploaded here. It leaves its own framebuffer and
// viewport set, so the caller binds the picture's target before DrawSolid.
void ModelPass::DrawShadows(RenderStats& stats) {
  UploadPoses();
  PrepareShadowMap(std::max(view.shadowMapSize, 1));
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glViewport(0, 0, shadowMapSize, shadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only the far sides are drawn, so no sunlit face can shadow itself.
  glCullFace(GL_FRONT);
  stats.shadowTriangles += DrawItems(shadowItems, stats);
  stats.shadowTriangles += DrawScenery(Shading::DepthOnly, stats);
  glCullFace(GL_BACK);
}

void ModelPass::DrawSolid(RenderStats& stats) {
  // Each flush lets a software rasteriser's threads start while the next triangles are being set up.
  // The few large ones go first: they are the most work for those threads and the least for this one.
  stats.triangles += DrawScenery(Shading::PerPixel, stats);
  glFlush();
  stats.triangles += DrawItems(solidItems, stats);
  glFlush();
  stats.triangles += DrawScenery(Shading::PerVertex, stats);
}

void ModelPass::DrawGlass(RenderStats& stats) { stats.triangles += DrawItems(glassItems, stats); }

void ModelPass::DrawOnTop(RenderStats& stats) {
  if (onTopItems.empty()) return;
  // glClear obeys the depth mask, which the caller has switched off for the glass.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  stats.triangles += DrawItems(onTopItems, stats);
}

void ModelPass::Use(Technique technique) {
  if (!programs.contains(technique))
    programs.try_emplace(technique, VertexShader(technique), FragmentShader(technique));
  const gl::Program& program = programs.at(technique);
  program.Use();
  program.Set("poses", kPoseUnit);
  // The depth-only shaders take the sun's matrix as `toClip` and declare none of the uniforms set
  // below.
  if (technique.shading == Shading::DepthOnly) return program.Set("toClip", sunMatrix);

  // Clip space runs from -1 to 1, the shadow map and its depth from 0 to 1: -1 becomes -0.5 + 0.5
  // = 0.
  const glm::mat4 clipToTexture = glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f));
  program.Set("toClip", view.projection * view.view);
  program.Set("toShadowMap", clipToTexture * sunMatrix);
  program.Set("towardsSun", kTowardsSun);
  // The view matrix's third row is the direction of sight in the world, so its negative points
  // back at the viewer.
  program.Set("towardsViewer", -glm::vec3(glm::transpose(view.view)[2]));
  program.Set("shadowBlur", kShadowBlurTexels / static_cast<float>(shadowMapSize));
  program.Set("occlusion", view.occlusion ? kOcclusionDepth : 0.f);
  program.Set("shadowMap", kShadowMapUnit);
}

int ModelPass::DrawScenery(Shading shading, RenderStats& stats) {
  Use({Placement::Merged, shading});
  const int triangles = scenery.Draw(shading);
  stats.drawCalls += triangles > 0;
  return triangles;
}

void ModelPass::UploadPoses() {
  // Rows are uploaded whole, so the padding below keeps the read inside the vector: 300 poses make
  // 3 rows, or 384 joints. The 1 added leaves a row even without poses.
  const auto rows = static_cast<GLsizei>(poses.size() / kJointsPerRow + 1);
  poses.resize(rows * kJointsPerRow);
  gl::BindTexture(kPoseUnit, poseTexture, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3 * kJointsPerRow, rows, 0, GL_RGBA, GL_FLOAT, poses.data());
}

void ModelPass::PrepareShadowMap(int size) {
  gl::BindTexture(kShadowMapUnit, shadowMap, GL_LINEAR);
  if (size == shadowMapSize) return;
  shadowMapSize = size;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

void ModelPass::BindMesh(const Item& item) {
  const auto [found, isNew] = meshes.try_emplace(item.kind.mesh);
  Uploaded& uploaded = found->second;
  // Bound before the uploads, because the vertex array records the index buffer and the
  // attributes; later frames just bind it again.
  glBindVertexArray(uploaded.layout);
  if (!isNew) return;
  uploaded.owner = item.geometry->weak_from_this();
  gl::Upload(GL_ARRAY_BUFFER, uploaded.vertices, item.kind.mesh->vertices, GL_STATIC_DRAW);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, item.kind.mesh->indices, GL_STATIC_DRAW);
  DescribeMeshVertices();
}

int ModelPass::DrawItems(std::vector<Item>& items, RenderStats& stats) {
  std::ranges::sort(items, {}, &Item::kind);
  // Filled after the sort, so that each kind's instances lie side by side. For kinds A, A, B the
  // second call starts at instance 2.
  std::vector<Instance> instances(items.size());
  std::ranges::transform(items, instances.begin(), &Item::instance);
  gl::Upload(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

  int triangles = 0;
  for (auto first = items.begin(); first != items.end();) {
    const Kind kind = first->kind;
    const auto end = std::ranges::upper_bound(first, items.end(), kind, {}, &Item::kind);
    const auto copies = static_cast<GLsizei>(end - first), indices = static_cast<GLsizei>(kind.mesh->indices.size());
    if (first == items.begin() || first[-1].kind.technique != kind.technique) Use(kind.technique);
    BindMesh(*first);
    // A first upload in BindMesh leaves the mesh's own vertices bound here, and the instance
    // attributes would read those.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    DescribeInstances(first - items.begin());
    // A mirroring matrix reverses the winding, so the front face is swapped to keep culling the
    // right side.
    glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, copies);
    triangles += copies * indices / 3;
    ++stats.drawCalls;
    first = end;
  }
  glFrontFace(GL_CW);
  return triangles;
}

}  // namespace engine
