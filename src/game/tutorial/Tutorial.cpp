/*
 * Runs one tutorial's stages in order and passes over those already saved as complete. The manager
 * calls Init and later StartTheTutorial; from then on NextStage moves things along until no stage
 * is left. FinishTheTutorial then hands control back to the manager, which starts the next
 * tutorial.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/core/Fields.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSave.h"
#include "game/tutorial/TutorialStage.h"

namespace Quenby::TUTORIAL_SYSTEM {

void Tutorial::Describe(engine::Fields<Tutorial>& fields) {
  ENGINE_FIELDS(fields, TutorialName, OnThisTutorialStarted, OnThisTutorialCompleted);
}
ENGINE_REGISTER(Tutorial);

void Tutorial::Init(TutorialManager& owner, int tutorialIndex) {
  manager = owner;
  TutorialIndex = tutorialIndex;
  Stages.clear();
  for (TutorialStage* stage : GetObject().GetAllInChildren<TutorialStage>(engine::Inactive::Include)) {
    Stages.emplace_back(stage);
  }
  // A second pass, so that the list is whole before the first stage is initialised.
  for (std::size_t j = 0; j < Stages.size(); ++j) Stages[j]->Init(owner, *this, tutorialIndex, static_cast<int>(j));
}

bool Tutorial::IsSavedComplete() const { return TutorialSave::GetTutorialComplete(manager->SaveKey, TutorialName); }

bool Tutorial::IsStageSavedComplete(int stageIndex) const {
  // Looked up by names and not by index, so renaming a stage loses its progress. The index must be
  // within Stages.
  return TutorialSave::GetTutorialStageComplete(manager->SaveKey, TutorialName, Stages[stageIndex]->TutorialStageName);
}

bool Tutorial::IsRunning(int stageIndex) const {
  // The manager may still point at the last tutorial after it has ended, hence the check of
  // TutorialIsCompleted.
  return manager && manager->CurrentTutorial() == this && CurrentStageIndex == stageIndex + 1 && !TutorialIsCompleted;
}

void Tutorial::StartTheTutorial() {
  if (TutorialIsCompleted) return manager->ShowNextTutorial();
  OnThisTutorialStarted.Invoke();
  CurrentStageIndex = 0;
  while (CurrentStageIndex < static_cast<int>(Stages.size()) && IsStageSavedComplete(CurrentStageIndex)) {
    ++CurrentStageIndex;
  }
  // With stages 0 and 1 of 4 saved, CurrentStageIndex is 2 here; NextStage(-1) keeps it, starts
  // stage 2 and sets it to 3.
  NextStage(-1);
}

void Tutorial::NextStage(int currentStageIndex) {
  if (currentStageIndex >= 0) CurrentStageIndex = currentStageIndex + 1;
  int index = CurrentStageIndex;
  while (index < static_cast<int>(Stages.size()) && IsStageSavedComplete(index)) ++index;
  if (index >= static_cast<int>(Stages.size())) {
    CurrentStageIndex = static_cast<int>(Stages.size());
    return FinishTheTutorial();
  }
  // Set before the stage starts, so that IsRunning already holds for it, even if it ends at once.
  CurrentStageIndex = index + 1;
  Stages[index]->StartTheStage();
}

void Tutorial::FinishTheTutorial() {
  if (TutorialIsCompleted) return;
  // Set before the event, so that a handler that calls this again gets no further.
  TutorialIsCompleted = true;
  OnThisTutorialCompleted.Invoke();
  if (manager->SaveTutorialProgress) TutorialSave::SetTutorialComplete(manager->SaveKey, TutorialName);
  manager->ShowNextTutorial();
}

// Neither saves nor goes on to the next tutorial; the manager's skip methods see to that.
void Tutorial::SkipTutorial() {
  if (TutorialIsCompleted) return;
  OnThisTutorialStarted.Invoke();
  for (const auto& stage : Stages) stage->Skip();
  TutorialIsCompleted = true;
  OnThisTutorialCompleted.Invoke();
}

}  // namespace Quenby::TUTORIAL_SYSTEM
