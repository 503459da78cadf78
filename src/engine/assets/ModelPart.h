#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Shapes.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class ModelAsset;

// A fixed colour, or the name of a slot.
struct Paint {
  Color color;
  std::string slot;
};

// Several paints that the copies of a part go through in turn.
struct Paints : std::vector<Paint> {};

template <>
struct Codec<Paint> {
  static void Read(const Reader& from, Paint& paint);
};

template <>
struct Codec<Paints> {
  static void Read(const Reader& from, Paints& paints);
};

// One entry of a model file: a shape, a floor of tiles, another model or a group, with its place, paint and copies.
struct ModelPart {
  enum class Detail { Fine, Coarse };

  struct Copy {
    Mat4 before{1};  // Applied to the part before it is put in its place.
    Mat4 after{1};
    int paint = 0;
  };

  static void Describe(Fields<ModelPart>& fields);
  void OnLoaded() const;

  // Empty for tiles, a model or a group.
  shapes::Shape BuildShape(Detail detail) const;
  std::vector<Copy> Copies() const;

  std::optional<Vec3> box, sphere, dome;
  std::optional<Vec2> torus, plane, tiles;
  std::vector<float> cylinder;
  std::vector<Vec2> lathe, extrude;
  std::vector<Vec3> tube;
  Ref<ModelAsset> model;
  std::vector<ModelPart> parts;

  float round = 0;
  float depth = 0.1f;
  float arc = 360;
  int sides = 0;
  int smooth = 0;
  Vec2 radius{0.03f};
  Vec2 taper{1};

  Vec2 cell{1};
  float gap = 0;
  float grout = 0;
  float stagger = 0;
  float vary = 0;

  Vec3 at{0};
  std::optional<Vec3> on;
  Quat turn{1, 0, 0, 0};
  Vec3 scale{1};

  Paints color;
  OrderedMap<std::string, Paint> colors;
  float shade = 1;
  bool glow = false;
  bool shadow = true;
  std::string joint;

  int repeat = 1;
  int ring = 1;
  std::array<int, 3> grid{1, 1, 1};
  Vec3 step{0};
  std::vector<std::vector<float>> places;
  std::string mirror;
};

}  // namespace engine
