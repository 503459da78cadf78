#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/tutorial/TutorialTypes.h"

namespace Quenby::TUTORIAL_SYSTEM {

class Tutorial;

// Runs a scene's tutorials one after another, and keeps their progress in the account's save.
class TutorialManager final : public engine::Component {
 public:
  // After the tutorial's root, which keeps it asleep until the store decides that the tutorial runs.
  static constexpr int kOrder = 200;

  static void Describe(engine::Fields<TutorialManager>& fields);
  static engine::Ref<TutorialManager> Instance();

  void InitializeTutorials();
  void ShowNextTutorial();

  // These answer whether the pair named a stage that could be acted on.
  bool StageStarted(int tutorialIndex, int stageIndex);
  bool StageCompleted(const std::string& tutorialName, const std::string& stageName);
  bool StageCompleted(int tutorialIndex, int stageIndex);
  bool CompleteTheTutorial(int tutorialIndex);
  bool CompleteTheTutorialStage(int tutorialIndex, int stageIndex);
  void SkipAllTutorials();
  void SkipCurrentTutorial();

  bool AllTutorialsCompleted() const;
  void SetAllTutorialsCompleted(bool completed);
  bool SavesStages() const { return SaveTutorialProgress && SaveStageProgress; }
  // The tutorial that runs now, if any.
  Tutorial* CurrentTutorial() const;

  bool DoNotShowAgainOnceTheTutorialsAreComplete = true;
  bool SaveTutorialProgress = true;
  bool SaveStageProgress = true;
  std::string SaveKey;

  std::vector<engine::Ref<Tutorial>> Tutorials;
  // The running tutorial's index plus 1; 0 before the first has started.
  int currentTutorialIndex = 0;

  // Runs once a frame while the manager is active.
  engine::Signal<> OnUpdate;
  StandardAction OnAllTutorialsCompleted;
  StageAction OnStageStartCommon;
  StageAction OnStageEndCommon;

 private:
  void OnWake() override;
  void OnEnable() override;
  engine::Routine Begin();
  engine::Routine EachFrame();
  bool IsValid(int tutorialIndex, int stageIndex) const;
  bool IsRunning(int tutorialIndex, int stageIndex) const;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
