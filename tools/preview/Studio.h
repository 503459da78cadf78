#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace preview {

struct Framing {
  glm::ivec2 size{300, 300};
  float pitch = 50;
  // How far the subject is turned; a model starts facing the camera.
  std::optional<float> turn;
  // Looks at this spot on the floor through the game's lens, rather than fitting the subject.
  std::optional<engine::Vec2> spot;
  float metresAcross = 9;
  // The parameters of a template, as a JSON object.
  std::string with = "{}";
  bool showInactive = false;
  float seconds = 0;
  std::map<std::string, float> pose;
  std::string graph = "humanoid";
};

struct Photo {
  engine::Picture picture;
  std::string caption;
};

// Photographs content without running the game: of a template or a scene, only what is drawn comes to life.
class Studio {
 public:
  Studio(const std::string& contentFolder, Framing framing);

  // `address` is a path under the content folder, without the extension.
  Photo Shoot(const std::string& address);

 private:
  void Stage(const std::string& address, engine::Object& stand);
  void CopyLooks(const engine::Object& original, engine::Object& parent) const;
  void Animate(engine::Object& stand);
  void AimAt(const engine::Object& stand);

  Framing framing;
  engine::Surface surface;
  engine::Renderer renderer;
  engine::SimulatedClock clock;
  engine::Engine run;
};

}  // namespace preview
