#pragma once

#include "game/boot/LoadListAction.h"
#include "game/boot/LoadableBehaviourBase.h"

namespace Ovra::Loadable {

// A step's place in a list, with a weight of its own.
class LoadBehaviourAction final : public ILoadableAction {
 public:
  LoadBehaviourAction(engine::Ref<LoadableBehaviourBase> step, float weight)
      : loadable(std::move(step)), loadProgressWeight(weight) {}

  void Load(const LoadCallback& success, const LoadCallback& fail) override { loadable->Load(success, fail); }
  void CancelCallback(const LoadCallback& success, const LoadCallback& fail) override;
  bool IsLoaded() const override { return loadable->IsLoaded(); }
  void ResetAndRelease() override;
  float GetLoadProgress() const override { return loadable->GetLoadProgress(); }
  float GetLoadProgressWeight() const override { return loadProgressWeight; }

 private:
  engine::Ref<LoadableBehaviourBase> loadable;
  float loadProgressWeight;
};

// A node of a tree as content writes it: one step, or else a list.
struct LoadPlan {
  static void Describe(engine::Fields<LoadPlan>& fields);

  std::unique_ptr<ILoadableAction> Build() const;

  engine::Ref<LoadableBehaviourBase> step;
  std::vector<LoadPlan> loadableList;
  LoadListAction::LoadMode loadMode = LoadListAction::LoadMode::Parallel;
  float weight = 1;
};

// Holds a tree of steps. Nobody listens when it loads on start, so a boot that fails stays on the splash screen.
class LoadableLoader final : public engine::Component, public ILoadable {
 public:
  static void Describe(engine::Fields<LoadableLoader>& fields);

  void Load(const LoadCallback& success = {}, const LoadCallback& fail = {}) override { Tree().Load(success, fail); }
  void CancelCallback(const LoadCallback& success, const LoadCallback& fail) override;
  bool IsLoaded() const override { return Tree().IsLoaded(); }
  void ResetAndRelease() override;
  float GetLoadProgress() const override { return Tree().GetLoadProgress(); }
  float GetLoadProgressWeight() const override { return loadProgressWeight; }

 private:
  void OnStart() override;
  void OnDestroy() override { ResetAndRelease(); }
  ILoadable& Tree() const;

  LoadPlan loadable;
  bool loadOnStart = false;
  float loadProgressWeight = 1;
  mutable std::unique_ptr<ILoadable> tree;
};

}  // namespace Ovra::Loadable
