/*
 * Reads the running tutorial from the objects in the world, so that the driver can follow a lesson
 * from the aids a player sees. Nothing is kept between calls: each one searches the world or asks
 * the manager again, and gives an empty result when there is no such aid. The answers therefore
 * hold only for the present frame.
 */
#include "drive/Lessons.h"

#include "engine/core/World.h"
#include "engine/ui/Rect.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModule_Arrow.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/tutorial/TutorialModule_DynamicHand.h"
#include "game/tutorial/TutorialSave.h"
#include "game/tutorial/TutorialStage.h"

namespace drive {
namespace {

using namespace Quenby::TUTORIAL_SYSTEM;

}  // namespace

LessonCount CountLessons() {
  LessonCount count;
  // Inactive objects are included here and below, or stages not yet switched on would be missing
  // from both counts.
  const auto* manager = engine::World::Instance().FindFirst<TutorialManager>(engine::Inactive::Include);
  if (!manager) return count;
  for (const Tutorial* tutorial : manager->GetObject().GetAllInChildren<Tutorial>(engine::Inactive::Include)) {
    for (const TutorialStage* stage :
         tutorial->GetObject().GetAllInChildren<TutorialStage>(engine::Inactive::Include)) {
      // Either the stage's own flag or the save is enough.
      const bool done =
          stage->StageIsCompleted ||
          TutorialSave::GetTutorialStageComplete(manager->SaveKey, tutorial->TutorialName, stage->TutorialStageName);
      ++(done ? count.done : count.left);
    }
  }
  return count;
}

std::optional<engine::Vec2> ButtonTheLessonPointsAt() {
  // A mask's target goes before the hand's points, and the first active one found is the answer.
  for (auto* mask : engine::World::Instance().FindAll<TutorialModule_CutOutMask>()) {
    if (const engine::Ref<ui::Rect> target = mask->GetTargetUI(); target && target->GetObject().IsActive()) {
      return ui::ScreenPoint(target->GetObject());
    }
  }
  for (auto* hand : engine::World::Instance().FindAll<TutorialModule_DynamicHand>()) {
    for (const HandPointStruct& point : hand->Points) {
      if (point.Point && point.Point->IsActive()) return ui::ScreenPoint(*point.Point);
    }
  }
  return std::nullopt;
}

std::string IdTheLessonWaitsFor() {
  const auto manager = TutorialManager::Instance();
  const Tutorial* tutorial = manager ? manager->CurrentTutorial() : nullptr;
  // The index counts from 1: 1 means Stages[0], while 0 or a number past the end means that no
  // stage runs.
  if (!tutorial || tutorial->CurrentStageIndex < 1 ||
      tutorial->CurrentStageIndex > static_cast<int>(tutorial->Stages.size())) {
    return {};
  }
  const TutorialStage& stage = *tutorial->Stages[tutorial->CurrentStageIndex - 1];
  return stage.StageEndTrigger == TriggerType::Common && !stage.StageIsCompleted ? stage.EndCommonTriggerTarget.ID : "";
}

engine::Object* ThingTheLessonPointsAt() {
  for (auto* arrow : engine::World::Instance().FindAll<TutorialModule_Arrow>()) {
    if (arrow->Target && arrow->Target->IsActive()) return arrow->Target.Get();
  }
  return nullptr;
}

std::optional<LessonWay> WayTheLessonShows() {
  for (auto* way : engine::World::Instance().FindAll<TutorialModule_PlayerArrow>()) {
    if (!way->IsActive || !way->Target || !way->Center) continue;
    const bool shown = way->arrow && way->arrow->IsActive();
    // The second form is as long as the distance to the target, so only its direction is of use.
    const engine::Vec3 heading = shown ? way->GetObject().Forward() : way->Target->Position() - way->Center->Position();
    return LessonWay{engine::Flat(heading), shown, way->Target};
  }
  return std::nullopt;
}

}  // namespace drive
