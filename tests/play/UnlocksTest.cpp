#include <set>

#include <gmock/gmock.h>

#include "PlayTest.h"
#include "engine/assets/Model.h"
#include "engine/camera/VirtualCamera.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/DebuggerOpen.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/unlocks/CustomUnlockEvent.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/store/facilities/CounterAnimPlayer.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffMember.h"

namespace Tolvane {
namespace {

class UnlocksTest : public PlayTest {
 protected:
  static UnlockManager& Manager() { return *Store().unlockManager; }

  // Backs out of every popup until the camera has finished its tour.
  void WatchTheShow() {
    const engine::Object& focusCamera = *Manager().GetObject().Find("FocusCamera");
    for (int seconds = 0; seconds < 30; ++seconds) {
      rig.Wait(1);
      if (!CloseTopPopup() && !focusCamera.IsActive()) return;
    }
    FAIL() << "the camera never came back";
  }

  static bool ComesAndGoesWithGuests(const engine::Object& part) {
    const bool isSeatSign = part.Name() == "Tidy" || part.Name() == "Tea";
    return isSeatSign || part.GetInParents<Pickable>() || part.GetInParents<CounterAnimPlayer>();
  }

  // All that shows of the store's facilities and of what rows switch, and how many staff are at work.
  static std::multiset<std::string> WhatIsBuilt() {
    std::multiset<std::string> built;
    for (const engine::Object* root : engine::World::Instance().Roots()) {
      if (root->Get<Brimwork::Workers::StaffMember>()) built.insert(root->Name());
      if (!root->IsActive() || !(root->Get<Unlockable>() || root->Get<CustomUnlockSwitch>())) continue;
      for (const engine::Model* model : root->GetAllInChildren<engine::Model>()) {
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
  for (WatchTheShow(); !Manager().ShowingUnlockers().empty(); WatchTheShow()) {
    Unlocker& pad = *Manager().ShowingUnlockers().front();
    seen.insert(pad.unlockConfig->behaviour);
    pad.PerformUnlock();
    rig.Wait(1);
  }
  EXPECT_EQ(seen.size(), 15);
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
  const auto built = WhatIsBuilt();

  Run("crash\nwait 1");
  EXPECT_THAT(WhatIsBuilt(), testing::ContainerEq(built));
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
  EXPECT_FALSE(Data().IsSceneLocked(1));
  EXPECT_EQ(Reading("errors"), 0);
}

}  // namespace
}  // namespace Tolvane
