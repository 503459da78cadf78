/*
 * Passes named events from the game to waiting triggers and remembers which have occurred. The
 * three publish methods build on each other: the saving one adds a lasting record to the one that
 * remembers for this run, which in turn adds to the bare sending. A registered trigger listens
 * until its own id comes by, then emits OnApproached once and stops listening.
 */
#include "game/tutorial/TutorialCommonTrigger.h"

#include <set>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialSave.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

struct ThisRun {
  std::set<std::string> publishedId;
};

std::set<std::string>& PublishedIds() { return engine::State<ThisRun>().publishedId; }

}  // namespace

void TutorialCommonTrigger::Describe(engine::Fields<TutorialCommonTrigger>& fields) {
  ENGINE_FIELDS(fields, ID, dynamicID);
}

void TutorialCommonTrigger::PublishAndSave(const std::string& id) {
  // An id already saved is not sent again, so listeners hear it from here only the first time.
  if (TutorialSave::GetPublish(id)) return;
  TutorialSave::SetPublish(id, true);
  PublishNotSave(id);
}

void TutorialCommonTrigger::PublishNotSave(const std::string& id) {
  // Recorded before it is sent, so a listener that asks IsPublished gets true.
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

void TutorialCommonTrigger::RegisterUnlockerTrigger() {
  // Registering again thus replaces the subscription. Events published earlier are not replayed;
  // CheckIsUnlocked tells of those.
  UnRegisterUnlockerTrigger();
  engine::EventBus::Subscribe<TutorialCommonPayload>(*this, &TutorialCommonTrigger::Check);
}

void TutorialCommonTrigger::UnRegisterUnlockerTrigger() { engine::EventBus::Unsubscribe<TutorialCommonPayload>(*this); }

bool TutorialCommonTrigger::CheckIsDynamicIDExists() const {
  // Looks for the tag under ID, not under dynamicID.
  return IdentityTransform::GetTransformByIdentity(ID) != nullptr;
}

void TutorialCommonTrigger::Check(const TutorialCommonPayload& payload) {
  if (_isCompleted || payload.eventID != ID) return;
  OnApproached.Emit();
  _isCompleted = true;
  UnRegisterUnlockerTrigger();
}

}  // namespace Quenby::TUTORIAL_SYSTEM
