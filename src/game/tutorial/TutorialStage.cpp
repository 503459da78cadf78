/*
 * Runs one step of a tutorial: it arms a start trigger and two possible end triggers, shows the
 * stage's modules once it has started, and on an end hides them, saves and hands over to the
 * tutorial. Init must come before StartTheStage, since the manager and tutorial it stores are used
 * unchecked later. Starting and completing are separate routines that overlap, and they coordinate
 * through StageStarting, endRequested and StageIsCompleted. An end may arrive before the start has
 * finished, or before it has begun, which is why these flags are read again after each wait or
 * callback.
 */
#include "game/tutorial/TutorialStage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/data/config/ConfigManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModule_Arrow.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/tutorial/TutorialSave.h"
#include "game/util/UICanvasCheck.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

// Seconds between two looks at whether the mask's target can be pressed.
constexpr float kCheckInterval = 0.3f;
// Added to endDelay, so even a stage with no delay ends a moment after its trigger rather than
// inside the trigger's own callback.
constexpr float kCompletionPause = 0.05f;
constexpr engine::Vec3 kArrowAboveUnlocker{0, 1, 0};

const char* RoleName(bool start, bool alternative) { return start ? "start" : alternative ? "alternative end" : "end"; }

}  // namespace

void TutorialStage::Describe(engine::Fields<TutorialStage>& fields) {
  ENGINE_FIELDS(fields, TutorialStageName, startDelay, endDelay, StageStartTrigger, StageEndTrigger,
                StageEndAlternativeTrigger, StartCollisionTarget, EndCollisionTarget, EndCollisionAlternativeTarget,
                StartButtonTarget, EndButtonTarget, EndButtonAlternativeTarget, StartEventTarget, EndEventTarget,
                EndEventAlternativeTarget, StartDistanceTarget, EndDistanceTarget, EndDistanceAlternativeTarget,
                StartUnlockerTarget, EndUnlockerTarget, EndUnlockerAlternativeTarget);
  ENGINE_FIELDS(fields, StartCommonTriggerTarget, EndCommonTriggerTarget, EndCommonTriggerAlternativeTarget,
                OnStageStart, OnStageEnd, MyModules);
}
ENGINE_REGISTER(TutorialStage);

// A stage that names no target for the kind it waits on could never move on, so the content is refused.
void TutorialStage::Validate() const {
  // The name is part of the key that the stage's progress is saved under, and of its reported
  // name.
  if (TutorialStageName.empty()) throw engine::ContentError("a tutorial stage needs a TutorialStageName");
  ValidateTargets(StageStartTrigger, Role::Start);
  ValidateTargets(StageEndTrigger, Role::End);
  ValidateTargets(StageEndAlternativeTrigger, Role::AlternativeEnd);
  for (const auto& module : MyModules) {
    if (!module) throw engine::ContentError("MyModules names an object without a tutorial module");
  }
}

// The cast is there because TargetsOf hands out references to the stage's own fields; they are
// only read here.
void TutorialStage::ValidateTargets(TriggerType kind, Role role) const {
  auto& self = const_cast<TutorialStage&>(*this);
  const Targets targets = self.TargetsOf(role);
  const std::string where = RoleName(role == Role::Start, role == Role::AlternativeEnd);
  const auto refuse = [&](const std::string& what) {
    throw engine::ContentError(fmt::format("the {} trigger of stage \"{}\" is {} but {}", where, TutorialStageName,
                                           engine::EnumName(kind), what));
  };
  switch (kind) {
    case TriggerType::Collision:
      // Either kind of collider is enough, but the tag is needed with both.
      if (!targets.collision.YourCollider && !targets.collision.YourCollider2D) refuse("names no collider");
      if (targets.collision.CollisionTag.empty()) refuse("names no tag");
      break;
    case TriggerType::ButtonClick:
      if (!targets.button) refuse("names no button");
      break;
    case TriggerType::Event:
      if (!targets.event) refuse("names no event trigger");
      break;
    case TriggerType::Distance:
      if (!targets.distance.A || !targets.distance.B) refuse("lacks A or B");
      break;
    case TriggerType::Unlocker:
      // A start on an unlocker end takes the end's row.
      if (targets.unlocker.ID.empty() && !(role == Role::Start && StageEndTrigger == TriggerType::Unlocker)) {
        refuse("names no unlock row");
      }
      break;
    case TriggerType::Common:
      if (targets.common.ID.empty()) refuse("names no tutorial id");
      break;
    default:
      break;
  }
}

// The result refers to the stage's fields and copies none of the triggers, so arming and disarming
// act on the same objects. The order within the braces has to follow the members of Targets.
TutorialStage::Targets TutorialStage::TargetsOf(Role role) {
  switch (role) {
    case Role::Start:
      return {StartCollisionTarget, StartButtonTarget,   StartEventTarget,
              StartDistanceTarget,  StartUnlockerTarget, StartCommonTriggerTarget};
    case Role::End:
      return {EndCollisionTarget, EndButtonTarget,   EndEventTarget,
              EndDistanceTarget,  EndUnlockerTarget, EndCommonTriggerTarget};
    default:
      return {EndCollisionAlternativeTarget, EndButtonAlternativeTarget,   EndEventAlternativeTarget,
              EndDistanceAlternativeTarget,  EndUnlockerAlternativeTarget, EndCommonTriggerAlternativeTarget};
  }
}

// The modules are hidden here and stay so until the start routine shows them.
void TutorialStage::Init(TutorialManager& owner, Tutorial& ownTutorial, int tutorialIndex, int stageIndex) {
  manager = owner;
  tutorial = ownTutorial;
  TutorialIndex = tutorialIndex;
  StageIndex = stageIndex;
  ModulesActiveStatus(false);
}

std::string TutorialStage::ReportStageName() const { return tutorial->TutorialName + "_" + TutorialStageName; }

void TutorialStage::StartTheStage() {
  // A stage that ends on a pad begins when that pad shows, and points its arrow there.
  if (StageEndTrigger == TriggerType::Unlocker) {
    // This replaces whatever start the content gave. It has to happen before arming, because Arm
    // reads both the kind and the row.
    StartUnlockerTarget.branch = EndUnlockerTarget.branch;
    StartUnlockerTarget.order = EndUnlockerTarget.order;
    StartUnlockerTarget.ID = EndUnlockerTarget.ID;
    StageStartTrigger = TriggerType::Unlocker;
  }
  // The start is armed first, so an automatic start is under way before either end can fire. An
  // end whose condition already holds then waits in StageCompletedEnum for that start to finish.
  Arm(StageStartTrigger, Role::Start);
  Arm(StageEndTrigger, Role::End);
  Arm(StageEndAlternativeTrigger, Role::AlternativeEnd);
}

// Every role shares this path; only fire differs, as a start leads to StageStarted and both ends
// lead to BeginCompleting.
void TutorialStage::Arm(TriggerType kind, Role role) {
  const bool isStart = role == Role::Start;
  const std::function<void()> fire = [this, isStart] { isStart ? StageStarted() : BeginCompleting(); };
  const Targets targets = TargetsOf(role);
  switch (kind) {
    case TriggerType::AutomaticRun:
      fire();
      break;
    case TriggerType::Collision:
      // This trigger receives the indices and the role instead of fire.
      targets.collision.Initialize(TutorialIndex, StageIndex, isStart);
      break;
    case TriggerType::ButtonClick:
      if (targets.button) targets.button->onClick.Add(*this, fire);
      break;
    case TriggerType::Event:
      if (targets.event) targets.event->MyStandardEvent.Add(*this, fire);
      break;
    case TriggerType::Distance: {
      TutorialDistanceTrigger& distance = targets.distance;
      // Removing first keeps a single check per update if the same trigger is armed again.
      manager->OnUpdate.Remove(distance);
      manager->OnUpdate.Add(distance, [&distance] { distance.CheckDistance(); });
      distance.OnApproached.Add(*this, fire);
      break;
    }
    case TriggerType::Unlocker:
      ArmUnlocker(targets.unlocker, role, fire);
      break;
    case TriggerType::Common:
      ArmCommon(targets.common, role, fire);
      break;
    default:
      break;
  }
}

// The present state is tested before registering, because a pad that already shows, or is already
// unlocked, counts at once. A start paired with an unlocker end waits for the pad to show; other
// cases wait for it to be unlocked.
void TutorialStage::ArmUnlocker(TutorialUnlockerTrigger& trigger, Role role, const std::function<void()>& fire) {
  if (role == Role::Start && StageEndTrigger == TriggerType::Unlocker) {
    const auto aimAndStart = [this, &trigger] {
      // The arrow is aimed before the start, so it already points at the pad when the modules
      // appear.
      AimArrowAt(trigger.target);
      StageStarted();
    };
    if (trigger.CheckUnlockerIsShown()) return aimAndStart();
    trigger.RegisterUnlockerShownTrigger();
    trigger.OnApproached.Add(*this, aimAndStart);
    return;
  }
  if (trigger.CheckIsUnlocked()) return fire();
  trigger.RegisterUnlockerTrigger();
  trigger.OnApproached.Add(*this, fire);
}

// An end also fires at once when it names a dynamic id that no longer exists, as there is nothing
// left to wait for. A start does not take that shortcut.
void TutorialStage::ArmCommon(TutorialCommonTrigger& trigger, Role role, const std::function<void()>& fire) {
  if (role == Role::Start) {
    if (trigger.CheckIsUnlocked()) return fire();
  } else if (trigger.CheckIsUnlocked() || (!trigger.dynamicID.empty() && !trigger.CheckIsDynamicIDExists())) {
    return fire();
  }
  trigger.RegisterUnlockerTrigger();
  trigger.OnApproached.Add(*this, fire);
}

// Nothing that was armed may reach a stage that is over.
void TutorialStage::Disarm() {
  // All three roles and all their registrations are cleared whatever kind was armed, so this need
  // not know which triggers were in use.
  for (const Role role : {Role::Start, Role::End, Role::AlternativeEnd}) {
    const Targets targets = TargetsOf(role);
    if (targets.button) targets.button->onClick.Remove(*this);
    if (targets.event) targets.event->MyStandardEvent.Remove(*this);
    if (manager) manager->OnUpdate.Remove(targets.distance);
    targets.distance.OnApproached.Remove(*this);
    targets.unlocker.UnRegisterUnlockerTrigger();
    targets.unlocker.UnRegisterUnlockerShownTrigger();
    targets.unlocker.OnApproached.Remove(*this);
    targets.common.UnRegisterUnlockerTrigger();
    targets.common.OnApproached.Remove(*this);
  }
}

void TutorialStage::AimArrowAt(engine::Object* target) {
  // Inactive children are included because the modules are still hidden when a pad start aims the
  // arrow.
  auto* arrow = GetObject().GetInChildren<TutorialModule_Arrow>(engine::Inactive::Include);
  if (!arrow) return;
  arrow->SetIsDynamicTarget(false);
  arrow->SetTarget(target);
  arrow->SetOffset(kArrowAboveUnlocker);
}

// A stage starts at most once. A start that comes after its end moves the tutorial on only while this is still the
// stage that it waits on.
void TutorialStage::StageStarted() {
  if (hasStarted) return;
  // Reached when an end was met first: the stage never shows, and its late start only passes the
  // turn on.
  if (StageIsCompleted) {
    if (tutorial->IsRunning(StageIndex)) tutorial->NextStage(StageIndex);
    return;
  }
  // Set before the routine runs, so a second trigger during startDelay cannot start the stage
  // twice.
  hasStarted = true;
  startTask = engine::Scheduler::Instance().Start(*this, StageStartedEnum(), &manager->GetObject());
}

// StageStarting holds back StageCompletedEnum until the start is through. Each step tests
// StageIsCompleted afresh, since the delay or a listener may have let the stage be skipped.
engine::Routine TutorialStage::StageStartedEnum() {
  StageStarting = true;
  if (startDelay > 0) co_await engine::Seconds(startDelay);
  if (!StageIsCompleted) OnStageStart.Invoke();
  if (!StageIsCompleted) ReportStart();
  if (!StageIsCompleted) manager->OnStageStartCommon.Emit(GetObject().Name(), TutorialIndex, StageIndex);
  // Drops modules whose objects are gone before FirstMask and the later loops go through the list.
  std::erase_if(MyModules, [](const engine::Ref<TutorialModule>& module) { return !module; });
  if (!StageIsCompleted) co_await CheckClickable();
  StageStarting = false;
  if (StageIsCompleted) co_return;
  const TutorialModule_CutOutMask* mask = FirstMask();
  // With a mask, the repeating check runs only if the target became pressable. If the wait was cut
  // short by an end, it is not running and the modules stay hidden.
  if (!mask || CheckClickableCoroutine.Running()) ModulesActiveStatus(true);
}

void TutorialStage::ReportStart() const {
  // Packs three indices into one number: store 2, tutorial 3, stage 4 give 2003004. Tutorial and
  // stage indices must stay below 1000, or they run into the next field.
  const int guide = Tolvane::ConfigManager::CurrentStoreIndex() * 1000000 + TutorialIndex * 1000 + StageIndex;
  Tolvane::Analytics::CreateEvent("T0A", Tolvane::Analytics::ReportLevel::Basic)
      .Record("I_GUIDE", std::to_string(guide))
      .Send(Tolvane::Analytics::ReportPlatform::TrackingSdk);
}

TutorialModule_CutOutMask* TutorialStage::FirstMask() const {
  for (const auto& module : MyModules) {
    if (auto* mask = dynamic_cast<TutorialModule_CutOutMask*>(module.Get())) return mask;
  }
  return nullptr;
}

// A missing or inactive target, or one outside any canvas, counts as not pressable.
bool TutorialStage::IsClickable(TutorialModule_CutOutMask& mask) {
  const engine::Ref<ui::Rect> target = mask.GetTargetUI();
  if (!target || !target->GetObject().IsActive()) return false;
  const ui::Canvas* canvas = target->GetObject().GetInParents<ui::Canvas>();
  std::vector<engine::Object*> hits;
  return canvas && Tolvane::Utils::UICanvasCheck::IsClickable(*target, *canvas, hits);
}

// Waits until the player could press what the mask points at. A target that does not exist yet counts as hidden and
// is looked for again, and an end that comes meanwhile ends the wait.
engine::Routine TutorialStage::CheckClickable() {
  const engine::Ref<TutorialModule_CutOutMask> mask = FirstMask();
  if (!mask) co_return;
  while (!IsClickable(*mask)) {
    // Leaving here skips the repeating check below, which StageStartedEnum takes as the sign not
    // to show the modules.
    if (endRequested || StageIsCompleted || !mask) co_return;
    co_await engine::Seconds(kCheckInterval);
  }
  CheckClickableCoroutine = StartRoutine(CheckClickableAfter(mask, kCheckInterval));
}

// While the stage runs, its aids show only while the player could press the target.
engine::Routine TutorialStage::CheckClickableAfter(engine::Ref<TutorialModule_CutOutMask> mask, float checkInterval) {
  while (mask) {
    co_await engine::Seconds(checkInterval);
    if (StageIsCompleted || !mask) co_return;
    ModulesActiveStatus(IsClickable(*mask));
  }
}

// Whichever end fires first wins; the other is ignored while the completion runs. Setting
// endRequested releases CheckClickable, without which a target that never becomes pressable would
// keep StageStarting true and the completion waiting.
void TutorialStage::BeginCompleting() {
  if (StageIsCompleted || completeTask.Running()) return;
  endRequested = true;
  completeTask = engine::Scheduler::Instance().Start(*this, StageCompletedEnum(), &manager->GetObject());
}

engine::Routine TutorialStage::StageCompletedEnum() {
  if (StageIsCompleted) co_return;
  while (StageStarting) co_await engine::NextFrame();
  // An endDelay of 0.5 makes this wait 0.55 seconds, counted from when the start has finished.
  co_await engine::Seconds(endDelay + kCompletionPause);
  StageCompleted();
}

void TutorialStage::StageCompleted() {
  if (StageIsCompleted) return;
  // Set before anything is announced, so a listener that triggers an end again is turned away at
  // the top.
  StageIsCompleted = true;
  StageStarting = false;
  startTask.Stop();
  Disarm();
  OnStageEnd.Invoke();
  manager->OnStageEndCommon.Emit(GetObject().Name(), TutorialIndex, StageIndex);
  CheckClickableCoroutine.Stop();
  ModulesActiveStatus(false);
  SaveIfWanted();
  // Comes last, so the stage is disarmed, hidden and saved before the next one can begin.
  tutorial->NextStage(StageIndex);
}

// Announces both the start and the end so that listeners to either still hear of a stage that is
// passed over, with no delays and no modules shown. It does not call NextStage; moving on is left
// to the caller.
void TutorialStage::Skip() {
  const std::string name = ReportStageName();
  OnStageStart.Invoke();
  manager->OnStageStartCommon.Emit(name, TutorialIndex, StageIndex);
  StageIsCompleted = true;
  StageStarting = false;
  startTask.Stop();
  completeTask.Stop();
  CheckClickableCoroutine.Stop();
  Disarm();
  OnStageEnd.Invoke();
  manager->OnStageEndCommon.Emit(name, TutorialIndex, StageIndex);
  ModulesActiveStatus(false);
  SaveIfWanted();
}

void TutorialStage::SaveIfWanted() const {
  if (manager->SavesStages()) {
    // Saved by names rather than indices, so reordering stages keeps their progress while renaming
    // one loses it.
    TutorialSave::SetTutorialStageComplete(manager->SaveKey, tutorial->TutorialName, TutorialStageName);
  }
}

void TutorialStage::ModulesActiveStatus(bool active) {
  for (const auto& module : MyModules) {
    // An entry can be empty here, since its object may have been destroyed after the list was last
    // cleared of such entries.
    if (module) module->GetObject().SetActive(active);
  }
}

}  // namespace Quenby::TUTORIAL_SYSTEM
