/*
 * Reads, checks and expands one entry of a model file. `OnLoaded` refuses bad values up front, and
 * `BuildShape` and `Copies` rely on that without checking again. `BuildShape` gives the shape
 * before it is placed, while `Copies` gives only matrices and paint numbers; the geometry builder
 * brings the two together.
 */
#include "engine/assets/ModelPart.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/ModelAsset.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int kMostCopies = 4096;
constexpr float kTwoStepRound = 0.08f;

void Require(bool holds, const char* expected) {
  if (!holds) throw ArgumentError(std::string("expected ") + expected);
}

// A size that is absent passes. Multiplying by 0 gives a zero vector of the same type, so this
// serves both `Vec2` and `Vec3`.
bool IsPositive(const auto& size) { return !size || glm::all(glm::greaterThan(*size, *size * 0.f)); }

template <class Vector>
std::vector<Vector> Smoothed(std::vector<Vector> line, int times, bool closed) {
  for (int i = 0; i < times; ++i) line = shapes::CutCorners(line, closed);
  return line;
}

Mat4 Moved(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Yawed(float degrees) { return glm::mat4_cast(FromEuler({0, degrees, 0})); }

// Replaces every copy by `count` copies, each changed by `vary(copy, index)`.
void Multiply(std::vector<ModelPart::Copy>& copies, int count, auto vary) {
  // Collected in a second list, because the first is still being read. All copies of index 0 come
  // first, then all of index 1.
  std::vector<ModelPart::Copy> more;
  for (int index = 0; index < count; ++index) {
    for (const ModelPart::Copy& copy : copies) vary(more.emplace_back(copy), index);
  }
  copies = std::move(more);
}

}  // namespace

void Codec<Paint>::Read(const Reader& from, Paint& paint) {
  // "$trim" names the slot "trim", and `color` keeps its default. Any other value is read as a
  // colour.
  if (from.Text().starts_with('$')) {
    paint.slot = from.Text().substr(1);
  } else {
    from.Read(paint.color);
  }
}

void Codec<Paints>::Read(const Reader& from, Paints& paints) {
  // A single paint becomes a list of one.
  paints = {from.Value().IsArray() ? from.As<std::vector<Paint>>() : std::vector{from.As<Paint>()}};
}

void ModelPart::Describe(Fields<ModelPart>& fields) {
  ENGINE_FIELDS(fields, box, cylinder, sphere, dome, torus, lathe, extrude, tube, plane, tiles, model, parts);
  ENGINE_FIELDS(fields, round, depth, arc, sides, smooth, radius, taper, cell, gap, grout, stagger, vary);
  ENGINE_FIELDS(fields, at, on, turn, scale, color, colors, shade, glow, shadow, joint);
  ENGINE_FIELDS(fields, repeat, ring, grid, step, places, mirror);
}

void ModelPart::OnLoaded() const {
  // `!!` turns each optional or reference into 0 or 1, so that the kinds in use can be added up.
  const int kinds = !!box + !!sphere + !!dome + !!torus + !!plane + !!tiles + !!model + !cylinder.empty() +
                    !lathe.empty() + !extrude.empty() + !tube.empty() + !parts.empty();
  Require(kinds == 1,
          "exactly one of box, cylinder, sphere, dome, torus, lathe, extrude, tube, plane, tiles, model, parts");
  Require(IsPositive(box) && IsPositive(sphere) && IsPositive(dome) && IsPositive(torus) && IsPositive(plane) &&
              IsPositive(tiles),
          "a size above 0");
  // A radius may be 0, so [0.5, 0, 1] is a cone, but the height may not.
  Require(cylinder.empty() || ((cylinder.size() == 2 || cylinder.size() == 3) && cylinder.back() > 0 &&
                               std::ranges::min(cylinder) >= 0),
          "a cylinder as [radius, height] or [bottom radius, top radius, height]");
  Require(lathe.size() != 1 && tube.size() != 1 && (extrude.empty() || extrude.size() >= 3), "more points");
  Require(radius.x >= 0 && radius.y >= 0 && depth > 0 && arc > 0, "a radius, depth and arc above 0");
  Require((sides == 0 || (sides >= 3 && sides <= 128)) && smooth >= 0 && smooth <= 4,
          "3 to 128 sides and smooth up to 4");
  // With a gap of 0 or more, the cell is above 0 as well, which the builder's loops over rows and
  // columns need in order to end.
  Require(!tiles || (cell.x > gap && cell.y > gap && gap >= 0 && tiles->x / cell.x * tiles->y / cell.y < 1e5f),
          "a cell that is larger than the gap, and fewer than 100,000 tiles");
  // The leading 1.0 makes the product a double, so large counts cannot overflow an int and slip
  // under the limit.
  Require(std::min({repeat, ring, grid[0], grid[1], grid[2]}) >= 1 &&
              1.0 * repeat * ring * grid[0] * grid[1] * grid[2] <= kMostCopies,
          "1 to 4096 copies");
  Require(std::ranges::all_of(places, [](const auto& place) { return place.size() >= 3 && place.size() <= 5; }),
          "places as [x, y, z], [x, y, z, yaw] or [x, y, z, yaw, scale]");
  Require(mirror.empty() || mirror == "x" || mirror == "z" || mirror == "xz", "mirror to be \"x\", \"z\" or \"xz\"");
  // A model that is still being read is incomplete, so one that leads back to itself is caught
  // here.
  Require(!model || model->IsComplete(), "a model that does not include itself");
}

shapes::Shape ModelPart::BuildShape(Detail detail) const {
  const bool fine = detail == Detail::Fine;
  const auto sweep = [&](float widest) {
    const int wanted = sides > 0 ? sides : shapes::SidesFor(widest);
    // Coarse shapes keep two thirds of their sides but no fewer than 6: 24 becomes 16, and 8
    // becomes 6. A shape with 6 or fewer keeps them all.
    return shapes::Sweep{fine || wanted <= 6 ? wanted : std::max(6, wanted * 2 / 3), arc};
  };
  const float edge = fine ? round : 0;

  shapes::Shape shape;
  if (box) {
    // The last argument depends on both the rounding and the detail: a `round` of 0.1 passes 2 for
    // fine and 1 for coarse, and 0.05 passes 1 and 0.
    shape = shapes::Box(*box, round, (round >= kTwoStepRound) + fine);
  } else if (!cylinder.empty()) {
    // With two values this is the first one again, so [0.5, 2] has a radius of 0.5 at both ends;
    // [0.5, 0.3, 2] narrows to 0.3.
    const float top = cylinder[cylinder.size() - 2];
    shape = shapes::Cylinder(cylinder[0], top, cylinder.back(), edge, sweep(std::max(cylinder[0], top)));
  } else if (sphere) {
    shape = shapes::Sphere(*sphere, sweep(std::max(sphere->x, sphere->z)));
  } else if (dome) {
    shape = shapes::Dome(*dome, sweep(std::max(dome->x, dome->z)));
  } else if (torus) {
    shape = shapes::Torus(torus->x, torus->y, sweep(torus->x));
  } else if (!lathe.empty()) {
    shape = shapes::Lathe(Smoothed(lathe, smooth, false), sweep(std::abs(std::ranges::max(lathe, {}, &Vec2::x).x)));
  } else if (!extrude.empty()) {
    shape = shapes::Extrusion(Smoothed(extrude, smooth, true), depth, edge);
  } else if (!tube.empty()) {
    shape = shapes::Tube(Smoothed(tube, smooth, false), radius, sweep(std::max(radius.x, radius.y)).sides);
  } else if (plane) {
    shape = shapes::Plane(*plane);
  }
  if (taper != Vec2(1)) shapes::Taper(shape, taper);
  return shape;
}

// Each stage multiplies the copies of the stages before it and acts on their finished places, so a
// ring turns whole rows. The paint numbers add up: a `repeat` of 2 in a `ring` of 3 gives 0, 1, 1,
// 2, 2, 3. Changing the order of the stages changes both the places and the colours.
std::vector<ModelPart::Copy> ModelPart::Copies() const {
  std::vector<Copy> copies(1);
  const auto shift = [](Copy& copy, const Mat4& change, int index) {
    copy.after = change * copy.after;
    copy.paint += index;
  };
  Multiply(copies, repeat, [&](Copy& copy, int i) { shift(copy, Moved(step * static_cast<float>(i)), i); });
  for (int axis = 0; axis < 3; ++axis) {
    Multiply(copies, grid[axis], [&](Copy& copy, int i) {
      Vec3 offset(0);
      // Sideways the grid is centred, but upwards it starts at 0: three copies with a step of 2
      // stand at -2, 0 and 2 along x, or at 0, 2 and 4 along y.
      offset[axis] = step[axis] * (static_cast<float>(i) - (axis == 1 ? 0 : static_cast<float>(grid[axis] - 1) / 2));
      shift(copy, Moved(offset), i);
    });
  }
  if (!places.empty()) {
    Multiply(copies, static_cast<int>(places.size()), [&](Copy& copy, int i) {
      const std::vector<float>& place = places[i];
      shift(copy, Moved({place[0], place[1], place[2]}), i);
      // Yaw and scale go into `before`, so they act on the part itself and leave its distance from
      // the origin alone. Assigning is enough, since no other stage writes `before`.
      copy.before = glm::scale(Yawed(place.size() > 3 ? place[3] : 0), Vec3(place.size() > 4 ? place[4] : 1));
    });
  }
  // Divides the full circle without repeating its start: four copies stand at 0, 90, 180 and 270
  // degrees.
  Multiply(copies, ring, [&](Copy& copy, int i) { shift(copy, Yawed(360.f * i / ring), i); });
  for (const char axis : mirror) {
    const Mat4 flip = glm::scale(Mat4(1), axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
    // Passes 0 as the index, so a mirrored copy keeps the paint of its twin. "xz" runs this twice
    // and makes four copies of each.
    Multiply(copies, 2, [&](Copy& copy, int i) { shift(copy, i == 0 ? Mat4(1) : flip, 0); });
  }
  return copies;
}

}  // namespace engine
