/*
 * Watches one row of the unlock graph, named by branch, order and ID, for being bought or for its
 * pad coming into view. There are two ways to learn of either: ask for the present state, or
 * subscribe to the payload on the event bus and be told later through `OnApproached`.
 * `_isCompleted` is shared by both subscriptions, so once one has fired, later payloads are
 * ignored. The static functions keep a separate record in the tutorial's save.
 */
#include "game/tutorial/TutorialUnlockerTrigger.h"

#include <glm/geometric.hpp>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialSave.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

// Compared with the length of the whole scale vector, not with one axis. A pad scaled evenly on
// three axes passes at about 0.29, as 0.29 times the root of 3 is just over 0.5.
constexpr float kShownScale = 0.5f;

// Store 1, branch 2, order 3 and ID `x` give `IsUnlocker_1_2_3_x`. Changing this format would
// orphan the records already saved.
std::string Key(int storeIdx, int branch, int order, const std::string& ID) {
  return engine::Format("IsUnlocker_{0}_{1}_{2}_{3}", storeIdx, branch, order, ID);
}

}  // namespace

void TutorialUnlockerTrigger::Describe(engine::Fields<TutorialUnlockerTrigger>& fields) {
  ENGINE_FIELDS(fields, branch, order, ID);
}

bool TutorialUnlockerTrigger::IsUnlocked(int storeIdx, int branch, int order, const std::string& ID) {
  return TutorialSave::GetBool(Key(storeIdx, branch, order, ID), false);
}

void TutorialUnlockerTrigger::SetUnlocked(int storeIdx, int branch, int order, const std::string& ID) {
  TutorialSave::SetBool(Key(storeIdx, branch, order, ID), true);
}

void TutorialUnlockerTrigger::RegisterUnlockerTrigger() {
  // Dropping the earlier subscription first lets a trigger be armed again without answering one
  // payload twice.
  UnRegisterUnlockerTrigger();
  engine::EventBus::Subscribe<TutorialUnlockerPayload>(
      *this, [this](const TutorialUnlockerPayload& payload) { CheckUnlocker(payload); });
}

void TutorialUnlockerTrigger::UnRegisterUnlockerTrigger() {
  engine::EventBus::Unsubscribe<TutorialUnlockerPayload>(*this);
}

void TutorialUnlockerTrigger::RegisterUnlockerShownTrigger() {
  UnRegisterUnlockerShownTrigger();
  engine::EventBus::Subscribe<TutorialUnlockerShowerPayload>(
      *this, [this](const TutorialUnlockerShowerPayload& payload) { CheckUnlockerIsShown(payload); });
}

void TutorialUnlockerTrigger::UnRegisterUnlockerShownTrigger() {
  engine::EventBus::Unsubscribe<TutorialUnlockerShowerPayload>(*this);
}

// Asks the game's own save, not the record behind `IsUnlocked`, so the two can give different
// answers for the same row.
bool TutorialUnlockerTrigger::CheckIsUnlocked() const {
  return Tolvane::PersistenceData::Instance().IsUnlocked(branch, order, ID);
}

bool TutorialUnlockerTrigger::CheckUnlockerIsShown() {
  const auto store = Tolvane::InstanceManager::Instance();
  const Tolvane::Unlocker* pad =
      store && store->unlockManager ? store->unlockManager->GetUnlockerByBranchOrderID(branch, order, ID) : nullptr;
  // `target` is left as it was when the pad is absent or still too small, so it should be read
  // only after a true result.
  if (!pad || glm::length(pad->GetObject().LocalScale()) <= kShownScale) return false;
  target = &pad->GetObject();
  return true;
}

void TutorialUnlockerTrigger::CheckUnlocker(const TutorialUnlockerPayload& payload) {
  if (_isCompleted || !IsThisRow(payload.branch, payload.order, payload.ID)) return;
  OnApproached.Emit();
  _isCompleted = true;
}

void TutorialUnlockerTrigger::CheckUnlockerIsShown(const TutorialUnlockerShowerPayload& payload) {
  if (_isCompleted || !IsThisRow(payload.branch, payload.order, payload.ID)) return;
  // Set before the signal goes out, so that its listeners can already use the pad.
  target = payload.target;
  OnApproached.Emit();
  _isCompleted = true;
  UnRegisterUnlockerShownTrigger();
}

}  // namespace Quenby::TUTORIAL_SYSTEM
