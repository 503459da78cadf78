/*
 * Works out which canvases are roots, how large they are in their own units and how those map to
 * the screen or the world. Enabled canvases stand in a shared list, of which ShowingRoots filters
 * a copy. An overlay's size and matrix both rest on ScaleFactor and follow the screen at each
 * call.
 */
#include "engine/ui/Canvas.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Pointer.h"

namespace ui {
namespace {

struct EnabledCanvases {
  std::vector<const Canvas*> all;
};

}  // namespace

void Canvas::Describe(engine::Fields<Canvas>& fields) {
  ENGINE_FIELDS(fields, mode, sortOrder, raycaster, match, size, unitsPerMetre, faceCamera, onTop, hidesWorld,
                settleSeconds);
}
ENGINE_REGISTER(Canvas);

std::vector<const Canvas*> Canvas::ShowingRoots() {
  std::vector<const Canvas*> roots = engine::State<EnabledCanvases>().all;
  std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
  return roots;
}

bool Canvas::IsRoot() const {
  const engine::Object* parent = GetObject().Parent();
  return mode == Mode::World || !parent || !parent->GetInParents<Canvas>();
}

engine::Vec2 Canvas::Size() const {
  return mode == Mode::World ? size : engine::Screen::Instance().Size() / ScaleFactor();
}

float Canvas::ScaleFactor() const {
  const engine::Vec2 ratio = engine::Screen::Instance().Size() / kReferenceSize;
  // On a 1080 by 2400 screen the ratios are 1 and 1.25: unset gives 1, a match of 1 gives 1.25 and
  // one of 0.5 about 1.12.
  return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

engine::Mat4 Canvas::Matrix(const engine::Mat4& cameraView) const {
  const engine::Mat4 identity(1);
  if (mode == Mode::Overlay) return glm::scale(identity, engine::Vec3(ScaleFactor()));

  const engine::Object& object = GetObject();
  // The transpose of the view's rotation is its inverse, the camera's own turn.
  const glm::mat3 turn = faceCamera ? glm::transpose(glm::mat3(cameraView)) : glm::mat3_cast(object.Rotation());
  const engine::Mat4 pose = glm::translate(identity, object.Position()) * engine::Mat4(turn);
  // Points are shifted by half the size before they are scaled: at 120 units a metre and scale 1,
  // x = 0 on a canvas 240 wide lands 1 m from the centre.
  return glm::translate(glm::scale(pose, object.WorldScale() / unitsPerMetre), engine::Vec3(-size / 2.f, 0));
}

bool Canvas::IsSettling() const { return settleSeconds > 0 && engine::Time::Unscaled() - shownAt < settleSeconds; }

void Canvas::OnEnable() {
  shownAt = engine::Time::Unscaled();
  engine::State<EnabledCanvases>().all.push_back(this);
  Pointer::Listen();
}

void Canvas::OnDisable() { std::erase(engine::State<EnabledCanvases>().all, this); }

}  // namespace ui
