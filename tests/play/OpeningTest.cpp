/*
 * Checks that the opening holds the joystick and the interface only while it runs, and that
 * progress made without closing its window survives a restart.
 */
#include "PlayTest.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"

namespace Tolvane {
namespace {

using OpeningTest = PlayTest;

TEST_F(OpeningTest, HoldsThePlayerOnlyWhileThePadsAreShown) {
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  EXPECT_FALSE(UIManager::Instance()->TotalEnable());
  Run("wait 6");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
  EXPECT_TRUE(UIManager::Instance()->TotalEnable());
}

// Loads the scene again at once; 0.3 seconds is far less than the 6 allowed above, so a repeated
// opening would still hold the joystick.
TEST_F(OpeningTest, LeavingInTheMiddleOfItFreesThePlayerAndItIsNotRepeated) {
  engine::World::Instance().LoadScene(engine::World::Instance().SceneName());
  Run("wait 0.3");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

TEST_F(OpeningTest, AFirstLevelUpThatWasNeverClosedStillCounts) {
  PersistenceData& save = PersistenceData::Instance();
  while (save.CurrentStoreLevel() < 2) save.AddStar(1, false);
  Run("restart");
  EXPECT_FALSE(Data().GlobalData.isFirstUpgradeStore);
  EXPECT_TRUE(Data().GlobalData.isStorePassButtonActive);
}

}  // namespace
}  // namespace Tolvane
