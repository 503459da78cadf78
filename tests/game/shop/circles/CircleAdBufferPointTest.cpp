#include <functional>

#include "engine/core/EventBus.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/shop/circles/AdBufferPayload.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

using engine::Vec2;
using engine::Vec3;
using Circle = Brimwork::Interactables::CircleAdBufferPoint;
using Kind = CircleAdReward::CircleAdRewardManager::RewardType;

constexpr Vec2 kThumb{200, 300};
// He walks up the screen from below the circle into its middle. A hedge stands just beyond, inside its ring.
constexpr Vec3 kBelow{0, 0, -1.8f};

// A circle makes its offer to a player who has stopped in it. A finger on the stick is no stop, whether it rests there
// or pushes him against something: his window comes once he lets go, never under the finger.
class CircleAdBufferPointTest : public GameplayTest {
 protected:
  void SetUp() override {
    EnterFloor(R"({"template": "gameplay/boost_spot", "name": "Spot"}, {"name": "Ring"},
                  {"name": "Hedge", "at": [0, 0.5, 1], "Collider": {"size": [4, 1, 0.4]}})");
    engine::EventBus::Subscribe<AdBufferPayload>(At("Spot"), [this] { ++offers; });
    ring = &At("Ring");
  }

  // A fresh circle, and the player below it with the stick free.
  void Arrange() {
    Put(Player(), kBelow);
    At<Circle>("Spot").Show(Kind::Money, *ring, 600);
    Step();
    offers = 0;
  }

  // Walks him up into the circle's middle, with the finger still down.
  void WalkIn() {
    engine::Input& input = engine::Input::Instance();
    input.Press(kThumb);
    Step();
    input.Move(finger = kThumb + Vec2(0, 50));
    ASSERT_TRUE(PlayUntil([] { return Player().GetObject().Position().z >= 0; }, 2));
  }

  engine::Object* ring = nullptr;
  int offers = 0;
  Vec2 finger = kThumb;
};

TEST_F(CircleAdBufferPointTest, AFingerOnTheStickIsNoStopAndTheOfferComesOnceItLifts) {
  const struct {
    const char* how;
    std::function<void()> keepTheFingerDown;
  } ways[] = {
      {"he lets go at once", [] {}},
      {"he rests a finger on the stick where he stands",
       [this] {
         engine::Input::Instance().Release(finger);
         engine::Input::Instance().Press(finger = kThumb);
         Play(2);
       }},
      {"he pushes against the hedge", [this] { Play(2); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Arrange();
    WalkIn();
    way.keepTheFingerDown();
    EXPECT_EQ(offers, 0);
    const double lifted = engine::Time::Now();
    engine::Input::Instance().Release(finger);
    ASSERT_TRUE(PlayUntil([this] { return offers > 0; }, 1));
    EXPECT_EQ(offers, 1);
    // He has stood still for one of the circle's looks by the next.
    EXPECT_LE(engine::Time::Now() - lifted, 0.25);
    EXPECT_GE(Player().GetObject().Position().z, 0);
  }
}

}  // namespace
}  // namespace Tolvane
