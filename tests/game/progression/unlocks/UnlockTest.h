/*
 * Fixture that builds a small store from rows given as JSON and finds its manager and pads. A test
 * may first set level locks, then calls Open, which fills the config tables, makes the lasting
 * popups and enters the store through Reload. The tables belong to the store and not to the scene,
 * so they have to be ready before the scene is built. Manager, Pads and Pad look objects up on
 * each call and so keep working after a reload.
 */
#pragma once

#include <string>

#include "engine/core/Text.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/config/UpgradeShelfDatabase.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "support/SaveTest.h"

namespace Tolvane {

// A bare store with two shelves, a storage and a locked area, whose rows and level locks each test writes itself.
// Level 2 takes 10 stars and level 3, the last before a rebirth, 30.
class UnlockTest : public SaveTest {
 protected:
  void Open(std::string_view rows, int store = 0) {
    const ConfigStore& tables = ConfigStoresManager::Store(store);
    engine::FromJson(engine::Json::Parse(rows), tables.UnlockConfigDB().UnlockConfigs);
    // Runs after the rows are replaced and before the store is entered, so that the scene starts
    // from the new rows.
    tables.UnlockConfigDB().Init();
    // The first upgrade of Shelf_A gives 2 stars for a normal look and 5 for an advanced one, the
    // first numbers of its first two lists.
    tables.UpgradeShelfDB().ShelfConfigs = {{"Shelf_A", {2, 3}, {5, 7}, {4, 3}}, {"Shelf_B", {2}, {5}, {4}}};
    // The popups outlive a scene change, so opening another store finds them here and does not
    // spawn a second set.
    if (!engine::World::Instance().Find("Lasting")) {
      Spawn(R"({"PopPanelManager": {}})");
      Spawn(R"({"name": "Lasting", "children": [{"template": "popups/store_upgrade"},
        {"template": "popups/chose_upgrade"}, {"template": "services/ad_manager"}]})")
          .KeepAcrossScenes();
    }
    Reload(store);
  }

  // Positions matter to the tests. The ground's top is at 0 and the stage's at 0.4; Shelf_B at z 3
  // with its pad at -3 puts that pad on the stage. Area_1 is used twice, by the area and by its
  // shade, and both unlock together.
  void Reload(int store = 0) {
    EnterStore(store, R"(
      {"InstanceManager": {"Player": "/Player", "unlockManager": "/Unlocks", "CurrencyIconSo": "icons/currency",
                           "RewardIconSo": "icons/rewards", "UpgradeIconSo": "icons/upgrades"}},
      {"template": "store/sound", "with": {"music": "garden"}},
      {"template": "unlocks/manager", "SceneEventManager": null},
      {"template": "unlocks/gem_panel"},
      {"template": "interface/hud"},
      {"Camera": {}},
      {"template": "gameplay/player", "at": [0, 0, -8]},
      {"Collider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}},
      {"name": "Stage", "at": [8, 0, 0], "Collider": {"size": [3, 0.4, 3], "center": [0, 0.2, 0]}},
      {"template": "store/shelf", "at": [-8, 0, 2], "with": {"id": "Shelf_A", "product": "seed_bag", "pad": [0, 0, 0]}},
      {"template": "store/shelf", "at": [8, 0, 3], "with": {"id": "Shelf_B", "product": "seed_bag", "pad": [0, 0, -3]}},
      {"template": "store/storage", "at": [0, 0, 9], "with": {"id": "Storage", "product": "seed_bag"}},
      {"template": "unlocks/area", "at": [0, 0, 20], "with": {"id": "Area_1", "width": 4, "depth": 4, "pad": [0, 0, -3]}},
      {"template": "unlocks/shade", "with": {"id": "Area_1", "width": 4, "depth": 4}})");
  }

  // Before Open.
  static void LockUntilLevel(int level, const std::string& group, const std::string& shownAfter) {
    // Levels count from 1 and rows from 0, so level 2 is row 1. Only the tables of store 0 are
    // changed.
    StoreLevelConfig& row = ConfigStoresManager::Store(0).StoreLevelConfigDatabase().StoreLevelConfigs.at(level - 1);
    row.StoreLevelLockPositionBranchOrder = group;
    row.StoreLevelLockShowTimeBranchOrder = shownAfter;
    // The columns are parsed from the text just written, so this has to come last.
    row.ParseColumns();
  }

  static UnlockManager& Manager() { return At<UnlockManager>("Unlocks"); }

  // The groups that have a pad, in pool order: "1_1 2_1".
  static std::string Pads() {
    std::vector<std::string> groups;
    for (const Unlocker* pad : Manager().ShowingUnlockers()) groups.push_back(pad->unlockConfig->BranchOrder);
    return engine::Join(groups, " ");
  }

  // Throws when no pad shows the group, so a test fails with the group's name instead of using a
  // null pad.
  static Unlocker& Pad(std::string_view group) {
    for (Unlocker* pad : Manager().ShowingUnlockers()) {
      if (pad->unlockConfig->BranchOrder == group) return *pad;
    }
    throw std::runtime_error("no pad shows " + std::string(group));
  }
};

}  // namespace Tolvane
