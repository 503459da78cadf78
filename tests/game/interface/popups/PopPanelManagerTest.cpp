/*
 * Opens and closes three popups with different settings and checks their stacking order, the back
 * key, the joystick, the fading and the saving. The manager finds a popup by its C++ type, so each
 * one here has a type of its own. Closing may take some frames to fade, which is why the tests let
 * time pass before they look at the result.
 */
#include "engine/core/Errors.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/interface/popups/PopPanelManager.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

struct PlainPopup : PopCanvasPanelBase {};
ENGINE_REGISTER(PlainPopup);

struct SidePopup : PopCanvasPanelBase {};
ENGINE_REGISTER(SidePopup);

// Refuses the back key, but CloseAll still closes it.
struct StubbornPopup : PopCanvasPanelBase {
  bool ClosesOnBackKey() const override { return false; }
};
ENGINE_REGISTER(StubbornPopup);

class PopPanelManagerTest : public SaveTest {
 protected:
  // Side differs from the others in three ways: it keeps its own sort order, does not fade and
  // leaves the player free to move.
  PopPanelManagerTest() {
    EnterStore(0, R"(
      {"name": "Plain", "Canvas": {}, "Group": {}, "PlainPopup": {"_moveRect": "Window"},
       "children": [{"name": "Window", "Rect": {"at": [5, 10]}}]},
      {"name": "Side", "Canvas": {"sortOrder": 5000}, "Group": {}, "CanvasPanel": {},
       "SidePopup": {"IsFixSortLayer": true, "_isFadeEnable": false, "_disablePlayerMovementWhenOpen": false}},
      {"name": "Stubborn", "Canvas": {}, "Group": {}, "StubbornPopup": {}},
      {"PopPanelManager": {}})");
  }

  static PopPanelManager& Manager() { return *PopPanelManager::Instance(); }
  static PlainPopup& Plain() { return Manager().GetPopPanel<PlainPopup>(); }
  static SidePopup& Side() { return Manager().GetPopPanel<SidePopup>(); }
  static StubbornPopup& Stubborn() { return Manager().GetPopPanel<StubbornPopup>(); }
};

TEST_F(PopPanelManagerTest, StacksPopupsAndRenumbersAtTheCeiling) {
  Plain().Open();
  Stubborn().Open();
  Play(0.2);
  // Opening a popup that is already open lifts it to the top: Plain moves from 1000 to 1002, above
  // Stubborn at 1001.
  Plain().Open();
  EXPECT_EQ(Stubborn().GetSortLayer(), 1001);
  EXPECT_EQ(Plain().GetSortLayer(), 1002);

  Side().Open();
  // Now the numbers start again from 1000 in stacking order: Plain gets 1000 and Stubborn 1002,
  // with Side opened between them and still at its fixed 5000.
  Stubborn().Open();
  EXPECT_EQ(Plain().GetSortLayer(), 1000);
  EXPECT_EQ(Side().GetSortLayer(), 5000);
  EXPECT_EQ(Stubborn().GetSortLayer(), 1002);
}

TEST_F(PopPanelManagerTest, TheBackKeyClosesTheTopPopupUnlessThatRefuses) {
  EXPECT_FALSE(Manager().CloseTopPanel());
  Side().Open();
  EXPECT_TRUE(Manager().GetUIJoystickEnable());
  Stubborn().Open();
  // True although Stubborn stays open: the key counts as used. The joystick stays off because the
  // popup is still there.
  EXPECT_TRUE(Manager().CloseTopPanel());
  Play(0.2);
  EXPECT_FALSE(Manager().GetUIJoystickEnable());

  Side().Open();
  EXPECT_TRUE(Manager().CloseTopPanel());
  EXPECT_FALSE(Side().IsShowing());
  EXPECT_TRUE(At("Side").IsActive());
  Manager().CloseAll();
  Play(0.2);
  EXPECT_FALSE(Manager().AnyPopPanelOpen());
  EXPECT_TRUE(Manager().GetUIJoystickEnable());
}

TEST_F(PopPanelManagerTest, SlidesInAndSurvivesBeingReopenedWhileItFadesOut) {
  Plain().Open();
  // The window starts 80 below its resting place at y = 10.
  EXPECT_EQ(At<ui::Rect>("Plain/Window").at, engine::Vec2(5, -70));
  Step(2);
  Plain().Close();
  Step(2);
  // Reopened two frames into the fade. The old fade must not switch the popup off later, and the
  // window must return to its original place, not to one read halfway through the slide.
  Plain().Open();
  Play(0.3);
  EXPECT_TRUE(Plain().IsShowing());
  EXPECT_EQ(At<ui::Group>("Plain").alpha, 1);
  EXPECT_EQ(At<ui::Rect>("Plain/Window").at, engine::Vec2(5, 10));
}

TEST_F(PopPanelManagerTest, ClosingSavesTheGame) {
  Play(1);
  Data().SetMoney(77);
  // Nothing else saves between the change and the crash, so the 77 must have been written here,
  // even though the popup was never opened.
  Plain().Close();
  Crash();
  EnterStore(0);
  EXPECT_EQ(Data().GetMoney(), 77);
}

TEST_F(PopPanelManagerTest, ADuplicateLeavesTheFirstPopupRegistered) {
  // Destruction of the second popup must not remove the entry of the first, which has the same
  // type.
  Spawn(R"({"Canvas": {}, "Group": {}, "PlainPopup": {}})").Destroy();
  Step();
  EXPECT_EQ(&Plain().GetObject(), &At("Plain"));

  At("Plain").Destroy();
  Step();
  // Once the registered popup itself is gone, the lookup throws instead of returning a dead
  // object.
  EXPECT_THROW(Plain(), engine::KeyNotFound);
}

}  // namespace
}  // namespace Tolvane
