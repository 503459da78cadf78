#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/tutorial/TutorialTypes.h"

namespace engine {
class Collider;
}

namespace ui {
class Button;
}

namespace Quenby::TUTORIAL_SYSTEM {

class TutorialStage;

// Passes on the contacts of its object with the tag of whoever touched it.
class CollisionListener final : public engine::Component {
 public:
  static void Describe(engine::Fields<CollisionListener>& fields) { (void)fields; }

  StringAction OnCollisionEnterAction;
  StringAction OnTriggerEnterAction;
  // Kept for content that names them; nothing here makes flat contacts.
  StringAction OnCollisionEnter2DAction;
  StringAction OnTriggerEnter2DAction;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

// A stage that starts or ends when something with a tag touches a volume.
struct TutorialColliderTrigger : engine::Tracked {
  static void Describe(engine::Fields<TutorialColliderTrigger>& fields);

  void Initialize(int tutorialIndex, int stageIndex, bool startTheStage);

  std::string CollisionTag;
  bool IsTrigger = true;
  bool Collider2D = false;
  engine::Ref<engine::Collider> YourCollider;
  engine::Ref<engine::Object> YourCollider2D;
};

// A stage that starts or ends when two things come close.
struct TutorialDistanceTrigger : engine::Tracked {
  static void Describe(engine::Fields<TutorialDistanceTrigger>& fields);

  void CheckDistance();

  engine::Ref<engine::Object> A;
  engine::Ref<engine::Object> B;
  float MinDistance = 1;
  bool _isCompleted = false;
  engine::Signal<> OnApproached;
};

// An event of its own object, or one that content raises, that a stage can wait for.
class TutorialEventTrigger final : public engine::Component {
 public:
  enum class EventType { None = 0, OnEnable = 1, OnDisable = 2, OnDestroy = 3, OnClick = 4, ManualCall = 5 };
  BOOST_DESCRIBE_NESTED_ENUM(EventType, None, OnEnable, OnDisable, OnDestroy, OnClick, ManualCall)

  static void Describe(engine::Fields<TutorialEventTrigger>& fields);

  void CallMyEvent() { MyStandardEvent.Invoke(); }

  EventType eventType = EventType::ManualCall;
  StandardAction MyStandardEvent;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  bool IsPressedOn() const;
};

// Remembers that its button has been pressed.
class ButtonClickedIdentify final : public engine::Component {
 public:
  static void Describe(engine::Fields<ButtonClickedIdentify>& fields);

  void OnClick() const;

  std::string ID;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<ui::Button> button;
  engine::Subscription listening;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
