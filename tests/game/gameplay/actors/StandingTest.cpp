#include <deque>
#include <functional>

#include "engine/core/Input.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/zones/FootprintsGuide.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

using engine::Vec2;
using engine::Vec3;

// Where the player stops, with a pad under him, a bin and a rack's back before him.
constexpr Vec3 kStop{0, 0, 0};
constexpr Vec2 kThumb{200, 300};

constexpr char kRack[] = R"({"name": "Rack", "at": [0, 0, 1],
  "FootprintsGuide": {"zone": "Served", "footprints": "Prints", "arrow": "Arrow", "patience": 0.8},
  "children": [{"name": "Served", "at": [0, 0, 20], "Collider": {"size": 1, "isTrigger": true}},
               {"name": "Prints", "at": [3, 0, 1]}, {"name": "Arrow", "active": false}]})";

// Everything that waits for the player to stop asks one measure of his standing still, each for its own time: the pad
// before it takes his cash, the bin before it takes his goods, a window before it comes by itself and a rack before it
// shows him its footprints.
class StandingTest : public GameplayTest {
 protected:
  struct Waiter {
    const char* name;
    // How long it waits once he stands, how long its own work then takes to show, and whether it has acted.
    float seconds;
    float then;
    std::function<bool()> acted;
  };

  void SetUp() override { EnterFloor(); }

  void Arrange() {
    for (const char* old : {"Pad", "TrashBin", "Rack"}) {
      if (engine::Object* left = engine::World::Instance().Find(old)) left->Destroy();
    }
    Step();
    InstanceManager::Instance()->currentStoreAllPickableDefinitions = {Flowers()};
    UnlockConfig& row = rows.emplace_back();
    row.order = static_cast<int>(rows.size());
    row.Price = 100;
    pad = &Spawn(R"({"template": "gameplay/pad", "name": "Pad"})").Require<Unlocker>();
    pad->unlockManager = At<UnlockManager>("Registry");
    pad->_neededResource = Kind("cash");
    pad->SetUnlockConfig(row);
    pad->ShowWhenCameraFocus(false);
    Spawn(R"({"template": "gameplay/trash_bin", "at": [0, 0, 1.05]})");
    Spawn(kRack);
    Data().SetMoney(100);
    Player().ReleaseAll();
    Give(Player(), Seeds());
    Put(Player(), kStop - Vec3(0, 0, 1.5));
  }

  // Walks him up the screen onto the spot and lets go of the stick there.
  void WalkOntoTheSpot() {
    engine::Input& input = engine::Input::Instance();
    input.Press(kThumb);
    Step();
    input.Move(kThumb + Vec2(0, 50));
    ASSERT_TRUE(PlayUntil([] { return Player().GetObject().Position().z >= kStop.z; }, 2));
    input.Release(kThumb + Vec2(0, 50));
  }

  // How long after now each waiter acts, or -1 for one that does not within 4 s.
  std::vector<float> SecondsUntilEachActs(const std::vector<Waiter>& waiters) {
    std::vector<float> when(waiters.size(), -1);
    const float from = engine::Time::Now();
    for (int frame = 0; frame < 240; ++frame) {
      Step();
      for (std::size_t i = 0; i < waiters.size(); ++i) {
        if (when[i] < 0 && waiters[i].acted()) when[i] = engine::Time::Now() - from;
      }
    }
    return when;
  }

  std::vector<Waiter> Waiters() {
    return {
        {"pad", 0.4f, 0.05f, [this] { return pad->CollectedResource() > 0; }},
        // It throws one thing each 0.3 s.
        {"bin", 1, 0.3f, [] { return Player().IsEmpty(); }},
        {"window", WindowTurns::kStandSeconds, 0, [] { return WindowTurns::PlayerStands(); }},
        {"rack", 0.8f, 0, [] { return At<Brimwork::FootprintsGuide>("Rack").IsGuiding(); }},
    };
  }

  std::deque<UnlockConfig> rows;
  Unlocker* pad = nullptr;
};

// Each waits its own time from the moment he stands still, whatever kept him from standing before: the stick held
// towards the spot, or a finger resting on it for a while or a moment.
TEST_F(StandingTest, EachWaiterWaitsItsOwnTimeFromWhenHeStandsStill) {
  const struct {
    const char* before;
    std::function<void()> keepFromStanding;
  } ways[] = {
      {"he lets go of the stick", [] {}},
      {"he rests a finger on the stick",
       [this] {
         engine::Input::Instance().Press(kThumb);
         Play(2);
         engine::Input::Instance().Release(kThumb);
       }},
      {"he taps the screen a moment after he stops",
       [this] {
         Play(0.3);
         engine::Input::Instance().Press(kThumb);
         Step(3);
         engine::Input::Instance().Release(kThumb);
       }},
  };
  std::vector<float> firstWay;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.before);
    Arrange();
    const std::vector<Waiter> waiters = Waiters();
    WalkOntoTheSpot();
    way.keepFromStanding();
    // Nothing acted while he was kept from standing.
    for (const Waiter& waiter : waiters) EXPECT_FALSE(waiter.acted()) << waiter.name;
    const std::vector<float> when = SecondsUntilEachActs(waiters);
    for (std::size_t i = 0; i < waiters.size(); ++i) {
      SCOPED_TRACE(waiters[i].name);
      // A few frames pass between the stick's letting go and his standing still.
      EXPECT_GE(when[i], waiters[i].seconds);
      EXPECT_LE(when[i], waiters[i].seconds + waiters[i].then + 0.1);
      if (!firstWay.empty()) EXPECT_NEAR(when[i], firstWay[i], 2.5 * kFrame);
    }
    if (firstWay.empty()) firstWay = when;
  }
}

// Held by the game, by a window or the camera away on a tour, he does not walk, so what waits for him to stand goes on
// waiting its time; only a window that comes by itself waits, besides, until he has been free for a moment.
TEST_F(StandingTest, HeldByTheGameHeStandsButAWindowWaitsUntilHeHasBeenFreeAMoment) {
  Arrange();
  const std::vector<Waiter> waiters = Waiters();
  WalkOntoTheSpot();
  Brimwork::UIJoystick::Flags().EnableForSetting = false;
  Play(2);
  for (const Waiter& waiter : waiters) EXPECT_EQ(waiter.acted(), std::string(waiter.name) != "window") << waiter.name;
  Brimwork::UIJoystick::Flags().EnableForSetting = true;
  Play(WindowTurns::kStandSeconds - 0.1);
  EXPECT_FALSE(WindowTurns::PlayerStands());
  Play(0.2);
  EXPECT_TRUE(WindowTurns::PlayerStands());
}

}  // namespace
}  // namespace Tolvane
