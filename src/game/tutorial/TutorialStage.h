/*
 * Declares a stage that can start, end, or end by an alternative way, with a trigger kind and a
 * full set of targets for each of these roles. The kind decides which target of its role counts,
 * so the stage can carry targets that are not in use. Progress runs through coroutines held as
 * tasks beside a few flags, and the manager and the tutorial are reached through references handed
 * over in `Init`.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialTriggers.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/tutorial/TutorialUnlockerTrigger.h"

namespace ui {
class Button;
class Rect;
}  // namespace ui

namespace Quenby::TUTORIAL_SYSTEM {

// These are used here through pointers, references and `Ref`, so declarations are enough. The
// collider, distance, unlocker and common triggers are held by value below, which is why their
// headers must be included above.
class Tutorial;
class TutorialManager;
class TutorialModule;
class TutorialModule_CutOutMask;

// One step of a tutorial. It waits for its start, shows its modules while it runs, and ends on its end or its
// alternative end.
class TutorialStage final : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialStage>& fields);

  void Init(TutorialManager& owner, Tutorial& tutorial, int tutorialIndex, int stageIndex);
  // Arms the start, the end and the alternative end together.
  void StartTheStage();
  void StageStarted();
  void StageCompleted();
  // As the tutorial is skipped: its events run as if it had been played, and nothing of it stays up.
  void Skip();
  void ModulesActiveStatus(bool active);

  // "Tutorial_Stage", as analytics and replays name it.
  std::string ReportStageName() const;
  bool HasStarted() const { return hasStarted; }

  std::string TutorialStageName;
  float startDelay = 0;
  float endDelay = 0;
  int TutorialIndex = 0;
  int StageIndex = 0;
  bool StageIsCompleted = false;
  bool StageStarting = false;

  // Left at these defaults, a stage has an automatic start and no trigger for either of its ends.
  TriggerType StageStartTrigger = TriggerType::AutomaticRun;
  TriggerType StageEndTrigger = TriggerType::None;
  TriggerType StageEndAlternativeTrigger = TriggerType::None;

  // Each row holds one kind of target for the three roles. With `StageEndTrigger` set to
  // `Collision`, for example, the check that `TutrialRoot` makes on waking reads
  // `EndCollisionTarget` and leaves the tags of the other two alone unless their own kinds are
  // `Collision` too.
  TutorialColliderTrigger StartCollisionTarget, EndCollisionTarget, EndCollisionAlternativeTarget;
  engine::Ref<ui::Button> StartButtonTarget, EndButtonTarget, EndButtonAlternativeTarget;
  engine::Ref<TutorialEventTrigger> StartEventTarget, EndEventTarget, EndEventAlternativeTarget;
  TutorialDistanceTrigger StartDistanceTarget, EndDistanceTarget, EndDistanceAlternativeTarget;
  TutorialUnlockerTrigger StartUnlockerTarget, EndUnlockerTarget, EndUnlockerAlternativeTarget;
  TutorialCommonTrigger StartCommonTriggerTarget, EndCommonTriggerTarget, EndCommonTriggerAlternativeTarget;

  StandardAction OnStageStart;
  StandardAction OnStageEnd;
  std::vector<engine::Ref<TutorialModule>> MyModules;
  engine::Task CheckClickableCoroutine;

 private:
  enum class Role { Start, End, AlternativeEnd };
  // Bundles the targets of one role so that arming can be written once for the three of them. The
  // members are references into the stage, so a change made through them reaches the stage's own
  // fields, and a bundle must not outlive its stage.
  struct Targets {
    TutorialColliderTrigger& collision;
    engine::Ref<ui::Button>& button;
    engine::Ref<TutorialEventTrigger>& event;
    TutorialDistanceTrigger& distance;
    TutorialUnlockerTrigger& unlocker;
    TutorialCommonTrigger& common;
  };

  void Validate() const override;
  void ValidateTargets(TriggerType kind, Role role) const;
  Targets TargetsOf(Role role);
  void Arm(TriggerType kind, Role role);
  // `fire` is borrowed from the caller, so a callback that is to run after this returns needs its
  // own copy of it.
  void ArmUnlocker(TutorialUnlockerTrigger& trigger, Role role, const std::function<void()>& fire);
  void ArmCommon(TutorialCommonTrigger& trigger, Role role, const std::function<void()>& fire);
  void Disarm();
  void BeginCompleting();
  void AimArrowAt(engine::Object* target);
  void SaveIfWanted() const;
  void ReportStart() const;

  engine::Routine StageStartedEnum();
  engine::Routine StageCompletedEnum();
  engine::Routine CheckClickable();
  engine::Routine CheckClickableAfter(engine::Ref<TutorialModule_CutOutMask> mask, float checkInterval);
  TutorialModule_CutOutMask* FirstMask() const;
  static bool IsClickable(TutorialModule_CutOutMask& mask);

  engine::Ref<TutorialManager> manager;
  engine::Ref<Tutorial> tutorial;
  engine::Task startTask;
  engine::Task completeTask;
  bool hasStarted = false;
  bool endRequested = false;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
