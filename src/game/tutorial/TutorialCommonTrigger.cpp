#include "game/tutorial/TutorialCommonTrigger.h"

#include <set>

#include "engine/core/EventBus.h"
#include "engine/core/Registry.h"
#include "game/tutorial/TutorialSave.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

struct ThisRun {
  std::set<std::string> publishedId;
};

std::set<std::string>& PublishedIds() { return engine::State<ThisRun>().publishedId; }

}  // namespace

void TutorialCommonTrigger::PublishAndSave(const std::string& id) {
  if (TutorialSave::GetPublish(id)) return;
  TutorialSave::SetPublish(id, true);
  PublishNotSave(id);
}

void TutorialCommonTrigger::PublishNotSave(const std::string& id) {
  PublishedIds().insert(id);
  PublishNotSaveInSession(id);
}

void TutorialCommonTrigger::PublishNotSaveInSession(const std::string& id) {
  engine::EventBus::Publish(TutorialCommonPayload{id});
}

bool TutorialCommonTrigger::IsPublished(const std::string& id) {
  return TutorialSave::GetPublish(id) || PublishedIds().contains(id);
}

void TutorialCommonTrigger::DeletePublishSave(const std::string& id) {
  TutorialSave::DeleteKey(id);
  PublishedIds().erase(id);
}

void TutorialCommonTrigger::ClearPublishId() { PublishedIds().clear(); }

}  // namespace Quenby::TUTORIAL_SYSTEM
