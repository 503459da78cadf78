#include "engine/core/EventBus.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/adverts/DebugController.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "play/PlayTest.h"
#include "play/services/BootTest.h"

namespace Tolvane {
namespace {

class AdvertsTest : public BootTest {
 protected:
  static AdManager& Ads() { return *AdManager::Instance(); }

  void AskForReward() {
    Ads().ShowReward("Test", [this](float) { outcomes += "granted "; }, [this] { outcomes += "refused "; });
    Step(30);
  }
  void PayProtectPad() {
    Data().SetUnlocked(1, 110, "Shelf_Plant_2", true);
    engine::EventBus::Publish(TutorialUnlockerPayload{.branch = 1, .order = 110, .ID = "Shelf_Plant_2"});
  }
  void Touch() {
    engine::Input::Instance().Press({200, 400});
    engine::Input::Instance().Release({200, 400});
    Step(2);
  }
  // Gives up after two minutes.
  double SecondsToInterstitial() {
    int frames = 0;
    for (; frames < 120 * 60 && !Ads().isPlayingInterstitial; ++frames) Step();
    return frames / 60.0;
  }

  std::string outcomes;
};

TEST_F(AdvertsTest, ARewardIsGrantedOnceOnClosingAndOnlyIfEarned) {
  Boot();
  AskForReward();
  const float gameTime = engine::Time::Now();
  Play(1);
  EXPECT_EQ(engine::Time::Now(), gameTime);
  EXPECT_TRUE(Ads().IsPlaying());
  Tap("CloseAdvert");
  EXPECT_GT(engine::Time::Now(), gameTime);

  AskForReward();
  Tap("GainReward");
  EXPECT_EQ(outcomes, "refused ");
  Tap("CloseAdvert");

  AskForReward();
  Play(5);
  Tap("CloseAdvert");
  EXPECT_EQ(outcomes, "refused granted granted ");
  EXPECT_FALSE(Ads().IsPlaying());
  EXPECT_EQ(Events("tracking", "T_AdsA").size(), 1);
}

TEST_F(AdvertsTest, WithNoAdvertReadyThePlayerIsToldAndGetsNothing) {
  Boot({{"adverts", "fail"}});
  AskForReward();
  EXPECT_TRUE(Shows("No Video"));
  EXPECT_EQ(outcomes, "");
  Tap("OK");
  EXPECT_EQ(outcomes, "refused ");
}

TEST_F(AdvertsTest, DeveloperSwitchesPayAtOnce) {
  Boot();
  Command("DisableRewardAD");
  AskForReward();
  EXPECT_EQ(Events("tracking", "T0O").size(), 0);
  Command("EnableRewardAD");
  DebugController::SetSkipAd(true);
  AskForReward();
  EXPECT_EQ(Events("tracking", "T0O").size(), 1);
  EXPECT_EQ(outcomes, "granted granted ");
}

TEST_F(AdvertsTest, WeakDevicesWaitBetweenAdvertsOrGetNone) {
  for (const auto& [memory, everReady] : {std::pair{"2048", true}, {"1024", false}}) {
    settings = std::string(R"("device": {"systemMemoryMb": )") + memory + "},";
    Boot();
    clock.Advance(298);
    Step();
    EXPECT_FALSE(Ads().IsRewardAdReady());
    Play(2);
    EXPECT_EQ(Ads().IsRewardAdReady(), everReady);
  }
}

TEST_F(AdvertsTest, ANewPlayerIsSparedUntilTheProtectPadAndThenOnlyWhenIdle) {
  Boot();
  engine::Screen::Instance() = {.width = 480, .height = 960, .dpi = 160};
  Touch();
  EXPECT_EQ(SecondsToInterstitial(), 120);
  EXPECT_FALSE(Ads().IsBannerShowing);

  Touch();
  PayProtectPad();
  EXPECT_EQ(Ads().bannerOffsetY, 50);
  EXPECT_NEAR(SecondsToInterstitial(), 3, 0.1);
  Step(5);
  Tap("CloseAdvert");
  Touch();
  EXPECT_NEAR(SecondsToInterstitial(), 89.5, 0.2);
}

// Once a player has sat through three of them and five minutes have passed, the next one ends on the offer to remove
// them; three such offers at most.
TEST_F(AdvertsTest, EnoughInterstitialsEndOnTheOfferToRemoveThem) {
  Boot();
  Touch();
  PayProtectPad();
  std::vector<float> offeredAt;
  for (int shown = 0; shown < 9; ++shown) {
    SecondsToInterstitial();
    ASSERT_TRUE(Ads().isPlayingInterstitial);
    if (shown % 2 == 0) {
      Step(5);
      Tap("CloseAdvert");
    } else {
      // A finger that rests on the advert while it closes by itself: the offer comes by itself too, so not under it.
      engine::Input::Instance().Press({200, 400});
      for (int frames = 0; frames < 60 * 60 && Ads().isPlayingInterstitial; ++frames) Step();
      Step(60);
      EXPECT_FALSE(Shows("No adverts"));
      engine::Input::Instance().Release({200, 400});
    }
    Step(30);
    if (Shows("No adverts")) {
      offeredAt.push_back(engine::Time::Unscaled());
      // An offer that comes by itself takes no tap until it has settled.
      Step(40);
      Tap("NoAdsOffer/NotNow");
      Step(30);
      EXPECT_FALSE(Shows("No adverts"));
    }
    Touch();
  }
  ASSERT_EQ(offeredAt.size(), 3u);
  EXPECT_GT(offeredAt.front(), 300);
}

// A finger on the screen holds every interstitial off, and one lifted holds it off for three seconds more: whether it
// walks the player, was taken from him for a moment by a window while it stayed down, or came down on the banner.
TEST_F(AdvertsTest, NoInterstitialComesUnderAFingerNorSoonAfterItLifts) {
  struct Stroke {
    const char* name;
    bool onTheBanner;
    bool takenAWhile;
  };
  for (const Stroke& stroke : {Stroke{"a walk", false, false}, Stroke{"a walk that a window takes", false, true},
                               Stroke{"a press on the banner", true, false}}) {
    SCOPED_TRACE(stroke.name);
    Boot();
    Touch();
    PayProtectPad();
    const engine::Vec2 from(240, stroke.onTheBanner ? Ads().bannerOffsetY / 2 : 300);
    ASSERT_EQ(AdManager::BannerCovers(from), stroke.onTheBanner);
    engine::Input& input = engine::Input::Instance();
    input.Press(from);
    Step();
    input.Move(from + engine::Vec2(0, 90));
    for (int frame = 0; frame < 10 * 60 && !Ads().isPlayingInterstitial; ++frame) {
      if (stroke.takenAWhile && frame == 4 * 60) Brimwork::UIJoystick::Flags().EnableForSetting = false;
      if (stroke.takenAWhile && frame == 5 * 60) Brimwork::UIJoystick::Flags().EnableForSetting = true;
      Step();
    }
    EXPECT_FALSE(Ads().isPlayingInterstitial);
    input.Release(from + engine::Vec2(0, 90));
    EXPECT_NEAR(SecondsToInterstitial(), 3, 0.1);
  }
}

// The game stands still behind an advert, so the stick never sees a finger come down on one. Once the advert has gone
// it takes hold where that finger lies, as it does for a new press, and walks the player only as the finger moves on.
TEST_F(AdvertsTest, AFingerPutDownOnAnAdvertTakesHoldWhereItLiesOnceTheAdvertHasGone) {
  Boot();
  engine::Input& input = engine::Input::Instance();
  input.Press({100, 300});
  Step();
  input.Release({100, 300});
  Step(2);
  PayProtectPad();
  SecondsToInterstitial();
  ASSERT_TRUE(Ads().isPlayingInterstitial);
  input.Press({380, 500});
  for (int frames = 0; frames < 60 * 60 && Ads().isPlayingInterstitial; ++frames) Step();
  ASSERT_FALSE(Ads().isPlayingInterstitial);
  // How far the stick's knob stands from its base, in pixels.
  const auto knobOut = [] { return glm::length(ui::ScreenPoint(Named("Knob")) - ui::ScreenPoint(Named("Base"))); };
  Step(30);
  EXPECT_LT(knobOut(), 1) << "a finger that lies still steers nowhere";
  input.Move({380, 600});
  Step(30);
  EXPECT_GT(knobOut(), 20);
  input.Release({380, 600});
}

TEST_F(AdvertsTest, RemovingAdvertsLeavesOnlyTheRewardedOnes) {
  Boot();
  PayProtectPad();
  Boot();
  EXPECT_TRUE(Shows("Placeholder banner advert"));
  Data().GlobalData.SetHasPurchaseRemoveAD(true);
  Touch();
  EXPECT_FALSE(Shows("Placeholder banner advert"));
  EXPECT_EQ(SecondsToInterstitial(), 120);
  EXPECT_TRUE(Ads().IsRewardAdReady());
}

TEST_F(AdvertsTest, CanvasesEndAboveTheBannerAlsoWhenShownLateOrResized) {
  Boot();
  engine::Screen::Instance().Fit(540, 960);
  PayProtectPad();
  auto& canvas = Spawn(R"({"Canvas": {}, "ScalerForBanner": {}, "children": [{"name": "Dot", "Rect": {"size": 9}}]})")
                     .Require<ui::Canvas>();
  const auto pixelsRaised = [&] {
    Step(2);
    return ui::Rect::Of(*canvas.GetObject().Children().front()).margin.bottom * canvas.ScaleFactor();
  };
  canvas.SetEnabled(false);
  EXPECT_EQ(pixelsRaised(), 0);
  canvas.SetEnabled(true);
  const float banner = Ads().bannerOffsetY;
  EXPECT_NEAR(pixelsRaised(), banner, 0.01);

  engine::Screen::Instance().Fit(1080, 1920);
  EXPECT_NEAR(pixelsRaised(), 2 * banner, 0.01);
  EXPECT_FLOAT_EQ(Ads().bannerOffsetY, 2 * banner);
}

TEST_F(AdvertsTest, AWatchedRewardPutsTheNextInterstitialOff) {
  Boot();
  PayProtectPad();
  AskForReward();
  Tap("GainReward");
  Tap("CloseAdvert");
  Touch();
  EXPECT_NEAR(SecondsToInterstitial(), 89.5, 0.2);
}

using ShippedAdverts = PlayTest;

TEST_F(ShippedAdverts, TheFirstStoreHasThePadThatOpensAdvertsAndAsksForAReview) {
  // The tutorial's mask over the skills button would hold the player, and the advert with him.
  Data().GlobalData.IsDisableTutorial = true;
  const std::string touchAndRest = "drag 270 300 270 310 0.1\nwait 3.2";
  Run("wait 10\n" + touchAndRest + "\nwait 100");
  EXPECT_EQ(Data().GlobalData.ReportData.TotalAdShowTimes, 0);
  EXPECT_FALSE(AdManager::Instance()->IsBannerShowing);

  Run("console UnlockUntil 1 110 Shelf_Plant_2\nwait 15");
  AnswerTheWindows();
  Run("expect-text Placeholder banner advert\nwait 10\n" + touchAndRest + "\nwait 6");
  EXPECT_EQ(Data().GlobalData.ReportData.TotalAdShowTimes, 1);
  EXPECT_TRUE(Data().GlobalData.IsStoreReviewed);
}

}  // namespace
}  // namespace Tolvane
