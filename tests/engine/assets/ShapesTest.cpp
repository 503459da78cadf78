/*
 * Checks generated shapes by the volume that their triangles enclose, which catches holes and
 * inward faces at once, and then checks that their normals have unit length.
 */
#include <gtest/gtest.h>

#include "engine/assets/Shapes.h"
#include "engine/core/Math.h"

namespace engine::shapes {
namespace {

// Right only for a closed surface with every face wound outwards, wherever it stands.
float Volume(const Shape& shape) {
  float volume = 0;
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    // The shift keeps faces from lying in a plane through the origin, where they would add nothing
    // and a missing one would go unnoticed. For a closed surface it cancels out.
    const auto corner = [&](size_t k) { return shape.points[shape.indices[i + k]].position + Vec3(3, 5, 7); };
    // The signed volume of the tetrahedron between the origin and the triangle; an inward face
    // counts as negative.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

Shape Tapered(Shape shape, Vec2 top) {
  Taper(shape, top);
  return shape;
}

TEST(Shapes, AreClosedFaceOutwardsAndHoldWhatTheyShould) {
  const Sweep fine{96};
  const std::vector<Vec2> hook = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::vector<Vec2> clockwiseHook(hook.rbegin(), hook.rend());
  // The rounded box adds up as a core of 1, six slabs of 0.5, twelve quarter cylinders of radius
  // 0.5 and eight corners that make one ball. The hook has an area of 4 and a depth of 2, and must
  // give 8 in either winding. A radius of 5 is limited to half the box, leaving a ball of radius
  // 1.
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}, 0, 0), 6},
      {"box rounded into a ball", Box({2, 2, 2}, 5, 24), 4 * kPi / 3},
      {"rounded box", Box({2, 2, 2}, 0.5f, 24), 1 + 3 + 0.75f * kPi + kPi / 6},
      {"pyramid", Tapered(Box({2, 3, 2}, 0, 0), {0, 0}), 4},
      {"cylinder", Cylinder(1, 1, 2, 0, fine), 2 * kPi},
      {"cone", Cylinder(1, 0, 3, 0, fine), kPi},
      {"ellipsoid", Sphere({1, 2, 3}, fine), 8 * kPi},
      {"dome", Dome({1, 1, 1}, fine), 2 * kPi / 3},
      {"cup", Lathe(std::vector<Vec2>{{2, 0}, {2, 2}, {1, 2}, {1, 1}}, fine), 7 * kPi},
      {"concave extrusion", Extrusion(hook, 2, 0), 8},
      {"clockwise extrusion", Extrusion(clockwiseHook, 2, 0), 8},
      {"bevelled extrusion", Extrusion(hook, 2, 0.02f), 8},
      {"tube", Tube(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}}, {1, 1}, 96), 10.4f * kPi},
  };
  for (const auto& [name, shape, volume] : cases) {
    // One percent allows for curves made of flat facets and for the small bevel.
    EXPECT_NEAR(Volume(shape), volume, volume * 0.01f) << name;
    for (const Point& point : shape.points) ASSERT_NEAR(glm::length(point.normal), 1, 1e-3f) << name;
  }
}

}  // namespace
}  // namespace engine::shapes
