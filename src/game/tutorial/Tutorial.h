#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/tutorial/TutorialTypes.h"

namespace Quenby::TUTORIAL_SYSTEM {

class TutorialManager;
class TutorialStage;

// One lesson: stages that run in order.
class Tutorial final : public engine::Component {
 public:
  static void Describe(engine::Fields<Tutorial>& fields);

  void Init(TutorialManager& owner, int tutorialIndex);
  void StartTheTutorial();
  // `currentStageIndex` is the stage that has just ended, or -1 to begin.
  void NextStage(int currentStageIndex);
  void FinishTheTutorial();
  void SkipTutorial();

  bool IsSavedComplete() const;
  bool IsStageSavedComplete(int stageIndex) const;
  // Whether the stage is the one that runs now.
  bool IsRunning(int stageIndex) const;

  std::string TutorialName;
  int TutorialIndex = 0;
  bool TutorialIsCompleted = false;
  // The running stage's index plus 1.
  int CurrentStageIndex = 0;
  std::vector<engine::Ref<TutorialStage>> Stages;
  StandardAction OnThisTutorialStarted;
  StandardAction OnThisTutorialCompleted;
  engine::Ref<TutorialManager> manager;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
