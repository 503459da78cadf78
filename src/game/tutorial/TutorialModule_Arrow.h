#pragma once

#include <string>

#include "engine/navigation/SteadyWay.h"
#include "game/tutorial/TutorialModule.h"

namespace engine {
class Camera;
class Model;
}  // namespace engine

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Quenby::TUTORIAL_SYSTEM {

enum class ArrowMovementType { Follow = 0, Static = 1 };
BOOST_DESCRIBE_ENUM(ArrowMovementType, Follow, Static)

// An arrow that hovers over something in the store. Where it carries a mark to be kept uncovered or in view, what it
// points at is kept so with it.
class TutorialModule_Arrow final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_Arrow>& fields);

  void SetIsDynamicTarget(bool isDynamic) { IsDynamicTarget = isDynamic; }
  void SetTarget(engine::Object* target) { Target = target; }
  void SetOffset(engine::Vec3 offset) { followOffset = offset; }

  ArrowMovementType ArrowType = ArrowMovementType::Follow;
  bool IsDynamicTarget = false;
  std::string dynamicTargetID;
  engine::Ref<engine::Object> Target;
  engine::Vec3 followOffset{0};
  float followSpeed = 10;
  TweenData tweenData;

 private:
  engine::Routine ActiveTheModuleEnum() override;
  void OnLateUpdate() override;

  bool hasBeenShown = false;
};

// A flat arrow at the player's feet that points the way to a target.
class TutorialModule_PlayerArrow final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_PlayerArrow>& fields);

  void SetSpriteRendererVisible(bool visible);

  engine::Ref<engine::Object> Center;
  engine::Ref<engine::Object> Target;
  float yHeight = 0.3f;
  float radius = 1;
  bool isNotShowWhileTargetIsVisible = true;
  TweenData tweenData;
  // The part that can be switched off while the target is in view.
  engine::Ref<engine::Object> arrow;

 private:
  void OnEnable() override;
  engine::Routine ActiveTheModuleEnum() override;
  void OnLateUpdate() override;

  engine::Ref<engine::Model> sprite;
  engine::SteadyWay way;
  engine::Ref<engine::Object> wayTarget;
};

// A screen marker that keeps over a thing in the store, held inside the screen, with how far away it is.
class TutorialModule_QuestMarker final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_QuestMarker>& fields);

  void Init();
  void UpdateMarkerPosition();

  engine::Ref<engine::Object> Target;
  engine::Vec3 Offset{0};
  bool ShowDistanceText = true;
  engine::Ref<ui::Image> questMarkerImage;
  engine::Ref<ui::Text> distanceText;
  engine::Ref<engine::Camera> Cam;
  engine::Ref<engine::Object> PlayerTransform;

 private:
  void OnUpdate() override;
  bool initialised = false;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
