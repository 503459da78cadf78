/*
 * Plays the first store's unlock rows through to the end and checks that what they built is still
 * there after a crash, then checks which windows hold back the camera's tour. The first test goes
 * round a loop: answer the windows, see that the camera is back, perform the first unlock on show.
 * It then compares two snapshots of the store, one from each side of the crash. The second test
 * asks each window directly and then opens one for real, to see the manager follow it.
 */
#include <set>

#include <gmock/gmock.h>

#include "PlayTest.h"
#include "engine/assets/Model.h"
#include "engine/camera/VirtualCamera.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/DebuggerOpen.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/events/daily/DailyTaskCanvas.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/player_level/PlayerLevelManger.h"
#include "game/progression/unlocks/ChoseUpgradeCanvas.h"
#include "game/progression/unlocks/CustomUnlockEvent.h"
#include "game/progression/unlocks/StoreUpgradeCanvas.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/shop/ClaimPurchaseResultPanel.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/CounterAnimPlayer.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffMember.h"

namespace Tolvane {
namespace {

class UnlocksTest : public PlayTest {
 protected:
  static UnlockManager& Manager() { return *Store().unlockManager; }

  // Answers every window until the camera has finished its tour.
  void WatchTheShow() {
    // The windows have to be answered first, since some of them make the camera wait. A camera
    // that stays away is reported without ending the test, so the remaining rows are still played.
    AnswerTheWindows();
    EXPECT_FALSE(Manager().GetObject().Find("FocusCamera")->IsActive()) << "the camera never came back";
  }

  // These parts are left out of the snapshots because guests change them between one moment and
  // the next. Two signs are known by name, the rest by having a pickable or a counter animation on
  // themselves or above them.
  static bool ComesAndGoesWithGuests(const engine::Object& part) {
    const bool isSeatSign = part.Name() == "Tidy" || part.Name() == "Tea";
    return isSeatSign || part.GetInParents<Pickable>() || part.GetInParents<CounterAnimPlayer>();
  }

  // All that shows of the store's facilities and of what rows switch, and how many staff are at work.
  static std::multiset<std::string> WhatIsBuilt() {
    // A multiset, so that equal names count separately: if three staff share a name and one is
    // lost in the crash, the snapshots differ, where a set would hold one entry both times.
    std::multiset<std::string> built;
    for (const engine::Object* root : engine::World::Instance().Roots()) {
      if (root->Get<Brimwork::Workers::StaffMember>()) built.insert(root->Name());
      if (!root->IsActive() || !(root->Get<Unlockable>() || root->Get<CustomUnlockSwitch>())) continue;
      for (const engine::Model* model : root->GetAllInChildren<engine::Model>()) {
        // The full path tells apart models that share a name under different parents.
        if (!ComesAndGoesWithGuests(model->GetObject())) built.insert(model->GetObject().Path());
      }
    }
    return built;
  }
};

TEST_F(UnlocksTest, EveryKindOfRowPlaysOutInTheFirstStoreAndSurvivesARestart) {
  DebuggerOpen::Switches().IsDisableBannerAndInterAD = true;
  // The tutorial's masks would rightly hold the camera until the player pressed what they point at.
  Data().GlobalData.IsDisableTutorial = true;
  std::set<UnlockConfig::UnlockBehaviour> seen;
  // The show is watched before each look at the list, the last one included, so the list is read
  // with the windows already answered. The loop ends only when no unlocker is left on show.
  for (WatchTheShow(); !Manager().ShowingUnlockers().empty(); WatchTheShow()) {
    Unlocker& pad = *Manager().ShowingUnlockers().front();
    // Noted before the unlock, which may change what the pad holds.
    seen.insert(pad.unlockConfig->behaviour);
    pad.PerformUnlock();
    rig.Wait(1);
  }
  // Counts different behaviours, not rows: two rows of one kind add 1. A first store that uses a
  // further kind needs a higher number here.
  EXPECT_EQ(seen.size(), 15);
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
  // Has to be taken before the crash, as it is the measure for the store that comes up afterwards.
  const auto built = WhatIsBuilt();

  Run("crash\nwait 1");
  EXPECT_THAT(WhatIsBuilt(), testing::ContainerEq(built));
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
  EXPECT_FALSE(Data().IsSceneLocked(1));
  EXPECT_EQ(Reading("errors"), 0);
}

// The camera's tour of what a row opened waits while one of these windows covers the store.
TEST_F(UnlocksTest, TheCameraTourWaitsForTheNineWindowsThatCoverTheStore) {
  const PopPanelManager& popups = *PopPanelManager::Instance();
  const std::vector<std::pair<const char*, IPopPanel*>> holding = {
      {"pack popup", popups.FindPopPanel<PackPanelCanvas>()},
      {"daily login", popups.FindPopPanel<Daily::DailyLoginCanvas>()},
      {"daily tasks", popups.FindPopPanel<Daily::DailyTaskCanvas>()},
      {"purchase result", popups.FindPopPanel<ClaimPurchaseResultPanel>()},
      {"shop", popups.FindPopPanel<ShopPanel>()},
      {"shelf choice", popups.FindPopPanel<ChoseUpgradeCanvas>()},
      {"store level-up", popups.FindPopPanel<StoreUpgradeCanvas>()},
      {"store pass", popups.FindPopPanel<Pass::HotelPassCanvas>()},
      {"player level", popups.FindPopPanel<PlayerLevelManger>()},
  };
  for (const auto& [name, panel] : holding) {
    // Ends the test at a window that was not found, before the pointer is used in the next check.
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_TRUE(panel->PausesCameraFocus()) << name;
  }
  ShopPanel& shop = popups.GetPopPanel<ShopPanel>();
  // The windows above all say that they pause the tour, yet nothing is paused here: what counts
  // for the manager is which of them is open. This check also shows that the later pause comes
  // from opening the shop.
  EXPECT_FALSE(popups.IsCameraFocusPaused());
  shop.Open();
  rig.Wait(0.5);
  EXPECT_TRUE(popups.IsCameraFocusPaused());
  shop.Close();
  rig.Wait(0.5);
  EXPECT_FALSE(popups.IsCameraFocusPaused());
}

}  // namespace
}  // namespace Tolvane
