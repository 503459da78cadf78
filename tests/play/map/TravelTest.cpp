/*
 * Moves the player between stores by the exit, the map button and the map's panels, and checks
 * that he arrives in the right one with the HUD and joystick back. A newly unlocked store is first
 * unveiled in a scene that takes him there by itself; after that the exit and the button just open
 * the map. The later tests cover the map's camera, its ways out and whether objects pile up over
 * many journeys.
 */
#include "MapTest.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {
namespace {

class TravelTest : public MapTest {
 protected:
  void StandAtExit(double seconds) { StandAt(Named("WayOut").Position(), seconds); }
  void StepAside() { StandAt(Named("ExitSpot").Position(), 0.1); }
  void StandAt(engine::Vec3 spot, double seconds) {
    // Puts the player there without a walk; the exit notices him, or that he has left, in the
    // frames that follow.
    Store().Player->SetPosition(spot);
    rig.Wait(seconds);
  }
  static engine::Vec3 CameraPlace() { return Named("MapCamera").LocalPosition(); }
};

TEST_F(TravelTest, TheExitUnveilsTheNextStoreOnceAndOpensTheMapEverAfter) {
  StandAtExit(1);
  EXPECT_FALSE(Map().IsOpen()) << "the next store is locked";
  StepAside();
  Run("console UnlockNextStore");
  // Two stays of 0.4 seconds make 0.8, more than the 0.7 that is enough further down, so the count
  // must start afresh when he steps off.
  StandAtExit(0.4);
  StepAside();
  StandAtExit(0.4);
  EXPECT_FALSE(Map().IsOpen()) << "short stays do not add up";

  Run("wait 2.4");
  EXPECT_FALSE(Shows("Sweet Bakery"));
  Run("wait 0.5\nexpect-text Sweet Bakery\nwait 2.6\nexpect store == 0\nwait 2");
  ExpectBackAtWorkIn(1);

  Run("tap MapButton\nwait 0.2\ntap GardenShop\nwait 0.6\ntap Go\nwait 2\nrestart\nwait 4");
  // The unveiling must not come again after a restart, so eight seconds here leave him in store 0
  // with the map open. Once it is closed he still stands on the exit, and it stays closed until he
  // steps aside and returns.
  StandAtExit(8);
  Run("expect store == 0\ntap CloseAll\nwait 2");
  ExpectBackAtWorkIn(0);
  StepAside();
  StandAtExit(0.7);
  EXPECT_TRUE(Map().IsOpen());
}

TEST_F(TravelTest, AnotherVisitorLeavingDoesNotRearmTheExit) {
  OpenBakery();
  StandAtExit(0.7);
  engine::Object& passerBy = engine::Object::Create("PasserBy");
  // A trigger exit from a collider that is not the player's; taken for his, it would open the map
  // again while he stands there.
  Named("WayOut").NotifyTrigger(engine::TriggerPhase::Exit, passerBy.Add<engine::Collider>());
  Run("tap CloseAll\nwait 2");
  ExpectBackAtWorkIn(0);
}

TEST_F(TravelTest, OnlyTheLiveExitHearsOfANewStoreAfterAReload) {
  // Going to the store he is in loads it anew, and the exit of the load before must not answer the
  // unlock as well.
  Run("console GoToShop 0\nwait 1\nconsole UnlockNextStore\nwait 1");
  EXPECT_TRUE(Named("Bay").Find("Car")->IsActive());
  ExpectBackAtWorkIn(0);
}

TEST_F(TravelTest, ALevelUpOverTheMapLeavesTheHudHiddenAndHoldsUpAReveal) {
  Map().Show();
  Run("console AddStar 10\nwait 0.5\ntap Collect\nwait 0.5");
  EXPECT_FALSE(CanTap("SettingsButton"));
  Run("tap CloseAll\nwait 0.6");
  ExpectBackAtWorkIn(0);

  Map().ShowWayOnward();
  // Nine seconds are longer than an undisturbed unveiling takes, so it is the open level-up window
  // that keeps him in store 0 until Collect.
  Run("console AddStar 20\nwait 9\nexpect store == 0\ntap Collect\nwait 2");
  ExpectBackAtWorkIn(1);
}

TEST_F(TravelTest, AnExitInTheLastStoreOpensTheMap) {
  Run("console UnlockAllStore\nconsole GoToShop 2\nwait 2");
  AnswerTheWindows();
  engine::Template::Load("unlocks/exit").Instantiate();
  StandAtExit(0.8);
  Run("tap CloseAll\nwait 1");
  ExpectBackAtWorkIn(2);
}

TEST_F(TravelTest, TheMapButtonUnveilsAStoreThatOpenedMeanwhile) {
  Run("console GoToShop 1\nwait 2");
  AnswerTheWindows();
  UIManager::Instance()->MapBtn->GetObject().SetActive(true);
  Run("tap MapButton\nwait 0.2\ntap CloseAll\nwait 0.6\nconsole UnlockNextStore\ntap MapButton\nwait 8");
  AnswerTheWindows();
  ExpectBackAtWorkIn(2);
}

TEST_F(TravelTest, ALockedStoreTakesNoTapAndGoingToTheCurrentOneOnlyClosesTheMap) {
  // Taken before the trip; if it still holds at the end, the store was not loaded again.
  const engine::Ref<InstanceManager> scene = InstanceManager::Instance();
  OpenPanelOf("Bakery");
  Run("expect popups == 1\ntap GardenShop\nwait 0.6\ntap Go\nwait 1");
  ExpectBackAtWorkIn(0);
  EXPECT_TRUE(scene);
}

TEST_F(TravelTest, ClosingThePanelUnderTheOverlayCallsTheJourneyOff) {
  OpenBakery();
  OpenPanelOf("Bakery");
  Run("tap Go");
  Map().choseSceneCanvas->Close();
  Run("wait 2\ntap CloseAll\nwait 0.6");
  ExpectBackAtWorkIn(0);
}

TEST_F(TravelTest, TheGroundFollowsTheFingerSlidesOnAndStopsAtTheEdge) {
  Map().Show();
  const float start = CameraPlace().z;
  Run("wait 0.1\ndrag 200 600 200 480 0.4");
  const float released = CameraPlace().z;
  EXPECT_NEAR(released - start, 3.9, 0.4);
  Run("wait 2\nexpect popups == 1");
  EXPECT_GT(CameraPlace().z, released + 0.5f);

  Run("drag 20 900 520 20 0.3\ndrag 20 900 520 20 0.3\nwait 2");
  // An exact match, as both long drags push past the edge and the camera must rest right on its
  // limit.
  EXPECT_EQ(CameraPlace(), engine::Vec3(-3, 0, 11));
}

TEST_F(TravelTest, ATouchThatBeganInTheStoreOrAFrameWithoutTimeLeavesTheCameraAlone) {
  engine::Input& input = engine::Input::Instance();
  input.Press({230, 400});
  Run("wait 0.1");
  Map().Show();
  const engine::Vec3 start = CameraPlace();
  input.Release({230, 400});
  Run("wait 0.5\nexpect popups == 1");

  // With no time passing, a speed taken as distance over time would divide by zero. Half a second
  // at normal scale then shows that no slide was left over.
  engine::Time::SetScale(0);
  Run("drag 500 100 500 300 0.3");
  engine::Time::SetScale(1);
  Run("wait 0.5");
  EXPECT_EQ(CameraPlace(), start);
}

TEST_F(TravelTest, EveryScreenIsLeftByItsButtonAndByTheBackKey) {
  EarnRebirthOfFirstStore();
  const std::vector<std::string> waysOut[] = {{"tap Later", "tap StoreWindow/Close", "tap CloseAll"},
                                              {"tap RebirthWindow/Close", "tap StoreWindow/Close", "tap CloseAll"},
                                              {"key escape", "key escape", "key escape"}};
  for (const auto& steps : waysOut) {
    OpenPanelOf("GardenShop");
    Run("tap Rebirth");
    // The map, the store's panel and the rebirth window are open, so the steps must find 3, 2 and
    // 1.
    int screens = 3;
    for (const std::string& step : steps) {
      EXPECT_EQ(Reading("popups"), screens--) << step;
      Run(step + "\nwait 0.6");
    }
    ExpectBackAtWorkIn(0);
    EXPECT_EQ(Reading("rebirths"), 0);
  }
}

TEST_F(TravelTest, TwentyRoundsOfTravelAndRebirthLeaveNothingBehind) {
  OpenBakery();
  EarnRebirthOfFirstStore();
  std::optional<double> objects;
  for (int round = 0; round < 20 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    OpenPanelOf("Bakery");
    Run("tap Go\nwait 1.5");
    ExpectBackAtWorkIn(1);
    Run("tap MapButton\nwait 0.1\ntap GardenShop\nwait 0.4\ntap Go\nwait 1.5");
    ExpectBackAtWorkIn(0);
    Run("console UnlockNext\nwait 0.2\nexpect rows_done == 1");
    OpenPanelOf("GardenShop");
    Run("tap Rebirth\ntap GoRebirth\nwait 4\nexpect rebirths == 1\nexpect rows_done == 0");
    ExpectBackAtWorkIn(0);
    // The first round compares the count with itself and then keeps it as the mark, so what is
    // built once on a first visit does not count. The mark stays put, so even one object more per
    // round fails in the second.
    EXPECT_LE(Reading("objects"), objects.value_or(Reading("objects")));
    if (!objects) objects = Reading("objects");
    // Back to 0 so that thresholds[0] is enough again and the next round also reads one rebirth.
    RecordOf(0).RebirthLevel = 0;
    EarnRebirthOfFirstStore();
  }
}

}  // namespace
}  // namespace Tolvane
