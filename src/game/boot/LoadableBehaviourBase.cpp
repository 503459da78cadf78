/*
 * Keeps the state of one boot step and turns its reports into answers for those who wait. Load
 * starts OnLoadStart once, and the step ends in SetLoadSuccess or SetLoadFail; an exception,
 * thrown at once or inside a routine, arrives at FailWith.
 */
#include "game/boot/LoadableBehaviourBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/util/Debug.h"

namespace Ovra::Loadable {

void LoadableBehaviourBase::Describe(engine::Fields<LoadableBehaviourBase>& fields) {
  ENGINE_FIELDS(fields, loadOnStart, loadProgressWeight);
}

void LoadableBehaviourBase::Load(const LoadCallback& success, const LoadCallback& fail) {
  if (isLoaded) return success();
  listeners.Add(success, fail);
  if (std::exchange(isLoadStart, true)) return;
  try {
    OnLoadStart();
  } catch (const std::exception& error) {
    FailWith(error);
  }
}

void LoadableBehaviourBase::CancelCallback(const LoadCallback& success, const LoadCallback& fail) {
  listeners.Remove(success, fail);
}

void LoadableBehaviourBase::ResetAndRelease() {
  isLoadStart = false;
  isLoaded = false;
  listeners = {};
}

void LoadableBehaviourBase::SetLoadSuccess() {
  engine::Log::Info(engine::Format("this.name={1}, InstanceId={0}", GetObject().Id(), GetObject().Name()));
  isLoaded = true;
  std::exchange(listeners, {}).TellSuccess();
}

void LoadableBehaviourBase::SetLoadFail() {
  // The listeners are taken out first because ResetAndRelease empties the set. They are told last,
  // when the step is ready to be loaded again.
  const LoadListeners waiting = std::exchange(listeners, {});
  ResetAndRelease();
  waiting.TellFailure();
}

void LoadableBehaviourBase::OnStart() {
  if (loadOnStart) Load();
}

engine::Routine LoadableBehaviourBase::FailOnError(engine::Routine work) {
  try {
    co_await work;
  } catch (const std::exception& error) {
    FailWith(error);
  }
}

void LoadableBehaviourBase::FailWith(const std::exception& error) {
  Tolvane::Debug::LogException(error);
  // A step that throws after reporting success stays loaded, and the error is only logged.
  if (!isLoaded) SetLoadFail();
}

}  // namespace Ovra::Loadable
