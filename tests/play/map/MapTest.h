#pragma once

#include "../PlayTest.h"
#include "engine/core/Input.h"
#include "engine/ui/Inspection.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/map/ChoseSceneCanvas.h"

namespace Tolvane {

// The first store, with its opening over.
class MapTest : public PlayTest {
 protected:
  // The managers' bundle, which a store offers once when its first manager's area opens, is taken as seen.
  void SetUp() override {
    for (int store : {0, 1, 2}) Data().GetStoreDataGlobalByIdx(store).IsAreaManagerShow = true;
    Run("wait 4");
  }

  static StoreDataGlobal& RecordOf(int index) { return Data().GetStoreDataGlobalByIdx(index); }
  static ChoseScenceManager& Map() { return *ChoseScenceManager::Instance(); }
  static bool CanTap(const std::string& name) {
    return std::ranges::any_of(ui::TappableNames(), [&](const std::string& each) { return each.ends_with(name); });
  }

  static void SetLevel(int store, int level) {
    for (RecordOf(store).Star = 0; RecordOf(store).StoreLevel() < level;) ++RecordOf(store).Star;
  }
  static const StoreLevelConfigDatabase& Levels(int store) {
    return ConfigStoresManager::Store(store).StoreLevelConfigDatabase();
  }
  // As if the player had been to the bakery already.
  static void OpenBakery() {
    RecordOf(0).isUnlockNextStore = true;
    Data().SetSceneLocked(1, false);
  }
  static void EarnRebirthOfFirstStore() {
    SetLevel(0, Levels(0).StoreRebrithThresholds[0]);
    SetLevel(1, 3);
  }

  void OpenPanelOf(const std::string& landmark) {
    Map().Show();
    Run("wait 0.1\ntap " + landmark + "\nwait 0.6");
  }
  // Taps as fast as the game can hear, whatever comes to lie there.
  void Hammer(const std::string& name, int taps = 8) {
    const engine::Vec2 point = ui::FindTapTarget(name).screenPoint.value();
    for (int tap = 0; tap < taps; ++tap) {
      engine::Input::Instance().Press(point);
      engine::Input::Instance().Release(point);
      rig.Frame();
      rig.Frame();
    }
  }
  void ExpectBackAtWorkIn(int store) {
    EXPECT_EQ(Reading("store"), store);
    EXPECT_EQ(Reading("popups"), 0);
    EXPECT_EQ(Reading("errors"), 0);
    EXPECT_TRUE(UIJoystick::IsJoystickEnable());
    EXPECT_TRUE(CanTap("SettingsButton"));
  }
};

}  // namespace Tolvane
