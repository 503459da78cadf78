#pragma once

#include "engine/core/Component.h"
#include "game/boot/ILoadable.h"

namespace Ovra::Loadable {

// One step of start-up. It loads at most once, until it fails or is reset.
class LoadableBehaviourBase : public engine::Component, public ILoadable {
 public:
  static void Describe(engine::Fields<LoadableBehaviourBase>& fields);

  void Load(const LoadCallback& success = {}, const LoadCallback& fail = {}) final;
  void CancelCallback(const LoadCallback& success, const LoadCallback& fail) final;
  bool IsLoaded() const final { return isLoaded; }
  void ResetAndRelease() override;
  float GetLoadProgress() const override { return isLoaded ? 1 : 0; }
  float GetLoadProgressWeight() const final { return loadProgressWeight; }

 protected:
  // The step's work. It ends, now or later, in one of the two reports; what it throws is logged and fails the step.
  virtual void OnLoadStart() = 0;
  // For work that takes several frames. What the routine throws fails the step too.
  void StartLoadRoutine(engine::Routine work) { StartRoutine(FailOnError(std::move(work))); }

  void SetLoadSuccess();
  void SetLoadFail();

  void OnStart() override;
  void OnDestroy() override { ResetAndRelease(); }

 private:
  engine::Routine FailOnError(engine::Routine work);
  void FailWith(const std::exception& error);

  bool loadOnStart = false;
  float loadProgressWeight = 1;
  LoadListeners listeners;
  bool isLoadStart = false;
  bool isLoaded = false;
};

}  // namespace Ovra::Loadable

namespace Tolvane {
using Ovra::Loadable::LoadableBehaviourBase;
}
