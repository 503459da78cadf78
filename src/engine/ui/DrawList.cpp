/*
 * Turns the surveyed elements into three batches of triangles and the atlas they are cut from.
 * Batches and atlas live together in one engine-held state, and the reference handed back points
 * into it. Elements are painted in the survey's order, by a painter that is made anew wherever the
 * canvas changes.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"

namespace ui {
namespace {

struct Easel {
  Atlas atlas;
  DrawList list;
};

// In a perspective projection the clip-space w is the distance ahead of the camera. With
// projection[0][0] at 1, a screen 1000 pixels wide and a canvas 5 metres off, a metre spans 1 *
// 1000 / 2 / 5 = 100 pixels.
float PixelsPerUnit(const Canvas& canvas, const Viewpoint& viewpoint) {
  if (canvas.mode == Canvas::Mode::Overlay) return canvas.ScaleFactor();
  const engine::Object& object = canvas.GetObject();
  const float distance = (viewpoint.projection * viewpoint.view * engine::Vec4(object.Position(), 1)).w;
  const float pixelsPerMetre = viewpoint.projection[0][0] * engine::Screen::Instance().Size().x / 2 / distance;
  return pixelsPerMetre * std::abs(object.WorldScale().x) / canvas.unitsPerMetre;
}

Batch& BatchOf(const Canvas& canvas, DrawList& list) {
  if (canvas.mode == Canvas::Mode::Overlay) return list.overlay;
  return canvas.IsOnTop() ? list.worldOnTop : list.world;
}

void PaintAll(const std::vector<Placement>& elements, const Viewpoint& viewpoint, Easel& easel) {
  for (Batch* batch : {&easel.list.world, &easel.list.worldOnTop, &easel.list.overlay}) {
    batch->vertices.clear();
    batch->indices.clear();
  }
  easel.list.hidesWorld = false;
  const Canvas* root = nullptr;
  std::optional<Painter> painter;
  for (const Placement& place : elements) {
    if (place.context.alpha <= 0) continue;
    if (place.root->hidesWorld && place.object == &place.root->GetObject() && place.context.alpha >= 1) {
      easel.list.hidesWorld = true;
    }
    // The exchange gives back the canvas before this one. It starts as null, so the first element
    // painted always makes a painter.
    if (std::exchange(root, place.root) != place.root) {
      painter.emplace(BatchOf(*root, easel.list), easel.atlas, root->Matrix(viewpoint.view),
                      PixelsPerUnit(*root, viewpoint));
    }
    for (const auto& component : place.object->Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->Enabled()) continue;
      painter->context = place.context;
      graphic->Paint(*painter, place.size);
    }
  }
}

}  // namespace

const DrawList& BuildDrawList(const Viewpoint& viewpoint) {
  Easel& easel = engine::State<Easel>();
  const std::vector<Placement> elements = Survey(viewpoint);
  PaintAll(elements, viewpoint, easel);
  // PaintAll empties the batches first, so painting again into the cleared atlas doubles no
  // triangles.
  if (easel.atlas.HasOverflowed()) {
    easel.atlas.Clear();
    PaintAll(elements, viewpoint, easel);
  }
  easel.list.atlas = easel.atlas.TakeChanges();
  return easel.list;
}

}  // namespace ui
