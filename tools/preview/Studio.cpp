/*
 * Takes pictures of models, effects, icons, templates and scenes, each named by an address whose
 * first folder tells its kind. Shoot() lets Stage() fill a stand, aims the camera at it, plays it
 * for the wanted time, and then draws and captures. Templates, scenes and cards are built apart,
 * and CopyLooks() brings only their visible components to the stand. The world, screen and camera
 * are shared by all shots, so Shoot() destroys its objects before it returns.
 */
#include "preview/Studio.h"

#include <set>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/assets/ModelAsset.h"
#include "engine/camera/Camera.h"
#include "engine/core/Blueprint.h"
#include "engine/core/Content.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleEmitter.h"

namespace preview {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.f / 60;
constexpr float kThreeQuarterView = 205;
// Leaves 8 percent more distance than an exact fit.
constexpr float kMargin = 1.08f;
constexpr float kLabelPixels = 15;
constexpr const char* kFloor =
    R"({"parts": [{"tiles": [40, 40], "at": [0, -0.02, 0], "color": ["creamDark", "#ead3a6"]}]})";

// Matches exact type names, so a new visible component has to be added here to appear in templates
// and scenes. Disabled ones are left out.
bool IsDrawn(const engine::Component& component) {
  static const std::set<std::string> kDrawn = {"Model", "ModelVariety", "Theme", "Animator", "Billboard", "Canvas",
                                               "Rect",  "Image",        "Text",  "Layout",   "Group",     "Mask"};
  return kDrawn.contains(component.GetType().name) && component.Enabled();
}

std::unique_ptr<Object> Build(const std::string& json) {
  const engine::Json node = engine::Json::Parse(json);
  const engine::Reader::Source source{"the preview"};
  return engine::Blueprint::Build(engine::Reader(node, source));
}

// An overlay with a name at the bottom, under an icon if there is one.
std::string Card(const std::string& name, const std::string& icon, Vec2 pixels) {
  // Letters keep their size in pixels at any picture size. At 540x960 both ratios are 2, so 15
  // pixels become 30 units; at 540x480 they are 2 and 4, and the larger gives 60.
  const float unitsPerPixel = std::max(1080 / pixels.x, 1920 / pixels.y);
  const float letters = kLabelPixels * unitsPerPixel;
  const std::string image = fmt::format(
      R"({{"name": "Icon", "Rect": {{"anchor": "Fill", "margin": {}}}, "Image": "{}"}},)", letters * 1.3f, icon);
  // The icon's text brings its own trailing comma, so the children stay valid JSON with or without
  // it.
  return fmt::format(
      R"({{"name": "Card", "Canvas": {{}}, "children": [{} {{"name": "Name", "Rect": {{"anchor": "FillBottom", "size": {}}},
                         "Text": {{"text": "{}", "size": {}, "color": "ink"}}}}]}})",
      icon.empty() ? "" : image, letters * 1.4f, name, letters);
}

// With no model to measure, as for an effect or an icon, a box 4 wide, 3 high and 4 deep stands
// in, so AimAt() still gets a distance above zero.
engine::Bounds ShownBounds(const Object& stand) {
  engine::Bounds bounds;
  for (const engine::Model* model : stand.GetAllInChildren<engine::Model>()) bounds.Add(model->WorldBounds());
  return bounds.IsEmpty() ? engine::Bounds{{-2, 0, -2}, {2, 3, 2}} : bounds;
}

}  // namespace

Studio::Studio(const std::string& contentFolder, Framing framing)
    : framing(std::move(framing)), run(contentFolder, clock, 1) {
  // The parameter of the same name has been moved from, so the member must be read.
  engine::Screen::Instance().width = this->framing.size.x;
  engine::Screen::Instance().height = this->framing.size.y;
  Object::Create("Camera").Add<engine::Camera>().background = engine::Color::Named("creamDark");
  // Stored as content under this path, which lets SetModel("studio/floor") find it like a model
  // from the folder.
  engine::Content::Instance().Put("models/studio/floor.json", kFloor);
}

Photo Studio::Shoot(const std::string& address) {
  Object& stand = Object::Create("Stand");
  Object& floor = Object::Create("Floor");
  if (!address.starts_with("scenes/") && !address.starts_with("icons/"))
    floor.Add<engine::Model>().SetModel("studio/floor");
  stand.SetEuler({0, framing.turn.value_or(address.starts_with("models/") ? kThreeQuarterView : 0), 0});
  // Inactive while Stage() fills it, so that the parts become active together.
  stand.SetActive(false);
  Stage(address, stand);
  stand.SetActive(true);
  if (auto* emitter = stand.Get<engine::ParticleEmitter>()) emitter->Play();
  // Aims before anything is played, so the framing follows the starting pose and not where an
  // animation ends.
  AimAt(stand);
  Animate(stand);
  const engine::RenderStats stats = renderer.Draw();

  std::string caption = fmt::format("{} triangles in view, {} draw calls", stats.triangles, stats.drawCalls);
  // Only a models/ address puts a Model on the stand itself, as CopyLooks() adds its copies to
  // child objects. The others keep the caption with the figures of the view.
  if (const auto* model = stand.Get<engine::Model>()) {
    const engine::Geometry& geometry = model->GetModel()->GetGeometry();
    const Vec3 size = geometry.bounds.Size();
    caption = fmt::format("{} triangles, {:.2f} x {:.2f} x {:.2f} m",
                          (geometry.solid.indices.size() + geometry.glass.indices.size()) / 3, size.x, size.y, size.z);
  }
  stand.Destroy();
  floor.Destroy();
  return {renderer.Capture(), address.starts_with("icons/") ? "" : caption};
}

void Studio::Stage(const std::string& address, Object& stand) {
  // Cuts at the first slash only: "models/studio/floor" gives "studio/floor". An address without a
  // slash stays whole and ends in the throw below.
  const std::string path = address.substr(address.find('/') + 1);
  if (address.starts_with("models/")) {
    stand.Add<engine::Model>().SetModel(path);
    if (!framing.pose.empty()) stand.Add<engine::Animator>().SetGraph(framing.graph);
  } else if (address.starts_with("effects/")) {
    stand.Add<engine::ParticleEmitter>().SetEffect(path);
  } else if (address.starts_with("scenes/")) {
    return CopyLooks(*engine::Blueprint::BuildScene(path), stand);
  } else if (address.starts_with("templates/")) {
    // The built original lives until the end of this statement, long enough to be copied. The
    // return skips the name card, which models, effects and icons get.
    return CopyLooks(*Build(fmt::format(R"({{"template": "{}", "with": {}}})", path, framing.with)), stand);
  } else if (!address.starts_with("icons/")) {
    throw engine::ArgumentError(address + ": expected a path under models, icons, effects, templates or scenes");
  }
  CopyLooks(*Build(Card(path, address.starts_with("icons/") ? path : "", framing.size)), stand);
}

// Rebuilds the tree under the parent with the same local transforms. The root is copied even if
// inactive; inactive children are skipped with all below them, unless the framing asks for them.
void Studio::CopyLooks(const Object& original, Object& parent) const {
  Object& copy = Object::Create(original.Name(), &parent);
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalRotation(original.LocalRotation());
  copy.SetLocalScale(original.LocalScale());
  for (const auto& component : original.Components()) {
    if (!IsDrawn(*component)) continue;
    const engine::TypeInfo& type = component->GetType();
    // Copy() takes untyped pointers, and dynamic_cast to void gives the address of the whole
    // object, whatever its base classes.
    type.fields().Copy(dynamic_cast<void*>(&copy.Add(type)), dynamic_cast<const void*>(component.get()));
  }
  for (const Object* child : original.Children()) {
    if (child->ActiveSelf() || framing.showInactive) CopyLooks(*child, copy);
  }
}

void Studio::Animate(Object& stand) {
  for (engine::Animator* animator : stand.GetAllInChildren<engine::Animator>()) {
    for (const auto& [parameter, value] : framing.pose) animator->SetFloat(parameter, value);
  }
  // Runs at least one step, even for 0 seconds, so the pose set above can take effect. For 0.04
  // seconds it runs three, at 0, 0.017 and 0.033.
  for (float played = 0; played <= framing.seconds; played += kFrame) {
    clock.Advance(kFrame);
    engine::World::Instance().Step();
  }
}

void Studio::AimAt(const Object& stand) {
  engine::Camera& camera = *engine::Camera::Main();
  const engine::Quat rotation = engine::FromEuler({framing.pitch, 0, 0});
  // Half the width and height that the lens sees at distance 1, so a half extent divided by it
  // gives the distance at which it just fits.
  const Vec2 slope = camera.lens.HalfExtent(1, engine::Screen::Instance().Aspect());
  const engine::Bounds bounds = ShownBounds(stand);
  // Measured along the camera's own axes, since a pitched view sees a box's depth as part of its
  // height.
  const Vec3 reach = bounds.Transformed(glm::mat4_cast(glm::inverse(rotation))).Size() / 2.f;

  const Vec3 target = framing.spot ? Vec3(framing.spot->x, 0, framing.spot->y) : bounds.Center();
  // The tighter direction decides: a reach of 2 by 1 with slopes 0.25 and 0.5 needs 8 and 2, so 8
  // times the margin gives 8.64. A spot 10 metres across needs 5 / 0.25 = 20, without margin.
  const float distance =
      framing.spot ? framing.metresAcross / 2 / slope.x : std::max(reach.x / slope.x, reach.y / slope.y) * kMargin;
  // The clip planes scale with the distance, so small and large subjects get the same depth ratio.
  // Anything nearer than 0.3 of the way to the target is cut off.
  camera.lens.nearClip = distance * 0.3f;
  camera.lens.farClip = distance * 4;
  camera.GetObject().SetRotation(rotation);
  camera.GetObject().SetPosition(target - rotation * engine::kForward * distance);
}

}  // namespace preview
