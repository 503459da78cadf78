/*
 * Builds solids as lists of points with normals plus triangle indices. Round solids describe a
 * profile as rims, which Spin turns round the y axis; Box, Extrusion and Tube lay out their own
 * rows of points. Stitch then joins neighbouring rows, so points must be added row by row with a
 * fixed number of columns. Indices are written only in Shape::Triangle, which turns each face to
 * match its points' normals, so the builders may ignore winding but must supply normals that point
 * outwards.
 */
#include "engine/assets/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <glm/glm.hpp>

namespace engine::shapes {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kPi = std::numbers::pi_v<float>;
// Faces that meet at less than about 50 degrees are shaded as one curved surface.
constexpr float kCreaseCosine = 0.65f;

// A point of a profile, with x the distance from the axis and y the height; the normal lies in the
// same plane.
struct Rim {
  vec2 position;
  vec2 normal;
};

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
// The step turned a quarter clockwise: going up, (0, 1), gives (1, 0). That is outwards for a
// profile listed upwards or an anticlockwise outline. The two points must differ, since a zero
// step has no direction.
vec2 Outward(vec2 from, vec2 to) { return glm::normalize(vec2(to.y - from.y, from.x - to.x)); }

// Joins the points, taken as rows of `columns`, into a sheet.
void Stitch(Shape& shape, uint32_t columns, bool wrap) {
  const auto count = static_cast<uint32_t>(shape.points.size());
  for (uint32_t row = 0; row + columns < count; row += columns) {
    for (uint32_t column = 0; column < (wrap ? columns : columns - 1); ++column) {
      // With `wrap` the last column joins the first; without it the loop stops one column earlier.
      const uint32_t next = (column + 1) % columns;
      shape.Quad(row + column, row + next, row + columns + next, row + columns + column);
    }
  }
}

std::vector<vec2> WithoutRepeats(std::vector<vec2> line) {
  // Outward cannot take two equal points. Only neighbours are compared, so a closed line keeps its
  // last point equal to its first.
  line.erase(std::unique(line.begin(), line.end()), line.end());
  return line;
}

// The normals on both sides of a corner: one shared normal unless the corner is a crease.
std::vector<vec2> CornerNormals(vec2 before, vec2 after) {
  // Both are unit vectors, so the dot product is the cosine of the angle between them: 30 degrees
  // gives 0.87 and blends, a right angle gives 0 and splits.
  if (glm::dot(before, after) > kCreaseCosine) return {glm::normalize(before + after)};
  return {before, after};
}

Shape Spin(std::span<const Rim> rims, Sweep sweep) {
  const bool whole = sweep.degrees >= 360;
  // A partial sweep gets its share of the sides, but at least 2: 12 sides over 90 degrees make 3.
  const int sides = whole ? sweep.sides : std::max(2, static_cast<int>(std::ceil(sweep.sides * sweep.degrees / 360)));
  // A whole turn wraps to its first column, while a partial one needs an extra column to end on.
  const int columns = whole ? sides : sides + 1;
  Shape shape;
  for (const Rim& rim : rims) {
    for (int column = 0; column < columns; ++column) {
      // Spreads the columns evenly about angle 0: 90 degrees in 3 sides gives -45, -15, 15 and 45.
      const float angle = glm::radians(sweep.degrees) * (static_cast<float>(column) / sides - 0.5f);
      const vec3 out(std::sin(angle), 0, std::cos(angle));
      shape.Add(out * rim.position.x + vec3(0, rim.position.y, 0), out * rim.normal.x + vec3(0, rim.normal.y, 0));
    }
  }
  Stitch(shape, columns, whole);
  return shape;
}

// Adds `steps` + 1 rims, both ends included. Angles are in radians, anticlockwise from +x, and
// `steps` must be above 0.
void AddArc(std::vector<Rim>& rims, vec2 centre, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::mix(from, to, static_cast<float>(step) / steps);
    const vec2 normal(std::cos(angle), std::sin(angle));
    rims.push_back({centre + normal * radius, normal});
  }
}

Shape Stretched(Shape shape, vec3 scale) {
  // Normals are divided by the scale where positions are multiplied, which keeps them at right
  // angles to the stretched surface.
  for (Point& point : shape.points) point = {point.position * scale, glm::normalize(point.normal / scale)};
  return shape;
}

Shape SharpBox(vec3 half) {
  Shape shape;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      vec3 normal(0), u(0), v(0);
      normal[axis] = side;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      // Each face has four points of its own, as shared ones could not carry three different
      // normals.
      const auto first = static_cast<uint32_t>(shape.points.size());
      for (const vec3 corner : {-u - v, u - v, u + v, v - u}) shape.Add((normal + corner) * half, normal);
      shape.Quad(first, first + 1, first + 2, first + 3);
    }
  }
  return shape;
}

// The corner at b is an ear if it does not turn right and no other remaining point lies in or on
// the triangle. A straight corner passes too: Triangle drops its flat face, and Fill still removes
// the point.
bool IsEar(std::span<const vec2> outline, std::span<const uint32_t> left, uint32_t a, uint32_t b, uint32_t c) {
  const auto leftOf = [&](uint32_t from, uint32_t to, uint32_t point) {
    return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
  };
  return leftOf(a, b, c) && std::ranges::none_of(left, [&](uint32_t point) {
           return point != a && point != b && point != c && leftOf(a, b, point) && leftOf(b, c, point) &&
                  leftOf(c, a, point);
         });
}

// Fills an anticlockwise outline by clipping its ears.
void Fill(Shape& shape, std::span<const vec2> outline, float z, vec3 normal) {
  const auto first = static_cast<uint32_t>(shape.points.size());
  for (const vec2 point : outline) shape.Add({point, z}, normal);
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // `misses` counts the corners tried since the last ear. A whole round without one ends the loop,
  // which would otherwise never finish on an outline that cannot be clipped.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    at %= left.size();
    const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    if (IsEar(outline, left, a, b, c)) {
      shape.Triangle(first + a, first + b, first + c);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at, ++misses;
    }
  }
}

}  // namespace

uint32_t Shape::Add(vec3 position, vec3 normal) {
  points.push_back({position, normal});
  return static_cast<uint32_t>(points.size() - 1);
}

void Shape::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const vec3 facing = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
  // This length is twice the area. The negated comparison also drops a triangle whose length is
  // NaN.
  if (!(glm::length(facing) > 2e-7f)) return;
  if (glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Shape::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Where two neighbouring corners coincide, as at the pole of a sphere, one of the halves has no
  // area and is dropped, leaving a single triangle.
  Triangle(a, b, c);
  Triangle(a, c, d);
}

// Doubling a whole number keeps the count even: a radius of 0.25 gives 2 * 6 = 12 and a radius of
// 1 gives 22.
int SidesFor(float radius) { return std::clamp(2 * static_cast<int>(std::lround(10 * std::sqrt(radius) + 1)), 4, 28); }

Shape Box(vec3 size, float round, int steps) {
  const vec3 half = size / 2.f;
  // A larger radius would make `inner` negative and swap the corners over.
  round = std::min({round, half.x, half.y, half.z});
  if (round <= 0 || steps < 1) return SharpBox(half);

  // Eight pieces of a sphere, pulled apart to the corners.
  const vec3 inner = half - round;
  const float step = kPi / 2 / static_cast<float>(steps);
  Shape shape;
  // Rings rise from pole to pole, and the equator comes twice, once for the lower corners and once
  // for the upper; the strip between the two is the side wall. With 2 steps the latitudes are -90,
  // -45, 0, 0, 45 and 90 degrees.
  for (int ring = 0; ring < 2 * (steps + 1); ++ring) {
    const bool upper = ring > steps;
    const float latitude = static_cast<float>(ring - upper) * step - kPi / 2;
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The signs follow the angle: its sine is positive in quarters 0 and 1, its cosine in 0 and
      // 3.
      const vec3 corner(quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
      for (int i = 0; i <= steps; ++i) {
        const float angle = static_cast<float>(quarter * steps + i) * step;
        const vec3 normal(std::sin(angle) * std::cos(latitude), std::sin(latitude),
                          std::cos(angle) * std::cos(latitude));
        shape.Add(inner * corner + normal * round, normal);
      }
    }
  }
  const auto quarter = static_cast<uint32_t>(steps + 1);
  Stitch(shape, 4 * quarter, true);
  // At a pole each quarter shrinks to one place, so the first and last rings leave a rectangle
  // open, which one point from each quarter fills.
  for (const uint32_t pole : {0u, static_cast<uint32_t>(shape.points.size()) - 4 * quarter}) {
    shape.Quad(pole, pole + quarter, pole + 2 * quarter, pole + 3 * quarter);
  }
  return shape;
}

Shape Cylinder(float bottomRadius, float topRadius, float height, float round, Sweep sweep) {
  const vec2 low(bottomRadius, -height / 2), high(topRadius, height / 2);
  const vec2 side = Outward(low, high), along = glm::normalize(high - low);
  round = std::min(round, height / 2);
  // The rounding also stops at the end's own radius, so the tip of a cone gets none.
  const float lowRound = std::min(round, bottomRadius), highRound = std::min(round, topRadius);
  // An edge is a single bevel between the cap's normal and the side's, and shading blends the two.
  // Without rounding both of its rims fall on one place with different normals, which gives a hard
  // edge.
  const Rim rims[] = {{{0, low.y}, {0, -1}},
                      {{low.x - lowRound, low.y}, {0, -1}},
                      {low + along * lowRound, side},
                      {high - along * highRound, side},
                      {{high.x - highRound, high.y}, {0, 1}},
                      {{0, high.y}, {0, 1}}};
  return Spin(rims, sweep);
}

Shape Sphere(vec3 radii, Sweep sweep) {
  std::vector<Rim> rims;
  // A half circle from the bottom up, in about half as many steps as there are sides: 12 sides
  // give 7.
  AddArc(rims, {0, 0}, 1, -kPi / 2, kPi / 2, std::max(2, (sweep.sides + 2) / 2));
  // The cosine of a rounded quarter turn is not exactly 0, so the poles are put on the axis by
  // hand.
  rims.front().position.x = rims.back().position.x = 0;
  return Stretched(Spin(rims, sweep), radii);
}

Shape Dome(vec3 radii, Sweep sweep) {
  // The base's outer rim is repeated by the first rim of the arc with a sideways normal, which
  // keeps the bottom edge hard.
  std::vector<Rim> rims = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
  AddArc(rims, {0, 0}, 1, 0, kPi / 2, std::max(2, (sweep.sides + 2) / 4));
  rims.back().position.x = 0;
  return Stretched(Spin(rims, sweep), radii);
}

Shape Torus(float radius, float thickness, Sweep sweep) {
  std::vector<Rim> rims;
  // The last rim falls on the first, which closes the ring although Stitch does not join the last
  // row to the first.
  AddArc(rims, {radius, 0}, thickness, 0, 2 * kPi, std::min(SidesFor(thickness), 8));
  return Spin(rims, sweep);
}

Shape Plane(vec2 size) {
  Shape shape;
  for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
    shape.Add({corner.x * size.x / 2, 0, corner.y * size.y / 2}, {0, 1, 0});
  }
  shape.Quad(0, 1, 2, 3);
  return shape;
}

Shape Lathe(std::span<const vec2> profile, Sweep sweep) {
  std::vector<vec2> line(profile.begin(), profile.end());
  // A profile that ends where it began is a closed ring and needs no caps. Otherwise each end is
  // led to the axis; if it was there already, the repeat is removed below. The profile must not be
  // empty.
  if (line.front() != line.back()) {
    line.insert(line.begin(), {0, profile.front().y});
    line.emplace_back(0, profile.back().y);
  }
  line = WithoutRepeats(std::move(line));
  std::vector<Rim> rims;
  // A line reduced to a single point has no direction and gives an empty shape.
  for (size_t i = 0; i < line.size() && line.size() > 1; ++i) {
    const vec2 before = i > 0 ? Outward(line[i - 1], line[i]) : Outward(line[0], line[1]);
    const vec2 after = i + 1 < line.size() ? Outward(line[i], line[i + 1]) : before;
    for (const vec2 normal : CornerNormals(before, after)) rims.push_back({line[i], normal});
  }
  return Spin(rims, sweep);
}

Shape Extrusion(std::span<const vec2> outline, float depth, float round) {
  std::vector<vec2> line = WithoutRepeats({outline.begin(), outline.end()});
  if (line.front() == line.back()) line.pop_back();
  const size_t count = line.size();
  float area = 0;
  // Sums to twice the signed area, which is negative for a clockwise outline. Outward and Fill
  // both rely on the anticlockwise order that the reversal restores.
  for (size_t i = 0; i < count; ++i) area += Cross(line[i], line[(i + 1) % count]);
  if (area < 0) std::ranges::reverse(line);

  const float half = depth / 2;
  round = std::min(round, half);
  Shape shape;
  std::vector<vec2> face;
  // The first corner is visited again at the end to close the wall, since its rows do not wrap;
  // the faces take each corner once.
  for (size_t i = 0; count > 2 && i <= count; ++i) {
    const vec2 corner = line[i % count];
    const vec2 before = Outward(line[(i + count - 1) % count], corner), after = Outward(corner, line[(i + 1) % count]);
    // Moves both adjoining edges in by `round`. On a straight run the divisor is 2 and halves the
    // two equal normals to one; at a right angle it is 1. The floor of 0.4 limits how far a sharp
    // corner is moved.
    const vec2 inset = corner - (before + after) * (round / std::max(1 + glm::dot(before, after), 0.4f));
    if (i < count) face.push_back(inset);
    for (const vec2 normal : CornerNormals(before, after)) {
      if (round > 0) shape.Add({inset, -half}, {0, 0, -1});
      shape.Add({corner, round - half}, {normal, 0});
      shape.Add({corner, half - round}, {normal, 0});
      if (round > 0) shape.Add({inset, half}, {0, 0, 1});
    }
  }
  Stitch(shape, round > 0 ? 4 : 2, false);
  Fill(shape, face, -half, {0, 0, -1});
  Fill(shape, face, half, {0, 0, 1});
  return shape;
}

Shape Tube(std::span<const vec3> path, vec2 radii, int sides) {
  Shape shape;
  vec3 across(0.53f, 0.21f, 0.82f);  // Any direction that no path is likely to start in.
  // The path needs at least two points, because `last` is a divisor below.
  const size_t last = path.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
    // Carries the previous ring's direction on, less the part that lies along the path, so that
    // the sides do not twist between points.
    across = glm::normalize(across - along * glm::dot(across, along));
    const float radius = glm::mix(radii.x, radii.y, static_cast<float>(i) / static_cast<float>(last));
    // A tip's points all share one place, 0.6 of a radius beyond the end, but still fill a row, so
    // Stitch closes the pipe with a cone.
    const auto addTip = [&](vec3 outward) {
      for (int side = 0; side < sides; ++side) shape.Add(path[i] + outward * radius * 0.6f, outward);
    };
    if (i == 0) addTip(-along);
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
      const vec3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
      shape.Add(path[i] + normal * radius, normal);
    }
    if (i == last) addTip(along);
  }
  Stitch(shape, sides, true);
  return shape;
}

void Taper(Shape& shape, vec2 top) {
  if (shape.points.empty()) return;
  // These are copies, so the loop below can move the points without changing the heights it
  // measures from.
  const auto [lowest, highest] = std::ranges::minmax(shape.points, {}, [](const Point& p) { return p.position.y; });
  const float height = highest.position.y - lowest.position.y;
  if (height <= 0) return;
  // The change of factor per unit of height: a height of 2 and a top of 0.5 give -0.25, so the
  // factor halfway up is 0.75.
  const vec2 slope = (top - 1.f) / height;
  for (auto& [position, normal] : shape.points) {
    // The lower limit keeps a top of 0 from dividing the normals by 0.
    const vec2 factor = glm::max(1.f + slope * (position.y - lowest.position.y), 0.001f);
    const vec2 flat = vec2(normal.x, normal.z) / factor;
    // This needs the position before it is scaled, so the normal has to be changed first. Sides
    // that draw in towards the top tilt upwards.
    normal = glm::normalize(vec3(flat.x, normal.y - glm::dot(flat, slope * vec2(position.x, position.z)), flat.y));
    position *= vec3(factor.x, 1, factor.y);
  }
}

}  // namespace engine::shapes
