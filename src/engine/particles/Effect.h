#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

class ModelAsset;

// One kind of particle in an effect, and how it is thrown. A Vec2 is a range to pick from.
struct ParticleStream {
  enum class Facing { Tumble, Camera, Up };
  BOOST_DESCRIBE_NESTED_ENUM(Facing, Tumble, Camera, Up)

  static void Describe(Fields<ParticleStream>& fields);
  void OnLoaded() const;

  Ref<ModelAsset> model;
  int burst = 0;
  float rate = 0;
  float seconds = 0;  // How long the rate lasts; 0 is until stopped.

  Vec2 life{1};
  Vec2 speed{0};
  Vec2 size{0.2f};
  Vec2 spread{0};  // Degrees from straight up; one number is a full cone.
  Vec3 offset{0};
  float radius = 0;

  float gravity = 0;
  float drag = 0;
  float spin = 0;
  float grow = 1;
  Facing facing = Facing::Tumble;
  std::vector<Color> colors;
};

class Effect final : public Asset {
 public:
  static constexpr std::string_view kFolder = "effects";
  static void Describe(Fields<Effect>& fields);

  std::vector<ParticleStream> streams;

 private:
  void OnLoaded() override;
};

}  // namespace engine
