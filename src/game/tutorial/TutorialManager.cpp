/*
 * Takes the player through the tutorials found below its object, one after another. After waking
 * and a short wait, Begin collects them, replays the events of those finished in earlier runs and
 * starts the first open one. Each finished tutorial calls back into ShowNextTutorial until none is
 * left, which raises OnAllTutorialsCompleted. currentTutorialIndex ties this together: it is the
 * running tutorial's index plus 1, and 0 before there is one. The remaining methods let scene
 * events or buttons start, complete or skip things by index or name.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Fields.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialSave.h"
#include "game/tutorial/TutorialStage.h"
#include "game/util/Singleton.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

constexpr float kSecondsBeforeTheFirstStage = 1;

// The key ends in SaveKey, so managers with different ones keep separate flags.
std::string CompletedKey(const std::string& saveKey) { return "qy_tutorialManagerCompleted_" + saveKey; }

}  // namespace

void TutorialManager::Describe(engine::Fields<TutorialManager>& fields) {
  ENGINE_FIELDS(fields, DoNotShowAgainOnceTheTutorialsAreComplete, SaveTutorialProgress, SaveStageProgress, SaveKey,
                OnAllTutorialsCompleted);
  fields.Operation<&TutorialManager::SkipAllTutorials>("SkipAllTutorials");
  fields.Operation<&TutorialManager::SkipCurrentTutorial>("SkipCurrentTutorial");
  fields.Operation<&TutorialManager::CompleteTheTutorial>("CompleteTheTutorial");
  // A stage that waits to be called on is moved on by these, from the scene's own events.
  fields.Operation<&TutorialManager::StageStarted>("StageStarted");
  using ByName = bool (TutorialManager::*)(const std::string&, const std::string&);
  // StageCompleted is overloaded, so the cast picks the version that takes names.
  fields.Operation<static_cast<ByName>(&TutorialManager::StageCompleted)>("StageCompleted");
  fields.Operation<&TutorialManager::CompleteTheTutorialStage>("CompleteTheTutorialStage");
}
ENGINE_REGISTER(TutorialManager);

engine::Ref<TutorialManager> TutorialManager::Instance() { return Ovra::Util::LiveInstance<TutorialManager>(); }

void TutorialManager::OnWake() {
  // A second manager destroys its own object and returns before Begin is started, so only the
  // first one runs tutorials.
  if (const auto first = Instance(); first && first != this) return GetObject().Destroy();
  Ovra::Util::LiveInstance<TutorialManager>() = this;
  StartRoutine(Begin());
}

void TutorialManager::OnEnable() { StartRoutine(EachFrame()); }

// Started at each enabling, so it counts on the earlier routine having ended when the object was
// disabled.
engine::Routine TutorialManager::EachFrame() {
  for (;;) {
    OnUpdate.Emit();
    co_await engine::NextFrame();
  }
}

engine::Routine TutorialManager::Begin() {
  co_await engine::Seconds(kSecondsBeforeTheFirstStage);
  // Comes before the check for completion, so the effects of finished tutorials are replayed even
  // when the manager then switches itself off.
  InitializeTutorials();
  if (DoNotShowAgainOnceTheTutorialsAreComplete) {
    if (AllTutorialsCompleted()) {
      GetObject().SetActive(false);
      co_return;
    }
    // Must be added before ShowNextTutorial, which raises this event at once if no open tutorial
    // is left.
    OnAllTutorialsCompleted.Add(*this, [this] {
      SetAllTutorialsCompleted(true);
      GetObject().SetActive(false);
    });
  }
  ShowNextTutorial();
}

bool TutorialManager::AllTutorialsCompleted() const { return TutorialSave::GetInt(CompletedKey(SaveKey)) == 1; }

void TutorialManager::SetAllTutorialsCompleted(bool completed) {
  TutorialSave::SetInt(CompletedKey(SaveKey), completed ? 1 : 0);
}

Tutorial* TutorialManager::CurrentTutorial() const {
  // Once the last of 3 tutorials has ended, currentTutorialIndex is still 3 and this still yields
  // that last one, so a result does not prove that it is running.
  const int running = currentTutorialIndex - 1;
  return running >= 0 && running < static_cast<int>(Tutorials.size()) ? Tutorials[running].Get() : nullptr;
}

void TutorialManager::InitializeTutorials() {
  try {
    Tutorials.clear();
    currentTutorialIndex = 0;
    for (Tutorial* tutorial : GetObject().GetAllInChildren<Tutorial>(engine::Inactive::Include)) {
      Tutorials.emplace_back(tutorial);
    }
    // The list is filled first, so that each Init runs with all the tutorials known to the
    // manager.
    for (std::size_t i = 0; i < Tutorials.size(); ++i) Tutorials[i]->Init(*this, static_cast<int>(i));
    // The index stays 0 then, and ShowNextTutorial begins its search at the first tutorial.
    if (!SaveTutorialProgress) return;

    // What the tutorials that were finished in earlier runs did is done again, so that the scene is as they left it.
    for (std::size_t i = 0; i < Tutorials.size() && Tutorials[i]->IsSavedComplete(); ++i) {
      Tutorial& tutorial = *Tutorials[i];
      // Set before the events, so that a handler asking for the current tutorial gets the one
      // being replayed.
      currentTutorialIndex = static_cast<int>(i) + 1;
      tutorial.OnThisTutorialStarted.Invoke();
      // Without saved stages only the tutorial's own start and end events are raised.
      if (SaveStageProgress) {
        tutorial.CurrentStageIndex = 0;
        for (std::size_t j = 0; j < tutorial.Stages.size() && tutorial.IsStageSavedComplete(static_cast<int>(j)); ++j) {
          TutorialStage& stage = *tutorial.Stages[j];
          const std::string name = stage.ReportStageName();
          tutorial.CurrentStageIndex = static_cast<int>(j) + 1;
          stage.OnStageStart.Invoke();
          OnStageStartCommon.Emit(name, static_cast<int>(i), static_cast<int>(j));
          stage.OnStageEnd.Invoke();
          OnStageEndCommon.Emit(name, static_cast<int>(i), static_cast<int>(j));
        }
      }
      tutorial.OnThisTutorialCompleted.Invoke();
    }
  } catch (const std::exception&) {
    // What was set up before the failure stays; the tutorial goes on with it.
  }
}

void TutorialManager::ShowNextTutorial() {
  // Being the running index plus 1, this is already the next one to try. With 3 tutorials, after 0
  // has ended it is 1; if 1 is saved, the search stops at 2, the index becomes 3 and Tutorials[2]
  // starts.
  int index = currentTutorialIndex;
  while (index < static_cast<int>(Tutorials.size()) && Tutorials[index]->IsSavedComplete()) ++index;
  currentTutorialIndex = index;
  if (index >= static_cast<int>(Tutorials.size())) return OnAllTutorialsCompleted.Invoke();
  currentTutorialIndex = index + 1;
  Tutorials[index]->StartTheTutorial();
}

bool TutorialManager::IsValid(int tutorialIndex, int stageIndex) const {
  return tutorialIndex >= 0 && tutorialIndex < static_cast<int>(Tutorials.size()) && stageIndex >= 0 &&
         stageIndex < static_cast<int>(Tutorials[tutorialIndex]->Stages.size());
}

bool TutorialManager::IsRunning(int tutorialIndex, int stageIndex) const {
  // Does not check the range itself, so IsValid has to be asked first, as the callers do.
  return currentTutorialIndex == tutorialIndex + 1 && Tutorials[tutorialIndex]->CurrentStageIndex == stageIndex + 1;
}

bool TutorialManager::StageStarted(int tutorialIndex, int stageIndex) {
  if (!IsValid(tutorialIndex, stageIndex) || !IsRunning(tutorialIndex, stageIndex)) return false;
  Tutorials[tutorialIndex]->Stages[stageIndex]->StageStarted();
  return true;
}

bool TutorialManager::StageCompleted(const std::string& tutorialName, const std::string& stageName) {
  for (std::size_t i = 0; i < Tutorials.size(); ++i) {
    const auto& stages = Tutorials[i]->Stages;
    for (std::size_t j = 0; j < stages.size(); ++j) {
      if (Tutorials[i]->TutorialName == tutorialName && stages[j]->TutorialStageName == stageName) {
        // The first match decides: if that stage is not running the answer is false, and no later
        // stage of the same names is tried.
        return StageCompleted(static_cast<int>(i), static_cast<int>(j));
      }
    }
  }
  return false;
}

bool TutorialManager::StageCompleted(int tutorialIndex, int stageIndex) {
  if (!IsValid(tutorialIndex, stageIndex) || !IsRunning(tutorialIndex, stageIndex)) return false;
  Tutorials[tutorialIndex]->Stages[stageIndex]->StageCompleted();
  return true;
}

bool TutorialManager::CompleteTheTutorial(int tutorialIndex) {
  if (tutorialIndex < 0 || tutorialIndex >= static_cast<int>(Tutorials.size())) return false;
  // The tutorial need not be the running one. One that has already ended ignores the call, yet the
  // answer is still true.
  Tutorials[tutorialIndex]->FinishTheTutorial();
  return true;
}

// Unlike StageCompleted, this does not ask whether the stage is running, only whether it exists.
bool TutorialManager::CompleteTheTutorialStage(int tutorialIndex, int stageIndex) {
  if (!IsValid(tutorialIndex, stageIndex)) return false;
  Tutorials[tutorialIndex]->Stages[stageIndex]->StageCompleted();
  return true;
}

void TutorialManager::SkipAllTutorials() {
  if (AllTutorialsCompleted()) return;
  for (const auto& tutorial : Tutorials) tutorial->SkipTutorial();
  OnAllTutorialsCompleted.Invoke();
  // Done here as well as in the handler from Begin, since that one is added only when
  // DoNotShowAgainOnceTheTutorialsAreComplete is set.
  SetAllTutorialsCompleted(true);
  GetObject().SetActive(false);
}

void TutorialManager::SkipCurrentTutorial() {
  const int current = currentTutorialIndex;
  // Nothing has been started yet, so there is nothing to skip.
  if (current == 0) return;
  if (current - 1 >= static_cast<int>(Tutorials.size())) return SkipAllTutorials();
  Tutorials[current - 1]->SkipTutorial();
  if (current >= static_cast<int>(Tutorials.size())) return;
  // With the second of 3 running, current is 2: Tutorials[1] has been skipped, the index becomes 3
  // and Tutorials[2] starts. The index goes first, so that the new stages count as running from
  // the outset.
  currentTutorialIndex = current + 1;
  Tutorials[current]->StartTheTutorial();
  // SkipTutorial itself saves nothing, so the skipped tutorial is recorded here.
  if (SaveTutorialProgress) TutorialSave::SetTutorialComplete(SaveKey, Tutorials[current - 1]->TutorialName);
}

}  // namespace Quenby::TUTORIAL_SYSTEM
