#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenby::TUTORIAL_SYSTEM {

// Whether a module's picture is a thing in the store or a piece of the interface.
enum class TransformSpaceType { ThreeD = 0, UI = 1 };
BOOST_DESCRIBE_ENUM(TransformSpaceType, ThreeD, UI)

// How a hint or popup box comes and goes.
enum class PopUpType { None = 0, Scale = 1, Fade = 2, SlideToBottom = 3, SlideToTop = 4 };
BOOST_DESCRIBE_ENUM(PopUpType, None, Scale, Fade, SlideToBottom, SlideToTop)

// Looping touches that bring a module to life: a spin, a pulse, a bob, and turning to face the camera.
struct TweenData {
  static void Describe(engine::Fields<TweenData>& fields);

  // Restarts the chosen effects on `host`, which they then live and die with.
  void TweenAnimation(engine::Component& host);

  engine::Ref<engine::Object> Obj;
  bool rotate = false;
  bool scale = false;
  bool yoyo = false;
  bool lookAtCamera = false;
  float Speed = 0.5f;

 private:
  engine::Routine Rotate();
  engine::Routine Scale();
  engine::Routine Yoyo();
  engine::Routine LookAtTheCamera();

  engine::Task rotateTask;
  engine::Task scaleTask;
  engine::Task yoyoTask;
  engine::Task lookTask;
};

// One visual aid of a tutorial stage. It shows while its object is active, and starts over each time it comes back.
class TutorialModule : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialModule>& fields);

  // Runs the switch-on work once more, for content.
  void ActiveTheModule() { StartRoutine(ActiveTheModuleEnum()); }

  bool IsActive = false;

 protected:
  virtual engine::Routine ActiveTheModuleEnum();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
