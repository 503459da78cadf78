#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/boot/LoadableLoader.h"

// The steps and components that bring authored objects and files in.
namespace Tolvane {

// Makes root objects, in order. Those that must outlive the boot scene see to that themselves.
class ObjectAssetLoader final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<ObjectAssetLoader>& fields);

 private:
  void OnLoadStart() override;

  std::vector<engine::Template> objectAssets;
};

// Runs a tree of its own, once for the whole run.
class StaticResourceLoader final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<StaticResourceLoader>& fields);

  static void EnableMultiTouch(bool) {}
  float GetLoadProgress() const override;

 private:
  void OnLoadStart() override;

  engine::Ref<Ovra::Loadable::LoadableLoader> Loader;
};

// Holds one content file for as long as it lives. It succeeds without one too.
class ResourceAssetLoader final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<ResourceAssetLoader>& fields);

  const std::optional<std::string>& Asset() const { return asset; }
  void ResetAndRelease() override;

 private:
  void OnLoadStart() override;

  std::string resPath;
  std::optional<std::string> asset;
};

// Makes root objects as it wakes, outside any tree.
class AssetReferenceLoader final : public engine::Component {
 public:
  static void Describe(engine::Fields<AssetReferenceLoader>& fields);

 private:
  void OnWake() override;

  std::vector<engine::Template> assetReferences;
};

class StartToActivateGoes final : public engine::Component {
 public:
  static void Describe(engine::Fields<StartToActivateGoes>& fields);

 private:
  void OnWake() override;

  std::vector<engine::Ref<engine::Object>> _goes;
};

namespace Loader {

// Makes views that last for the whole run, and binds each to the view framework.
class ObjectInstaller final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<ObjectInstaller>& fields);

 private:
  void OnLoadStart() override;

  engine::Ref<engine::Object> root;
  std::vector<engine::Template> objectToInstantiate;
};

// Never reports, so nothing may wait on it.
class ResolutionLoader final : public LoadableBehaviourBase {
  void OnLoadStart() override {}
};

}  // namespace Loader
}  // namespace Tolvane
