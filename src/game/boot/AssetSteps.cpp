/*
 * Brings authored objects and files into the running game, either as steps of a load tree or as
 * components that act when they wake. A step does its work in OnLoadStart and reports through
 * SetLoadSuccess, in most cases within the same call. StaticResourceLoader differs: it hands over
 * to a nested loader and passes on that loader's result. A flag in engine state, shared by its
 * instances, lets later ones skip the work.
 */
#include "game/boot/AssetSteps.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/ui/View.h"
#include "game/services/Platform.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace Tolvane {
namespace {

constexpr char kFirstRunKey[] = "setting:is_render_quality_set";

struct StaticResources {
  // Raised only after the nested loader succeeds, so a failed load is tried again the next time.
  bool _isLoadedStaticFlag = false;
};

const char* MemoryClassOf(const platform::DeviceInfo& device) {
  const int megabytes = device.systemMemoryMb;
  if (!device.isAndroid) return megabytes < 6000 ? "memory < 4G" : "6G <= memory";
  if (megabytes >= 8000) return "8G <= memory";
  return megabytes < 4000 ? "memory < 4G" : "memory >= 4G";
}

// Only the key's presence counts, not its value. With the key stored, later runs return before
// they log.
void LogMemoryClassOnFirstRun() {
  if (Platform().preferences.HasKey(kFirstRunKey)) return;
  Platform().preferences.SetInt(kFirstRunKey, 1);
  engine::Log::Info(MemoryClassOf(Platform().device.Info()));
}

}  // namespace

void ObjectAssetLoader::Describe(engine::Fields<ObjectAssetLoader>& fields) {
  ENGINE_FIELDS(fields, objectAssets);
  fields.Inherit<LoadableBehaviourBase>();
}
ENGINE_REGISTER(ObjectAssetLoader);

void ObjectAssetLoader::OnLoadStart() {
  for (const engine::Template& asset : objectAssets) asset.Instantiate();
  SetLoadSuccess();
}

void StaticResourceLoader::Describe(engine::Fields<StaticResourceLoader>& fields) {
  ENGINE_FIELDS(fields, Loader);
  fields.Inherit<LoadableBehaviourBase>();
}
ENGINE_REGISTER(StaticResourceLoader);

// Another instance's Loader may never have run, so the shared flag is asked first and gives 1.
float StaticResourceLoader::GetLoadProgress() const {
  return engine::State<StaticResources>()._isLoadedStaticFlag ? 1 : Loader->GetLoadProgress();
}

void StaticResourceLoader::OnLoadStart() {
  if (engine::State<StaticResources>()._isLoadedStaticFlag) return SetLoadSuccess();
  LogMemoryClassOnFirstRun();
  const auto succeed = [this] {
    // Raised before the report, so that whatever the report sets off already finds the resources
    // marked as loaded.
    engine::State<StaticResources>()._isLoadedStaticFlag = true;
    SetLoadSuccess();
  };
  // Both callbacks capture this step and may be called later, so each is tied to its lifetime.
  Loader->Load(engine::WhileAlive(*this, succeed), engine::WhileAlive(*this, [this] { SetLoadFail(); }));
}

void ResourceAssetLoader::Describe(engine::Fields<ResourceAssetLoader>& fields) {
  ENGINE_FIELDS(fields, resPath);
  fields.Inherit<LoadableBehaviourBase>();
}
ENGINE_REGISTER(ResourceAssetLoader);

void ResourceAssetLoader::ResetAndRelease() {
  LoadableBehaviourBase::ResetAndRelease();
  asset.reset();
}

void ResourceAssetLoader::OnLoadStart() {
  const engine::Content& content = engine::Content::Instance();
  // A missing file leaves asset empty after a reset, and the step still succeeds, so readers of
  // Asset() must test it.
  if (content.Exists(resPath)) asset = content.ReadFile(resPath);
  SetLoadSuccess();
}

void AssetReferenceLoader::Describe(engine::Fields<AssetReferenceLoader>& fields) {
  ENGINE_FIELDS(fields, assetReferences);
}
ENGINE_REGISTER(AssetReferenceLoader);

void AssetReferenceLoader::OnWake() {
  for (const engine::Template& asset : assetReferences) asset.Instantiate();
}

void StartToActivateGoes::Describe(engine::Fields<StartToActivateGoes>& fields) { ENGINE_FIELDS(fields, _goes); }
ENGINE_REGISTER(StartToActivateGoes);

void StartToActivateGoes::OnWake() {
  for (const engine::Ref<engine::Object>& object : _goes) object->SetActive(true);
}

namespace Loader {

void ObjectInstaller::Describe(engine::Fields<ObjectInstaller>& fields) {
  ENGINE_FIELDS(fields, objectToInstantiate, root);
  fields.Inherit<LoadableBehaviourBase>();
}
ENGINE_REGISTER(ObjectInstaller);
ENGINE_REGISTER(ResolutionLoader);

void ObjectInstaller::OnLoadStart() {
  for (const engine::Template& view : objectToInstantiate) {
    engine::Object& instance = view.Instantiate(root);
    // The instance hangs under the authored root, so the top of its hierarchy is what has to
    // outlive the scene.
    instance.Root().KeepAcrossScenes();
    ui::Views::Bind(instance.Get<ui::View>());
  }
  SetLoadSuccess();
}

}  // namespace Loader
}  // namespace Tolvane
