/*
 * Walks the world's object tree once and hands the pass an instance of each model and particle
 * that passes the visibility tests. Visit adds particles at once but only lists the models, each
 * with the nearest animator at or above it. Run adds the models after the walk, because a theme
 * found anywhere in the tree recolours them all. Colours are laid down in order: the geometry's
 * own, the theme's, then the model's, so the later ones win.
 */
#include "engine/render/Gather.h"

#include "engine/animation/Animator.h"
#include "engine/assets/GeometryBuilder.h"
#include "engine/assets/Model.h"
#include "engine/assets/ModelAsset.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/particles/Effect.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/ModelPass.h"

namespace engine {
namespace {

// How far a pose may take a model out of the box that it was built in.
constexpr float kPoseReach = 0.8f;
constexpr float kTooSmallToSee = 1e-4f;

// These classes are final, so comparing types does the work of a cast at a fraction of the price.
template <class T>
const T* EnabledAs(const Component& component) {
  return &component.GetType() == &TypeOf<T>() && component.Enabled() ? static_cast<const T*>(&component) : nullptr;
}

Instance AsBuilt(const Geometry& geometry, const Mat4& matrix, Color tint) {
  Instance instance{.rows = Instance::RowsOf(matrix), .tint = ToRgba8(tint)};
  std::ranges::transform(geometry.slots, instance.slots.begin(), &ColorSlot::color);
  return instance;
}

// A slot whose name is not among the colours keeps what it had, which lets several sets be
// layered.
void Recolor(Instance& instance, const Geometry& geometry, const SlotColors& colors) {
  for (size_t i = 0; i < geometry.slots.size(); ++i) {
    const auto found = colors.find(geometry.slots[i].name);
    if (found != colors.end()) instance.slots[i] = ToRgba8(found->second);
  }
}

// Lives for one gathering. The pointers listed during the walk are read after it, so the objects
// must stay in place until Run returns.
class Gatherer {
 public:
  Gatherer(const Camera& camera, ModelPass& pass) : camera(camera), pass(pass) {}

  void Run() {
    for (const Object* root : World::Instance().Roots()) Visit(*root, nullptr);
    for (const auto& [model, animator] : models) Add(*model, animator);
  }

 private:
  // The mask holds one bit per layer: a mask of 8 shows layer 3, since 8 >> 3 & 1 is 1.
  bool Shows(const Object& object) const { return camera.cullingMask >> object.Layer() & 1; }

  void Visit(const Object& object, const Animator* animator) {
    // An inactive object hides its whole subtree.
    if (!object.ActiveSelf()) return;
    // A loop of its own, so that an animator also drives a model that comes before it among the
    // components. It replaces the inherited one for this object and its descendants, not for its
    // siblings.
    for (const auto& component : object.Components()) {
      if (const auto* own = EnabledAs<Animator>(*component)) animator = own;
    }
    for (const auto& component : object.Components()) {
      if (const auto* model = EnabledAs<Model>(*component)) models.emplace_back(model, animator);
      if (const auto* emitter = EnabledAs<ParticleEmitter>(*component)) Add(*emitter);
      // The last enabled theme in walking order wins.
      if (const auto* sceneTheme = EnabledAs<Theme>(*component)) theme = sceneTheme;
    }
    for (const Object* child : object.Children()) Visit(*child, animator);
  }

  void Add(const Model& model, const Animator* animator) {
    const Object& object = model.GetObject();
    if (!model.GetModel() || model.tint.a <= 0 || !Shows(object)) return;
    const Vec3 scale = glm::abs(object.WorldScale());
    if (std::min({scale.x, scale.y, scale.z}) < kTooSmallToSee) return;

    const Geometry& geometry = model.GetModel()->GetGeometry();
    // A geometry with a single joint is drawn rigid, even under an animator.
    const bool posed = animator && geometry.joints.size() > 1;
    const Mat4 matrix = object.Matrix();
    const Vec3 reach(posed ? kPoseReach : 0);
    // The box is widened before the transform, so the reach scales with the object: at a scale of
    // 2 it is 1.6 in the world.
    const Bounds bounds = Bounds{geometry.bounds.min - reach, geometry.bounds.max + reach}.Transformed(matrix);
    const bool inView = pass.Sees(bounds), castsShadow = model.castShadows && pass.SunSees(bounds);
    // A model out of view stays if its shadow may still be seen.
    if (!inView && !castsShadow) return;

    Instance instance = AsBuilt(geometry, matrix, model.tint);
    instance.overlay = ToRgba8(model.overlay);
    if (theme) Recolor(instance, geometry, theme->colors);
    Recolor(instance, geometry, model.Colors());
    // Posing waits until the model has passed the tests, so that culled ones cost no animation
    // work.
    if (posed) instance.firstJoint = AddPose(*animator, geometry, matrix);
    pass.Add({&geometry, instance, &model, inView, castsShadow, model.onTop});
  }

  int32_t AddPose(const Animator& animator, const Geometry& geometry, const Mat4& matrix) {
    joints.resize(geometry.joints.size());
    animator.Pose(geometry.joints, joints);
    // Takes the joints from model space to the world. The list is scratch space that the next
    // posed model overwrites.
    for (Mat4& joint : joints) joint = matrix * joint;
    return pass.AddPose(joints);
  }

  void Add(const ParticleEmitter& emitter) {
    if (emitter.Particles().empty() || !Shows(emitter.GetObject())) return;
    for (const Particle& particle : emitter.Particles()) {
      const Geometry& geometry = particle.stream->model->GetGeometry();
      const Mat4 matrix = particle.MatrixAt(emitter.Now(), camera.GetObject().Rotation());
      // Particles cast no shadow, so the camera's view alone decides.
      if (!pass.Sees(geometry.bounds.Transformed(matrix))) continue;
      pass.Add({.geometry = &geometry, .instance = AsBuilt(geometry, matrix, particle.color), .castsShadow = false});
    }
  }

  const Camera& camera;
  ModelPass& pass;
  const Theme* theme = nullptr;
  std::vector<std::pair<const Model*, const Animator*>> models;
  std::vector<Mat4> joints;
};

}  // namespace

void GatherDrawables(const Camera& camera, ModelPass& pass) { Gatherer(camera, pass).Run(); }

}  // namespace engine
