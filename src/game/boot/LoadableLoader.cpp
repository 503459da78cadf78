/*
 * Turns the tree of steps that content describes into load actions and runs it. LoadPlan builds
 * the nodes, and LoadableLoader keeps the root and passes its calls on to it. The root is built
 * once, so a plan changed after that has no effect.
 */
#include "game/boot/LoadableLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace Ovra::Loadable {

BOOST_DESCRIBE_ENUM(LoadListAction::LoadMode, Parallel, Sequence)

void LoadBehaviourAction::CancelCallback(const LoadCallback& success, const LoadCallback& fail) {
  loadable->CancelCallback(success, fail);
}

void LoadBehaviourAction::ResetAndRelease() {
  if (loadable) loadable->ResetAndRelease();
}

void LoadPlan::Describe(engine::Fields<LoadPlan>& fields) {
  ENGINE_FIELDS(fields, step, loadableList, loadMode, weight);
}

std::unique_ptr<ILoadableAction> LoadPlan::Build() const {
  // A node with a step ignores its loadableList and loadMode.
  if (step) return std::make_unique<LoadBehaviourAction>(step, weight);
  std::vector<std::unique_ptr<ILoadableAction>> children;
  for (const LoadPlan& child : loadableList) children.push_back(child.Build());
  return std::make_unique<LoadListAction>(loadMode, std::move(children), weight);
}

void LoadableLoader::Describe(engine::Fields<LoadableLoader>& fields) {
  ENGINE_FIELDS(fields, loadable, loadOnStart, loadProgressWeight);
}
ENGINE_REGISTER(LoadableLoader);

void LoadableLoader::CancelCallback(const LoadCallback& success, const LoadCallback& fail) {
  Tree().CancelCallback(success, fail);
}

void LoadableLoader::ResetAndRelease() {
  // Does not go through Tree(), which would build a whole tree during destruction merely to reset
  // it.
  if (tree) tree->ResetAndRelease();
}

void LoadableLoader::OnStart() {
  if (!loadOnStart) return;
  engine::Log::Info("Loader name: " + GetObject().Name());
  Load();
}

ILoadable& LoadableLoader::Tree() const {
  if (!tree) tree = loadable.Build();
  return *tree;
}

}  // namespace Ovra::Loadable
