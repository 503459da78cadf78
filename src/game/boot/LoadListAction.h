#pragma once

#include "game/boot/ILoadable.h"

namespace Ovra::Loadable {

// Loads its children one after another or side by side. The first failure fails the list; the others are left running.
class LoadListAction final : public ILoadableAction {
 public:
  enum class LoadMode { Parallel = 0, Sequence = 1 };

  LoadListAction(LoadMode loadMode, std::vector<std::unique_ptr<ILoadableAction>> loadableList, float weight)
      : loadableList(std::move(loadableList)), loadMode(loadMode), loadProgressWeight(weight) {}

  void Load(const LoadCallback& success = {}, const LoadCallback& fail = {}) override;
  void CancelCallback(const LoadCallback& success, const LoadCallback& fail) override;
  bool IsLoaded() const override;
  void ResetAndRelease() override;
  float GetLoadProgress() const override;
  float GetLoadProgressWeight() const override { return loadProgressWeight; }

 private:
  void LoadInTurn(std::size_t index);
  void LoadSideBySide();
  bool SucceedIfLoaded();
  void Fail();

  std::vector<std::unique_ptr<ILoadableAction>> loadableList;
  LoadMode loadMode;
  float loadProgressWeight;
  LoadListeners listeners;
  bool isLoadStarted = false;
};

}  // namespace Ovra::Loadable
