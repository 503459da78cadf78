/*
 * Prepares saved data, shared tables, store tables and the purchase manager, each as a boot step
 * that finishes within its own OnLoadStart. The managers come from templates, and the two
 * configuration managers are handed to GlobalInstanceManager for others to find. The order
 * matters: saved data and shared tables must be ready before the store tables.
 */
#include "game/boot/DataSteps.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopContentCheck.h"
#include "game/shop/ShopItemManager.h"

namespace Tolvane {
namespace {

// Saves from before the version was recorded are of this one.
constexpr char kOldestVersion[] = "1.3.0";

// The object is kept across scenes, so the returned reference stays usable after the boot scene is
// gone.
template <class T>
T& InstantiateForGood(std::string_view address) {
  engine::Object& object = engine::Template::Load(address).Instantiate();
  object.KeepAcrossScenes();
  return object.Require<T>();
}

}  // namespace

ENGINE_REGISTER(PersistenceDataLoader);
ENGINE_REGISTER(ConfigsLoader);
ENGINE_REGISTER(ConfigStoresManagerLoader);
ENGINE_REGISTER(IAPLoader);

void PersistenceDataLoader::OnLoadStart() {
  PersistenceData::Instance().LoadGlobalData();
  SetLoadSuccess();
}

void ConfigsLoader::OnLoadStart() {
  GlobalConfigManager& configs = InstantiateForGood<GlobalConfigManager>("BootingMisc/GlobalConfigManager");
  GlobalInstanceManager::Instance()->GlobalConfigManager = configs;
  // The game does not start with a shop that cannot sell.
  CheckShopContent(configs.RawShopItemDatabase(), configs.IAPConfigDatabase(), configs.shopPanelConfigSO(),
                   static_cast<int>(configs.LevelMapperConfigDatabase().configs.size()));
  SetLoadSuccess();
}

void ConfigStoresManagerLoader::OnLoadStart() {
  // A reference into the account, so the default is written to the player's data. It must be
  // filled before the stores manager is made, because the tier of its tables depends on this
  // version.
  std::string& firstVersion = Account().FirstPlayAppVersion;
  if (firstVersion.empty()) firstVersion = kOldestVersion;
  GlobalInstanceManager::Instance()->ConfigStoresManager =
      InstantiateForGood<ConfigStoresManager>("BootingMisc/ConfigStoresManager");
  PersistenceData::Instance().HoldToTheRules();
  ShopItemManager::Instance()->InitAfterGlobalPersistenceData();
  SetLoadSuccess();
}

void IAPLoader::OnLoadStart() {
  // An existing manager is kept, so repeating this step doesn't make a second one.
  if (!IAPManager::Instance()) engine::Template::Load("BootingMisc/IAPManager").Instantiate();
  SetLoadSuccess();
}

}  // namespace Tolvane
