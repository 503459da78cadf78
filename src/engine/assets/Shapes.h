#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The primitives that models are made of.
namespace engine::shapes {

struct Point {
  glm::vec3 position;
  glm::vec3 normal;
};

struct Shape {
  std::vector<Point> points;
  std::vector<uint32_t> indices;

  uint32_t Add(glm::vec3 position, glm::vec3 normal);
  // Both wind the face to agree with its normals, and drop a triangle that has no area.
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
};

// How a profile is spun round the y axis. A partial arc is centred on +z.
struct Sweep {
  int sides = 12;
  float degrees = 360;
};

// Enough sides for a circle of this radius to look round at playing distance.
int SidesFor(float radius);

// These are centred on the origin. `round` is the radius of the edges, `steps` the facets across one.
Shape Box(glm::vec3 size, float round, int steps);
Shape Cylinder(float bottomRadius, float topRadius, float height, float round, Sweep sweep);
Shape Sphere(glm::vec3 radii, Sweep sweep);
Shape Torus(float radius, float thickness, Sweep sweep);
// A rectangle that faces up.
Shape Plane(glm::vec2 size);

// The upper half of a sphere, standing on the origin.
Shape Dome(glm::vec3 radii, Sweep sweep);
// Spins (radius, height) points, listed from the bottom up the outside. Open ends are capped.
Shape Lathe(std::span<const glm::vec2> profile, Sweep sweep);
// Gives an outline in the x-y plane a depth along z. The outline may be concave, but must not cross itself.
Shape Extrusion(std::span<const glm::vec2> outline, float depth, float round);
// A pipe along a path, its radius going evenly from `radii.x` to `radii.y`.
Shape Tube(std::span<const glm::vec3> path, glm::vec2 radii, int sides);

// Scales x and z more and more towards the top, where the factor is `top`.
void Taper(Shape& shape, glm::vec2 top);

// Cuts every corner of a line, which doubles its points. An open line keeps its ends.
template <class Vector>
std::vector<Vector> CutCorners(const std::vector<Vector>& line, bool closed) {
  std::vector<Vector> cut;
  const size_t count = line.size();
  for (size_t i = 0; i < count; ++i) {
    if (!closed && (i == 0 || i + 1 == count)) {
      cut.push_back(line[i]);
      continue;
    }
    cut.push_back(line[i] * 0.75f + line[(i + count - 1) % count] * 0.25f);
    cut.push_back(line[i] * 0.75f + line[(i + 1) % count] * 0.25f);
  }
  return cut;
}

}  // namespace engine::shapes
