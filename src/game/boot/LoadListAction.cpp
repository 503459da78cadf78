/*
 * Runs a list of loads and gives its listeners one outcome for the whole. Load files the callbacks
 * and starts the children once; each child's success leads to SucceedIfLoaded, which asks the
 * whole list again, and a failure leads to Fail.
 */
#include "game/boot/LoadListAction.h"

#include <algorithm>
#include <utility>

namespace Ovra::Loadable {

void LoadListAction::Load(const LoadCallback& success, const LoadCallback& fail) {
  if (IsLoaded()) return success();
  listeners.Add(success, fail);
  if (std::exchange(isLoadStarted, true)) return;
  loadMode == LoadMode::Sequence ? LoadInTurn(0) : LoadSideBySide();
}

void LoadListAction::CancelCallback(const LoadCallback& success, const LoadCallback& fail) {
  listeners.Remove(success, fail);
}

bool LoadListAction::IsLoaded() const { return std::ranges::all_of(loadableList, &ILoadable::IsLoaded); }

void LoadListAction::ResetAndRelease() {
  isLoadStarted = false;
  for (const auto& child : loadableList) child->ResetAndRelease();
  listeners = {};
}

float LoadListAction::GetLoadProgress() const {
  float done = 0;
  float total = 0;
  for (const auto& child : loadableList) {
    const float weight = child->GetLoadProgressWeight();
    done += child->IsLoaded() ? weight : child->GetLoadProgress() * weight;
    total += weight;
  }
  // Weights that add up to 0 would divide by zero. Otherwise, weights 1 and 3 with the first
  // loaded and the second half done give 2.5 / 4 = 0.625.
  if (total == 0) return IsLoaded() ? 1 : 0;
  return done / total;
}

void LoadListAction::LoadInTurn(std::size_t index) {
  if (SucceedIfLoaded()) return;
  loadableList.at(index)->Load([this, index] { LoadInTurn(index + 1); }, [this] { Fail(); });
}

void LoadListAction::LoadSideBySide() {
  for (const auto& child : loadableList) child->Load([this] { SucceedIfLoaded(); }, [this] { Fail(); });
}

bool LoadListAction::SucceedIfLoaded() {
  if (!IsLoaded()) return false;
  std::exchange(listeners, {}).TellSuccess();
  return true;
}

void LoadListAction::Fail() {
  // Cleared before anyone is told, so a listener may call Load again from its fail callback.
  isLoadStarted = false;
  std::exchange(listeners, {}).TellFailure();
}

}  // namespace Ovra::Loadable
