/*
 * Turns a model into meshes in two passes. The first walks the tree of parts and appends a placed
 * shape to one flat list for each copy of each shape or tile. A parent then moves just the tail of
 * that list which its own call added, so transforms pile up from the inside out. The second pass
 * pours the placed shapes into the solid or the glass mesh and, where they cast, into the shadow
 * mesh. Joints and slots are filled in before the walk, because parts look them up by name and
 * keep only an index.
 */
#include "engine/assets/GeometryBuilder.h"

#include <map>
#include <span>

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/ModelAsset.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kSmallestCaster = 0.16f;
constexpr float kLowestCaster = 0.055f;
constexpr float kNarrowestSlab = 2;
constexpr float kGroutBelowTiles = 0.006f;

// A paint once its slot name has been looked up. With `kNoSlot` the colour is final; otherwise it
// is the slot's default.
struct Ink {
  Color color;
  uint8_t slot = MeshVertex::kNoSlot;
};

// What the slot names of one file stand for.
using Inks = std::map<std::string, Ink>;

// What a part hands down to the parts in it.
struct Style {
  // Points at a map on the stack of `Build` or `AddModel`. Solids still hold this pointer after
  // that call has ended, so follow it only during the walk.
  const Inks* inks = nullptr;
  Ink ink;
  float shade = 1;
  bool glow = false;
  bool shadow = true;
  bool mirrored = false;
  uint8_t joint = 0;

  // `at` throws for an unknown slot. `ModelAsset::CheckNames` has matched the names by now, and
  // `inks` has an entry for each slot of the model being walked.
  Ink Resolve(const Paint& paint) const { return paint.slot.empty() ? Ink{paint.color} : inks->at(paint.slot); }
};

struct Shapes {
  shapes::Shape fine, coarse;
  bool isPlainBox = false;
};

// `shapes` points into `shapesOf` or at `tile` or `bed`, which all outlive the list. `matrix`
// starts at the shape and gains each outer transform on its left.
struct Solid {
  const Shapes* shapes;
  Mat4 matrix;
  Style style;

  // Places each point rather than the corners of a box, so the result stays tight for a turned
  // shape.
  Bounds Extent() const {
    Bounds bounds;
    for (const shapes::Point& point : shapes->fine.points) bounds.Add(Vec3(matrix * Vec4(point.position, 1)));
    return bounds;
  }
};

// Drops single indices, so the corners of a triangle must agree on whether they face up, or the
// rest would no longer group in threes. The points stay and still count in `Extent`.
shapes::Shape WithoutTop(shapes::Shape shape) {
  std::erase_if(shape.indices, [&](uint32_t index) { return shape.points[index].normal.y > 0; });
  return shape;
}

// "handL" becomes "handR" and back; a name with another ending, such as "head", stays as it is.
std::string OtherSide(std::string joint) {
  if (joint.ends_with('R') || joint.ends_with('L')) joint.back() = joint.back() == 'R' ? 'L' : 'R';
  return joint;
}

void Append(Mesh& mesh, const shapes::Shape& shape, const Solid& solid) {
  const Style& style = solid.style;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const glm::mat3 normalMatrix = NormalMatrix(solid.matrix);
  const auto shade = Saturate<uint8_t>(style.shade * MeshVertex::kFullShade + 0.5f);
  for (const shapes::Point& point : shape.points) {
    mesh.vertices.push_back({solid.matrix * Vec4(point.position, 1), glm::normalize(normalMatrix * point.normal),
                             ToRgba8(style.ink.color), style.ink.slot, style.joint,
                             static_cast<uint8_t>(style.glow ? 255 : 0), shade});
  }
  // A mirroring matrix turns triangles inside out. A flip of 1 takes the corners in the order 0,
  // 2, 1, which turns them back.
  const size_t flip = Mirrors(solid.matrix);
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    for (const size_t corner : {i, i + 1 + flip, i + 2 - flip}) mesh.indices.push_back(first + shape.indices[corner]);
  }
}

// Flattens the tree of parts into placed shapes, then pours those into meshes.
class Builder {
 public:
  // Good for one call per builder, since the geometry and the solids pile up in its fields.
  std::shared_ptr<const Geometry> Build(const ModelAsset& model) {
    for (const auto& [name, joint] : model.Joints()) {
      geometry->joints.push_back({HashName(name), JointIndex(joint.parent).value_or(0), joint.at});
    }
    Inks inks;
    for (const auto& [name, color] : model.Slots()) {
      inks[name] = {color, static_cast<uint8_t>(geometry->slots.size())};
      geometry->slots.push_back({name, ToRgba8(color)});
    }
    // A shared shadow is the base's own, so its joints are the first of this model's and move with them.
    if (const ModelAsset* shadowBase = model.ShadowBase()) {
      // Builds the base's geometry first if nobody has asked for it yet, and then shares its
      // ownership.
      geometry->sharedCaster = shadowBase->GetGeometry().shared_from_this();
    }
    Style style;
    style.inks = &inks;
    for (const ModelPart& part : model.Parts()) AddCopies(part, style);
    for (const Solid& solid : solids) Pour(solid);
    // This must follow all the pouring, because it reorders the whole index list. Glass is left in
    // the order in which it was poured.
    for (Mesh* mesh : {&geometry->solid, &geometry->shadow}) mesh->SplitIntoPieces();
    return geometry;
  }

 private:
  std::optional<uint8_t> JointIndex(const std::string& name) const {
    const auto found = std::ranges::find(geometry->joints, HashName(name), &Joint::name);
    if (found == geometry->joints.end()) return std::nullopt;
    return static_cast<uint8_t>(found - geometry->joints.begin());
  }

  void AddCopies(const ModelPart& part, const Style& outer) {
    for (const ModelPart::Copy& copy : part.Copies()) {
      Style style = outer;
      // Copies go through the colours in turn: with three colours, paint 4 takes the one at index
      // 1. Without any, the outer ink stays.
      if (!part.color.empty()) style.ink = outer.Resolve(part.color[copy.paint % part.color.size()]);
      // Shade multiplies down the tree. Glow, once on, stays on for everything inside, and shadow,
      // once off, stays off.
      style.shade *= part.shade;
      style.glow |= part.glow;
      style.shadow &= part.shadow;
      style.mirrored ^= part.mirror.starts_with('x') && Mirrors(copy.after);
      // A joint that is not found leaves the part on the outer joint. That also holds inside an
      // included model, whose own joints are not added to this geometry.
      style.joint = JointIndex(style.mirrored ? OtherSide(part.joint) : part.joint).value_or(outer.joint);

      const size_t first = solids.size();
      AddContents(part, style);
      // Taken only after the contents are added, since a growing vector may move its elements.
      const std::span added = std::span(solids).subspan(first);
      Transform(added, copy.before * glm::scale(glm::mat4_cast(part.turn), part.scale));
      // `on` sets the lowest point at that height, measured after the turn and the scale: with a
      // lowest point of -0.25 and `on` at height 1, the part moves up by 1.25. `copy.after` then
      // acts on the placed part.
      Transform(added, glm::translate(copy.after, part.on ? *part.on - kUp * Lowest(added) : part.at));
    }
  }

  void AddContents(const ModelPart& part, Style style) {
    if (part.tiles && part.grout > 0) AddBed(part, style);
    if (part.tiles) return AddTiles(part, style);
    if (part.model) return AddModel(part, style);
    for (const ModelPart& inner : part.parts) AddCopies(inner, style);
    if (!part.parts.empty()) return;

    // Keyed by the part's address, so all copies of a part, also those in a model that is included
    // twice, share one shape. A map keeps its entries in place, which the pointers in `solids`
    // rely on.
    const auto [known, isNew] = shapesOf.try_emplace(&part);
    if (isNew) {
      known->second = {part.BuildShape(ModelPart::Detail::Fine), part.BuildShape(ModelPart::Detail::Coarse),
                       part.box && part.round <= 0 && part.taper == Vec2(1)};
    }
    style.shadow &= !part.plane;
    solids.push_back({&known->second, Mat4(1), style});
  }

  void AddModel(const ModelPart& part, Style style) {
    Inks inks;
    for (const auto& [name, color] : part.model->Slots()) {
      // The including part's `colors` win, then a slot of the same name outside, then the included
      // model's own default. The first two are looked up in the outer inks, so `style.inks` may
      // change only after this loop.
      inks[name] = part.colors.contains(name)   ? style.Resolve(part.colors.at(name))
                   : style.inks->contains(name) ? style.inks->at(name)
                                                : Ink{color};
    }
    style.inks = &inks;
    for (const ModelPart& inner : part.model->Parts()) AddCopies(inner, style);
  }

  void AddTiles(const ModelPart& part, const Style& floor) {
    const Vec2 half = *part.tiles / 2.f;
    Random random;
    // The 0.001 keeps a rounding error from starting one more sliver of a row.
    for (int row = 0; row * part.cell.y < part.tiles->y - 0.001f; ++row) {
      const float start = RowStart(part, row);
      for (int column = 0; start + column * part.cell.x < part.tiles->x - 0.001f; ++column) {
        const Vec2 corner = Vec2(start, 0) + Vec2(column, row) * part.cell - half;
        // Each tile gives up half the gap on each side and is cut off at the floor's edge. On a 2
        // by 2 floor with cells of 1 and a gap of 0.1, the first runs from -0.95 to -0.05.
        const Vec2 low = glm::max(corner + part.gap / 2, -half),
                   high = glm::min(corner + part.cell - part.gap / 2, half);
        if (low.x >= high.x || low.y >= high.y) continue;
        Style style = floor;
        // Two colours make a checkerboard.
        if (!part.color.empty()) style.ink = floor.Resolve(part.color[(row + column) % part.color.size()]);
        style.shade *= 1 + random.Range(-part.vary, part.vary);
        AddRectangle(low, high, 0, style);
      }
    }
  }

  // The slab that tiles lie on. It has a top only under their joints, since what is hidden still costs its pixels.
  void AddBed(const ModelPart& part, Style style) {
    style.shade *= part.grout;
    const Vec2 size = *part.tiles, half = size / 2.f;
    const Vec3 middle(0, -kGroutBelowTiles - part.depth / 2, 0);
    solids.push_back({&bed, glm::scale(glm::translate(Mat4(1), middle), {size.x, part.depth, size.y}), style});
    // The strips lie a little below the tiles, so they run on under the tile edges; otherwise a
    // slanting look into a joint would meet the missing top. A gap of 0.02 gives 0.01 + 0.012 =
    // 0.022 to each side.
    const float reach = part.gap / 2 + 2 * kGroutBelowTiles;
    const auto addJoint = [&](Vec2 from, Vec2 to) {
      AddRectangle(glm::max(from - half - reach, -half), glm::min(to - half + reach, half), -kGroutBelowTiles, style);
    };
    for (int row = 0; row * part.cell.y < size.y + reach; ++row) {
      const float z = row * part.cell.y;
      addJoint({0, z}, {size.x, z});
      for (float x = RowStart(part, row); x < size.x + reach; x += part.cell.x) addJoint({x, z}, {x, z + part.cell.y});
    }
  }

  // Zero or negative, so that a shifted row still covers the near edge: with a stagger of 0.5 and
  // cells 1 wide, row 1 starts at -0.5.
  static float RowStart(const ModelPart& part, int row) { return -Repeat(row * part.stagger, 1) * part.cell.x; }

  void AddRectangle(Vec2 low, Vec2 high, float height, const Style& style) {
    if (low.x >= high.x || low.y >= high.y) return;
    const Vec2 middle = (low + high) / 2.f, size = high - low;
    solids.push_back(
        {&tile, glm::scale(glm::translate(Mat4(1), {middle.x, height, middle.y}), {size.x, 1, size.y}), style});
  }

  static void Transform(std::span<Solid> group, const Mat4& matrix) {
    for (Solid& solid : group) solid.matrix = matrix * solid.matrix;
  }

  static float Lowest(std::span<const Solid> group) {
    Bounds bounds;
    for (const Solid& solid : group) bounds.Add(solid.Extent());
    return bounds.IsEmpty() ? 0 : bounds.min.y;
  }

  void Pour(const Solid& solid) {
    const Bounds extent = solid.Extent();
    geometry->bounds.Add(extent);
    // Glass stops here and yields neither slabs nor shadow. The colour in the file decides this,
    // also for a slot.
    if (solid.style.ink.color.a < 1) return Append(geometry->glass, solid.shapes->fine, solid);
    Append(geometry->solid, solid.shapes->fine, solid);

    const Vec3 size = extent.Size();
    if (solid.shapes->isPlainBox && KeepsAxes(solid.matrix) && std::min(size.x, size.z) >= kNarrowestSlab) {
      geometry->slabs.push_back(extent);
    }
    // Skips what is tiny and what lies flat near the model's ground: a rug whose top is at 0.02
    // casts nothing, however wide it is.
    const bool matters = std::max({size.x, size.y, size.z}) >= kSmallestCaster && extent.max.y >= kLowestCaster;
    const bool casts = matters && solid.style.shadow && !solid.style.glow && !geometry->sharedCaster;
    if (casts) Append(geometry->shadow, solid.shapes->coarse, solid);
  }

  std::shared_ptr<Geometry> geometry = std::make_shared<Geometry>();
  std::map<const ModelPart*, Shapes> shapesOf;
  // Its coarse shape is empty, as is that of `bed`, so tiled floors add nothing to the shadow
  // mesh.
  const Shapes tile{shapes::Plane({1, 1}), {}};
  // Marked as a plain box although its top is gone, so that a wide floor still counts as a slab.
  const Shapes bed{WithoutTop(shapes::Box(Vec3(1), 0, 0)), {}, true};
  std::vector<Solid> solids;
};

}  // namespace

// The conversion to bytes cuts off fractions, so the added half rounds: 0.5 gives 127.5 + 0.5 =
// 128, and 1 gives 255.
Rgba8 ToRgba8(Color color) { return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f; }

std::shared_ptr<const Geometry> BuildGeometry(const ModelAsset& model) { return Builder().Build(model); }

}  // namespace engine
