/*
 * Keeps success and failure callbacks in two lists and calls one list in the order of
 * registration.
 */
#include "game/boot/ILoadable.h"

#include <algorithm>

namespace Ovra::Loadable {
namespace {

// Searches from the back, so of equal callbacks the newest goes. An unknown one changes nothing.
void RemoveLatest(std::vector<LoadCallback>& callbacks, const LoadCallback& callback) {
  const auto latest = std::find(callbacks.rbegin(), callbacks.rend(), callback);
  if (latest != callbacks.rend()) callbacks.erase(std::prev(latest.base()));
}

}  // namespace

void LoadListeners::Add(const LoadCallback& success, const LoadCallback& fail) {
  successCallback.push_back(success);
  failCallback.push_back(fail);
}

void LoadListeners::Remove(const LoadCallback& success, const LoadCallback& fail) {
  RemoveLatest(successCallback, success);
  RemoveLatest(failCallback, fail);
}

void LoadListeners::TellSuccess() const {
  // Walks the list in place, so a callback must not add or remove listeners here.
  for (const LoadCallback& callback : successCallback) callback();
}

void LoadListeners::TellFailure() const {
  for (const LoadCallback& callback : failCallback) callback();
}

}  // namespace Ovra::Loadable
