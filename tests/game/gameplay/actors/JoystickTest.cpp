/*
 * Drives the on-screen stick with simulated touches and reads the result from how far the player
 * moves. Hold presses at a fixed point and drags from there, LetGo lifts the finger, and Velocity
 * measures over a few frames. The gate flags can switch the stick off while a finger is still
 * down.
 */
#include "engine/core/Input.h"
#include "engine/ui/Rect.h"
#include "game/gameplay/actors/InputChannel.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

class JoystickTest : public GameplayTest {
 protected:
  static constexpr engine::Vec2 kThumb{200, 300};

  void SetUp() override { EnterFloor(); }

  void Hold(engine::Vec2 drag) {
    engine::Input::Instance().Press(kThumb);
    // The press gets a frame of its own, so that the stick takes its centre there before the drag
    // moves away from it.
    Step();
    engine::Input::Instance().Move(kThumb + drag);
    Step(4);
  }
  void LetGo() {
    engine::Input::Instance().Release(kThumb);
    Step(4);
  }
  engine::Vec3 Velocity() {
    const engine::Vec3 from = At("Player").Position();
    Step(6);
    // Six frames are a tenth of a second, so the distance times ten is the speed per second.
    return (At("Player").Position() - from) * 10.0f;
  }
};

TEST_F(JoystickTest, AnyDeflectionIsFullSpeedAndReleaseKeepsTheFacing) {
  for (const float pixels : {10.0f, 100.0f}) {
    Hold({pixels, 0});
    EXPECT_NEAR(Velocity().x, 4, 0.01);
    // The knob follows the finger for at most 50 pixels, so a drag of 100 moves it by 50, while
    // the speed is the same for both drags.
    EXPECT_NEAR(ui::ScreenPoint(At("Joystick/Base/Knob")).x, kThumb.x + std::min(pixels, 50.0f), 0.01);
    LetGo();
    EXPECT_NEAR(Velocity().x, 0, 0.01);
    EXPECT_NEAR(At("Player").Euler().y, 90, 0.01);
  }
}

TEST_F(JoystickTest, ThePurchaseReplacesTheSpeedBoost) {
  Data().AddMovementBufferSeconds(60);
  Hold({0, 50});
  EXPECT_NEAR(Velocity().z, 6, 0.01);
  Data().GlobalData.SetHasPurchasePermanentIncreaseSpeed(true);
  Step(3);
  // The normal speed is 4 and the boost makes it 6. The purchase gives 4.8 even while the boost
  // still runs, and the two don't multiply.
  EXPECT_NEAR(Velocity().z, 4.8, 0.01);
}

TEST_F(JoystickTest, AClosedGateStopsThePlayerAndTheIdleClock) {
  Hold({0, 50});
  UIJoystick::Flags().EnableForSetting = false;
  Step(3);
  EXPECT_NEAR(Velocity().z, 0, 0.01);
  EXPECT_EQ(At<UIJoystick>("Joystick").LastTouchTime(), UIJoystick::kNoTouch);
  UIJoystick::Flags().EnableForSetting = true;
  Step(3);
  // The finger was never lifted, so the old drag steers again as soon as the gate opens.
  EXPECT_NEAR(Velocity().z, 4, 0.01);
}

TEST_F(JoystickTest, AFingerPutDownWhileTheStickWasOffDoesNotSteerFromTheOldCentre) {
  UIJoystick::Flags().EnableForAlert = false;
  Hold({0, 0});
  UIJoystick::Flags().EnableForAlert = true;
  Step(3);
  EXPECT_NEAR(glm::length(Velocity()), 0, 0.01);
}

TEST_F(JoystickTest, OnlyAShortPressIsATapAndTheBiasTurnsClockwise) {
  // The scene's own stick would steer the same player, so only the turned one is left on.
  At("Joystick").SetActive(false);
  engine::Object& turned = Spawn(R"({"template": "gameplay/joystick", "UIJoystick": {"biasDegree": 90}})");
  int taps = 0;
  engine::Content::Load<Brimwork::InputChannel>("gameplay/input").Tap.Add(turned, [&] { ++taps; });
  Hold({0, 0});
  LetGo();
  Hold({0, 50});
  EXPECT_NEAR(Velocity().x, 4, 0.01);
  // The first press lasted about 0.08 s and counts as a tap. This one comes to nearly 0.4 s and
  // does not.
  Play(0.2);
  LetGo();
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Tolvane
