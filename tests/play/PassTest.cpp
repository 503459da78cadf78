#include <chrono>
#include <iostream>

#include <fmt/format.h>

#include "engine/core/EventBus.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/events/pass/HotelPassItem.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/shop/ClaimPurchaseResultPanel.h"
#include "game/shop/ShopItemManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "play/PassJumpButton.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using Pass::HotelPassCanvas;
using Pass::HotelPassItem;
using Track = StoreDataGlobal::PassTrack;

class PassTest : public PlayTest {
 protected:
  // The garden shop at level 4, with the pass open at its first row.
  explicit PassTest(engine::Screen screen = {}) : PlayTest(screen) {
    Run("wait 3\nconsole AddStar 30\nwait 3\ntap Collect\nwait 2\ntap StorePassButton\nwait 0.5");
    ShowFirstRows();
  }

  static HotelPassCanvas& ThePass() { return PopPanelManager::Instance()->GetPopPanel<HotelPassCanvas>(); }
  static StoreDataGlobal& Shop() { return Data().CurrentStoreDataGlobal(); }
  static const HotelPassConfBase& Table() { return ConfigManager::HotelPassDataBase(); }

  void ShowFirstRows() {
    ThePass().Navigate(0);
    Run("wait 0.2");
  }
  static HotelPassItem& Row(int level) {
    for (HotelPassItem* row : engine::World::Instance().FindAll<HotelPassItem>()) {
      if (row->GetObject().IsActive() && row->Level() == level) return *row;
    }
    throw std::runtime_error("row " + std::to_string(level) + " is not in sight");
  }
  // Money, diamonds and skill coins together, each counted once.
  static int64_t Wealth() { return int64_t{Data().GetMoney()} + Data().GetDiamond() + Data().GetSkillCoin(); }
  static int64_t Worth(const Daily::RewardData& reward) {
    const bool counts = reward.Type == Daily::RewardType::Currency ||
                        (reward.Type == Daily::RewardType::Item && (reward.RewardId == PersistenceData::DIAMOND ||
                                                                    reward.RewardId == PersistenceData::SKILLCOIN));
    return counts ? reward.RewardCount : 0;
  }
  void ClaimFreeRowsTwice(int upTo) {
    for (int level = 0; level <= upTo; ++level) {
      ThePass().OnClickReward(Row(level), Track::Free);
      ThePass().OnClickReward(Row(level), Track::Free);
    }
  }
};

TEST_F(PassTest, RowsWithinTheStoresLevelPayOnceEvenAcrossAKillAndTheRestStayShut) {
  EXPECT_EQ(Shop().StoreLevel(), 4);
  EXPECT_TRUE(Shop().HasUncollectedHotelPassRewards());
  const int64_t before = Wealth();
  int64_t owed = 0;
  for (int level = 1; level <= 4; ++level) owed += Worth(Table().FreePassRewardConf[level]);

  ClaimFreeRowsTwice(3);
  Run("crash\nwait 3\ntap StorePassButton\nwait 0.5");
  ShowFirstRows();
  ClaimFreeRowsTwice(5);
  Run("wait 2");
  EXPECT_EQ(Wealth(), before + owed);
  EXPECT_EQ(Reading("pass_claimed"), 4);
  EXPECT_FALSE(Shop().HasUncollectedHotelPassRewards());
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished(HotelPassCanvas::kFirstCollectFreeReward));

  // A paid track that is not bought offers itself instead of paying.
  ThePass().OnClickReward(Row(2), Track::Elite);
  EXPECT_FALSE(Shop().StorePassEliteRewards[2]);
  EXPECT_EQ(Reading("errors"), 0);
}

TEST_F(PassTest, TheFirstTrackBoughtWithAdvertsOnRemovesThemInPlaceOfItsFirstRow) {
  const int diamonds = Data().GetDiamond();
  ThePass().OnClickPreviewExpertPass();
  ThePass().OnBuyExpertPass();
  Run("wait 0.5\ntap StoreBuy\nwait 1");
  EXPECT_TRUE(Account().HasPurchaseRemoveAD());
  EXPECT_TRUE(Shop().IsBuyStoreExpertPass);
  EXPECT_TRUE(Shop().IsPurchaseRemoveADInExpertPass);
  EXPECT_TRUE(Shop().StorePassExpertRewards[0]);
  EXPECT_EQ(Data().GetDiamond(), diamonds);
  // What the track brought is on disk at once.
  Run("crash\nwait 3");
  EXPECT_TRUE(Account().HasPurchaseRemoveAD());
  EXPECT_TRUE(Shop().IsPurchaseRemoveADInExpertPass && Shop().StorePassExpertRewards[0]);

  Run("tap StorePassButton\nwait 0.5");
  ThePass().OnBuyElitePass();
  Run("wait 0.5\ntap StoreBuy\nwait 1");
  EXPECT_FALSE(Shop().StorePassEliteRewards[0]);
  ShowFirstRows();
  ThePass().OnClickReward(Row(0), Track::Elite);
  EXPECT_EQ(Data().GetDiamond(), diamonds + Table().ElitePassRewardConf[0].RewardCount);
  // The reward flies from the cell that was pressed, not from the middle of its row.
  const auto& flight = engine::EventBus::Last<TinyAttractionPayload>();
  ASSERT_TRUE(flight);
  const engine::Vec2 from{flight->StartScreenPoints.x, flight->StartScreenPoints.y};
  EXPECT_EQ(from, ui::ScreenPoint(Row(0).ButtonOf(Track::Elite)));
  EXPECT_NE(from, ui::ScreenPoint(Row(0).GetObject()));

  Run("crash\nwait 3");
  EXPECT_TRUE(Shop().IsBuyStoreExpertPass && Shop().IsBuyStoreElitePass);
  EXPECT_TRUE(Shop().StorePassEliteRewards[0]);
  EXPECT_EQ(Reading("errors"), 0);
}

// A track that is paid for says what it gave, as every purchase does: the track, and the end of adverts when it
// brought that; the pass is there again behind it. A purchase that fails says nothing of the kind.
TEST_F(PassTest, ABoughtTrackShowsWhatItGave) {
  const ClaimPurchaseResultPanel& card = *ClaimPurchaseResultPanel::Find();
  Run("service store fail");
  ThePass().OnBuyElitePass();
  Run("wait 1");
  EXPECT_FALSE(card.IsShowing());
  Run("service store ask");

  struct Case {
    void (HotelPassCanvas::*buy)();
    const char* track;
    bool endsAdverts;
  };
  for (const Case& c : {Case{&HotelPassCanvas::OnBuyElitePass, "Elite Pass", true},
                        Case{&HotelPassCanvas::OnBuyExpertPass, "Expert Pass", false}}) {
    SCOPED_TRACE(c.track);
    (ThePass().*c.buy)();
    Run("wait 0.5\ntap StoreBuy\nwait 1");
    ASSERT_TRUE(card.IsShowing());
    EXPECT_TRUE(Shows("You got") && Shows(c.track)) << testing::PrintToString(ui::VisibleTexts());
    EXPECT_EQ(Shows("No more adverts"), c.endsAdverts);
    Run("tap Claim\nwait 1");
    EXPECT_FALSE(card.IsShowing());
    EXPECT_TRUE(ThePass().IsShowing());
  }
  EXPECT_TRUE(Shop().IsBuyStoreExpertPass && Shop().IsBuyStoreElitePass);
  EXPECT_EQ(Reading("errors"), 0);
}

// A track asked about later and approved at the next start, with the pass shut, gives all that buying it in the pass
// gives: the track, the end of adverts for the first one, the card that says so, once, and nothing more at a later
// start.
TEST_F(PassTest, ATrackApprovedAtTheNextStartGivesAllThatItPromisedOnce) {
  // Each start makes the game's objects anew.
  const auto cardShows = [] { return ClaimPurchaseResultPanel::Find()->IsShowing(); };
  const int diamonds = Data().GetDiamond();
  Run("service store ask");
  struct Case {
    void (HotelPassCanvas::*buy)();
    Track track;
    const char* name;
    bool endsAdverts;
  };
  for (const Case& c : {Case{&HotelPassCanvas::OnBuyExpertPass, Track::Expert, "Expert Pass", true},
                        Case{&HotelPassCanvas::OnBuyElitePass, Track::Elite, "Elite Pass", false}}) {
    SCOPED_TRACE(c.name);
    const bool isExpert = c.track == Track::Expert;
    if (!ThePass().IsShowing()) Run("tap StorePassButton\nwait 0.5");
    (ThePass().*c.buy)();
    Run("wait 0.5\ntap StoreAskLater\nwait 0.5\ntap OK\nwait 0.5");
    ASSERT_FALSE(isExpert ? Shop().IsBuyStoreExpertPass : Shop().IsBuyStoreElitePass);
    EXPECT_EQ(Account().HasPurchaseRemoveAD(), !isExpert);

    Run("restart\nwait 1\ntap StoreBuy\nwait 1");
    EXPECT_TRUE(isExpert ? Shop().IsBuyStoreExpertPass : Shop().IsBuyStoreElitePass);
    ASSERT_TRUE(cardShows());
    EXPECT_TRUE(Shows("You got") && Shows(c.name)) << testing::PrintToString(ui::VisibleTexts());
    EXPECT_EQ(Shows("No more adverts"), c.endsAdverts);
    Run("tap Claim\nwait 1");
    EXPECT_FALSE(cardShows());

    EXPECT_TRUE(Account().HasPurchaseRemoveAD());
    EXPECT_FALSE(AdManager::Instance()->IsBannerShowing);
    bool played = false;
    AdManager::Instance()->ShowInterstitial({}, [&] { played = true; });
    EXPECT_FALSE(played);
    EXPECT_TRUE(ShopItemManager::Instance()->HasReachPurchaseLimit(
        *ShopItemManager::Instance()->GetShopItemByID("pack_noads")));
    EXPECT_TRUE(Shop().IsPurchaseRemoveADInExpertPass && Shop().StorePassExpertRewards[0]);
    EXPECT_FALSE(Shop().IsPurchaseRemoveADInElitePass);
    EXPECT_EQ(Shop().StorePassEliteRewards[0], false);

    Run("restart\nwait 2");
    EXPECT_FALSE(cardShows()) << "the card comes once";
    EXPECT_TRUE(isExpert ? Shop().IsBuyStoreExpertPass : Shop().IsBuyStoreElitePass);
    EXPECT_FALSE(AdManager::Instance()->IsBannerShowing);
  }
  EXPECT_EQ(Data().GetDiamond(), diamonds);
  EXPECT_EQ(Reading("pending"), 0);
  EXPECT_EQ(Reading("errors"), 0);
}

// The pass opens with the row of the level before the store's at the top of its list, whole: no row stands half
// hidden under the tracks' heads, at the first showing or later. While the first store's lesson holds the list still,
// it opens at its start, where the first free reward that the lesson points at stands, whatever the store's level.
TEST_F(PassTest, OpensWithAWholeRowAtTheTopOfItsList) {
  // The level of the topmost row in sight.
  const auto opening = [] {
    const float top = ui::PlacementOf(*Named("HotelPass").Find("#List")).ScreenPoint({0, 1}).y;
    int first = -1;
    float firstTop = -1e9f;
    for (const HotelPassItem* row : engine::World::Instance().FindAll<HotelPassItem>()) {
      if (!row->GetObject().IsActive()) continue;
      const ui::Placement place = ui::PlacementOf(row->GetObject());
      const float high = place.ScreenPoint({0, 1}).y, low = place.ScreenPoint({0, 0}).y;
      EXPECT_FALSE(low < top - 0.5f && high > top + 0.5f)
          << "row " << row->Level() << " is cut by the list's top, " << high - top << " px of it out of sight";
      if (high <= top + 0.5f && high > firstTop) std::tie(first, firstTop) = std::pair(row->Level(), high);
    }
    return first;
  };
  for (const bool heldStill : {true, false}) {
    if (!heldStill) TutorialCommonTrigger::PublishAndSave(HotelPassCanvas::kFirstOpenPreviewElitePass);
    for (const std::string stars : {"", "60", "400"}) {
      ThePass().Close();
      Run("wait 1");
      if (!stars.empty()) Run("console AddStar " + stars + "\nwait 3");
      while (ui::FindTapTarget("Collect").screenPoint) Run("tap Collect\nwait 2");
      Run("tap StorePassButton\nwait 0.5");
      SCOPED_TRACE(Shop().StoreLevel());
      EXPECT_EQ(opening(), heldStill ? 0 : Shop().StoreLevel() - 1);
    }
  }
}

TEST_F(PassTest, TheGardenShopsListHoldsStillUntilTheEliteOfferHasBeenSeen) {
  const auto& list = Named("HotelPass").Find("#List")->Require<ui::ScrollView>();
  EXPECT_FALSE(list.scrollable);
  ThePass().OnClickPreviewElitePass();
  EXPECT_TRUE(list.scrollable);
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished(HotelPassCanvas::kFirstOpenPreviewElitePass));
}

TEST_F(PassTest, TheJumpButtonGlidesFromAreaToAreaAndHidesAtTheEnd) {
  // The garden shop's list moves once the elite offer has been seen.
  ThePass().OnClickPreviewElitePass();
  ExpectJumpsThroughEveryArea(
      ThePass(), Named("HotelPass").Find("#List")->Require<ui::ScrollView>(), *Named("HotelPass").Find("#JumpNext"),
      [] { ThePass().Init(); }, [this](const std::string& steps) { Run(steps); });
  EXPECT_EQ(Reading("errors"), 0);
}

// The pass on each shape of display.
class PassOnEveryScreenTest : public PassTest, public testing::WithParamInterface<engine::Screen> {
 protected:
  PassOnEveryScreenTest() : PassTest(GetParam()) {}
};

// Wherever the list is scrolled, the jump button leaves every row in sight whole, its level and every reward with its
// count, and stays within reach itself.
TEST_P(PassOnEveryScreenTest, TheJumpButtonCoversNoReward) {
  ThePass().OnClickPreviewElitePass();
  Run("wait 0.5\ntap ElitePreview/Close\nwait 0.5");
  const engine::Object& pass = Named("HotelPass");
  ExpectTheJumpButtonClearOfEveryReward(ThePass(), *pass.Find("#List"), *pass.Find("#JumpNext"),
                                        [this](const std::string& steps) { Run(steps); });
}

// The jump button reads as the level it goes to and what the elite track gives there: "Level 8:" on the button, then
// the prize in a box of its own with its count under its picture, as the list's cells show a prize, so that "8: 1" is
// not read as one figure. The level's words stand clear of the box, and the box right after them.
TEST_P(PassOnEveryScreenTest, TheJumpButtonsPrizeStandsInItsOwnBoxAfterTheLevel) {
  const engine::Object& button = *Named("HotelPass").Find("#JumpNext");
  ASSERT_TRUE(button.IsActive());
  const engine::Object& label = *button.Find("Label");
  const engine::Object& count = *button.Find("Prize/Count");
  EXPECT_THAT(label.Require<ui::Text>().GetText() + " " + count.Require<ui::Text>().GetText(),
              testing::MatchesRegex("Level [0-9]+: [0-9]+.*"));
  const ui::Placement words = ui::PlacementOf(label), box = ui::PlacementOf(*button.Find("Prize")),
                      picture = ui::PlacementOf(*button.Find("Prize/Icon")), figure = ui::PlacementOf(count);
  const float gap = box.ScreenPoint({0, 0}).x - words.ScreenPoint({1, 1}).x;
  const float width = box.ScreenPoint({1, 1}).x - box.ScreenPoint({0, 0}).x;
  EXPECT_GT(gap, 0) << "the box stands over the words";
  EXPECT_LT(gap, width / 4) << "the box stands apart from the level";
  EXPECT_LT(figure.ScreenPoint({0.5f, 0.5f}).y, picture.ScreenPoint({0.5f, 0.5f}).y)
      << "the count is not under its picture";
  for (const ui::Placement* part : {&picture, &figure}) {
    EXPECT_GE(part->ScreenPoint({0.5f, 0.5f}).x, box.ScreenPoint({0, 0}).x);
    EXPECT_LE(part->ScreenPoint({0.5f, 0.5f}).x, box.ScreenPoint({1, 1}).x);
  }
}

// A track's offer stands over the pass window and hides its close button under its own: one way out shows.
TEST_P(PassOnEveryScreenTest, AnOfferShowsOneCloseButton) {
  EXPECT_THAT(CloseButtonsInSight(), testing::SizeIs(1));
  for (const char* preview : {"ExpertPreview", "ElitePreview"}) {
    if (std::string(preview) == "ExpertPreview") {
      ThePass().OnClickPreviewExpertPass();
    } else {
      ThePass().OnClickPreviewElitePass();
    }
    Run("wait 0.5");
    EXPECT_THAT(CloseButtonsInSight(), testing::ElementsAre(testing::HasSubstr(preview)));
    Run(std::string("tap ") + preview + "/Close\nwait 0.5");
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, PassOnEveryScreenTest,
                         testing::Values(engine::Screen{540, 960}, engine::Screen{450, 1050},
                                         engine::Screen{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// While the pass is on offer, the HUD's button for the offer wears the pass's own picture with the time left, and
// opens the pass.
TEST_F(PassTest, TheOffersButtonShowsThePassThatItOpens) {
  ThePass().OnClickReward(Row(1), Track::Free);
  ThePass().debugStartDiscount();
  ThePass().Close();
  Run("wait 1");
  const engine::Object& offer = Named("PassDiscountButton");
  ASSERT_TRUE(offer.IsActive());
  EXPECT_EQ(offer.Find("Icon")->Require<ui::Image>().GetSprite().Name(),
            Named("StorePassButton").Find("Icon")->Require<ui::Image>().GetSprite().Name());
  EXPECT_THAT(offer.Find("Label")->Require<ui::Text>().GetText(), testing::MatchesRegex("00:59:[0-9]+|01:00:00"));
  Run("tap PassDiscountButton\nwait 0.5");
  EXPECT_TRUE(ThePass().IsShowing());
}

// The pass is one long list, of which only the blocks in sight exist. It opens within a frame, and scrolls through the
// longest table at a fraction of one. A machine shared with other work can be slower: each figure is the best of five.
TEST_F(PassTest, OpensWithinAFrameAndScrollsItsLongestTableCheaply) {
  using Clock = std::chrono::steady_clock;
  const auto milliseconds = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  ThePass().OnClickPreviewElitePass();
  ThePass().Close();
  Run("wait 1");
  double opening = 1e9, scrolling = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    ThePass().Open();
    rig.Frame();
    opening = std::min(opening, milliseconds(Clock::now() - start));
    ThePass().Navigate(0);
    std::vector<double> frames;
    for (float y = 0; y < ThePass().MaxScroll(); y += 60) {
      ThePass().Navigate(y);
      const auto frame = Clock::now();
      rig.Frame();
      frames.push_back(milliseconds(Clock::now() - frame));
    }
    std::ranges::sort(frames);
    scrolling = std::min(scrolling, frames[frames.size() * 9 / 10]);
    ThePass().Close();
    Run("wait 0.5");
  }
  std::cout << "pass: opening " << opening << " ms, scrolling " << scrolling << " ms (90th percentile)\n";
#if !__has_feature(address_sanitizer)
  EXPECT_LT(opening, 8);
  EXPECT_LT(scrolling, 2);
#endif
}

}  // namespace
}  // namespace Tolvane
