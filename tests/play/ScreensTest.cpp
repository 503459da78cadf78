/*
 * Opens the game's windows one after another on displays of several shapes, with and without the
 * banner, and measures what is drawn. Look runs the steps that open a screen, surveys its
 * elements, passes the visible ones to Check and then compares window titles with the HUD and
 * shown texts with the localization keys. ExpectBackInTheStoreAfter then closes the windows with
 * the back key and waits until the player can walk. A test goes through its screens in a single
 * running game, so each visit relies on the one before having left the store clear.
 */
#include "drive/Popups.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/RewardData.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/NewItemCanvas.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/views/AlertView.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/adverts/AdManager.h"
#include "game/shop/AutoOpenPack.h"
#include "game/shop/ClaimPurchaseResultPanel.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopSaveData.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using engine::Content;
using engine::Vec2;

// In reference pixels.
constexpr float kLeastTouchTarget = 110;
constexpr float kLeastTextSize = 32;
// Added to a measured size before it is compared, against rounding: a button of 109.95 passes as
// 110, while one of 109.8 does not. The room on the screen is widened by it too.
constexpr float kSlack = 0.1f;

// Two signs give a key away. An underscore or a brace points to a raw key such as Name_Carry_Big
// or to a placeholder left unfilled; a text that translates into something else is itself a key.
// The second sign relies on Translate handing back unknown text unchanged.
bool LooksLikeAKey(const std::string& text) {
  const ui::Localization& texts = ui::Localization::Instance();
  return text.find_first_of("_{}") != text.npos || texts.Translate(text) != text;
}

// Every screen of the game on one shape of display, with or without the banner.
class ScreensTest : public PlayTest, public testing::WithParamInterface<std::tuple<engine::Screen, bool>> {
 protected:
  ScreensTest() : PlayTest(std::get<0>(GetParam())) {
    TutorialCommonTrigger::PublishAndSave("GoToOtherScene");
    TutorialCommonTrigger::PublishAndSave("FirstUpgradePlayerLevelEnd");
    // The banner is given time to come up in both cases and is then switched off where the display
    // is to be without it.
    Run(HasBanner() ? "wait 5" : "wait 5\nconsole DisableBIAD");
    // The next store has to be unlocked before the game can go to it. The money and diamonds come
    // last, once the bakery is the current store.
    Run("console UnlockNextStore\nconsole GoToShop 1\nwait 5\nconsole AddMoney 888800\nconsole AddDiamond100");
    // The bakery's managers are looked at from the HUD's button, not when the first stand offers them by itself.
    Data().CurrentStoreDataGlobal().IsAreaManagerShow = true;
  }

  static bool HasBanner() { return std::get<1>(GetParam()); }

  void Look(const std::string& screen, const std::string& steps) {
    SCOPED_TRACE(screen);
    // The steps may be empty, for a screen that is already open. The wait lets opening animations
    // settle, as sizes and places are measured only once.
    Run(steps + "\nwait 0.8");
    const std::vector<ui::Placement> survey = ui::Survey(std::nullopt);
    for (const ui::Placement& place : survey) {
      if (place.context.alpha > 0) Check(place);
    }
    ExpectTitlesClearOfTheHud(survey);
    for (const std::string& text : ui::VisibleTexts()) EXPECT_FALSE(LooksLikeAKey(text)) << text;
  }

  // The money and the vouchers stay over a window to show what it pays or costs, but stand clear of its title band.
  static void ExpectTitlesClearOfTheHud(const std::vector<ui::Placement>& survey) {
    const engine::Object& hud = UIManager::Instance()->GetObject();
    // Climbs from the element through its parents; the root counts as within itself.
    const auto within = [](const engine::Object* element, const engine::Object& root) {
      for (; element; element = element->Parent()) {
        if (element == &root) return true;
      }
      return false;
    };
    const auto bounds = [](const ui::Placement& place) {
      return ui::Box{place.ScreenPoint({0, 0}), place.ScreenPoint({1, 1})};
    };
    for (std::size_t band = 0; band < survey.size(); ++band) {
      const ui::Placement& title = survey[band];
      // A title band is known by its name together with a Title beneath it. Either alone is not
      // enough.
      if (title.context.alpha <= 0 || title.object->Name() != "Band" || !title.object->Find("Title")) continue;
      // A section's band in a list scrolls under the bars with the list.
      if (title.context.mask) continue;
      const ui::Box under = bounds(title);
      // Only elements that come later in the survey than the band count as lying over it.
      for (std::size_t over = band + 1; over < survey.size(); ++over) {
        const ui::Placement& place = survey[over];
        if (place.context.alpha <= 0 || !within(place.object, hud)) continue;
        // Elements with neither an image nor a text, such as plain containers, may overlap the
        // title.
        if (!place.object->Get<ui::Image>() && !place.object->Get<ui::Text>()) continue;
        const ui::Box covering = bounds(place).Within(under);
        // Both sides of the overlap must exceed half a pixel, so elements that merely touch pass:
        // 200 by 0.4 is let through, 3 by 2 is not.
        EXPECT_FALSE(covering.Size().x > 0.5f && covering.Size().y > 0.5f)
            << place.object->Path() << " over the title of " << title.object->Path() << " by " << covering.Size().y
            << " pixels";
      }
    }
  }

  static void Check(const ui::Placement& place) {
    const engine::Object& element = *place.object;
    SCOPED_TRACE(element.Path());
    // The length of the matrix's first column is the scale along the element's own x axis,
    // whatever its rotation. With a scale of 0.5, text shown at 60 counts as 30 and is too small,
    // while 70 counts as 35 and passes.
    const float scale = glm::length(Vec2(place.context.toCanvas[0]));
    if (const auto* text = element.Get<ui::Text>(); text && !text->GetText().empty()) {
      EXPECT_GE(text->ShownSize() * scale + kSlack, kLeastTextSize) << text->GetText();
      ExpectOnScreen(place, 0);
    }
    if (const auto* button = element.Get<ui::Button>()) {
      // The shorter side decides, so a wide but flat button fails.
      EXPECT_GE(std::min(place.size.x, place.size.y) * scale + kSlack, kLeastTouchTarget);
      EXPECT_FALSE(button->onClick.Empty());
      // Text may reach down to the display's bottom edge, but a button has to stay above the
      // banner's offset.
      ExpectOnScreen(place, AdManager::Instance()->bannerOffsetY);
    }
  }

  static void ExpectOnScreen(const ui::Placement& place, float bottom) {
    const Vec2 size = engine::Screen::Instance().Size(), low = place.ScreenPoint({0, 0});
    // An element wholly past the right edge is taken as put away rather than cut off. One that
    // straddles the edge still fails.
    const bool hasSlidAway = low.x > size.x;
    // What lies under a mask, such as the rows of a scrolling list, is meant to be cut at the
    // mask's edge.
    if (place.context.mask || hasSlidAway) return;
    // With a bottom of 100 on a display of 540 by 960, the element has to fit between y 100 and y
    // 960. Both of its opposite corners are tested.
    const ui::Box room = ui::Box{{0, bottom}, size}.Grown(kSlack);
    EXPECT_TRUE(room.Contains(low) && room.Contains(place.ScreenPoint({1, 1}))) << "is cut off";
  }

  // The count must be exact. With nothing left to close, a further press brings up the alert,
  // which the check for a hidden AlertView catches; with too few presses a window stays open and
  // the player cannot walk. Zero is for windows that close by themselves.
  void ExpectBackInTheStoreAfter(int presses) {
    for (int i = 0; i < presses; ++i) Run("key escape\nwait 0.8");
    EXPECT_FALSE(ui::Views::Find<AlertView>()->IsVisible());
    // The camera may have something new to show first.
    for (int second = 0; second < 15 && !drive::CanWalk(); ++second) rig.Wait(1);
    EXPECT_TRUE(drive::CanWalk()) << testing::PrintToString(ui::VisibleTexts());
  }

  // Gestures of the hand take several frames, and it plays each of them through this callback, on
  // the same rig as the scripts.
  drive::Hand hand{[this] { rig.Frame(); }};
};

TEST_P(ScreensTest, EachIsLegibleAndTappableAndTheBackKeyLeadsOut) {
  // Stops at once if the display was not set up as its parameter says, since all the measurements
  // below would then be of another layout.
  ASSERT_EQ(AdManager::Instance()->IsBannerShowing, HasBanner());
  UIManager::Instance()->EnableVoucher(true);
  // No steps are needed: the bakery's pack is already open on arrival.
  Look("new_area_pack", "");
  ExpectBackInTheStoreAfter(1);
  Look("hud", "");
  PackPanelCanvas::Find()->OpenAllAreaManagerStaffPanel();
  Look("all_managers", "");
  ExpectBackInTheStoreAfter(1);

  Look("shop", "tap ShopButton");
  ExpectBackInTheStoreAfter(1);
  Look("shop_diamonds", "tap AddDiamonds\nwait 1");
  ExpectBackInTheStoreAfter(1);
  PackPanelCanvas::Find()->OpenPatrolPackPanel();
  Look("patrol_pack", "");
  ExpectBackInTheStoreAfter(1);
  const ShopItem& noAds = *ShopItemManager::Instance()->GetShopItemByID("pack_noads");
  // The result panel is opened directly with the item's contents, so no purchase takes place.
  ClaimPurchaseResultPanel::Find()->Open(noAds.id, noAds.contents, ShopItemManager::PurchaseResult::Success, nullptr);
  Look("purchase_result", "");
  ExpectBackInTheStoreAfter(1);
  const ShopItem& upgrades = *ShopItemManager::Instance()->GetShopItemByID("pack_premium_2");
  ClaimPurchaseResultPanel::Find()->Open(upgrades.id, upgrades.contents, ShopItemManager::PurchaseResult::Success,
                                         nullptr);
  Look("purchase_result_upgrades", "");
  ExpectBackInTheStoreAfter(1);

  Look("daily_gift", "console DailyLogin\nwait 1");
  Run("tap Claim\nwait 2.5");
  // Claim has already closed the gift, so a press of the back key here would raise the alert.
  ExpectBackInTheStoreAfter(0);

  Look("settings", "tap SettingsButton");
  Look("deletion", "tap DeleteData");
  // The deletion window lies over the settings, and each takes a press of its own.
  ExpectBackInTheStoreAfter(2);

  // In a clear store the back key asks by an alert; the press after it dismisses that alert.
  Look("alert", "key escape");
  ExpectBackInTheStoreAfter(1);

  auto& card = PopPanelManager::Instance()->GetPopPanel<NewItemCanvas>();
  card.Show(Content::Load<IDtoSpriteScriptObject>("icons/player_levels").GetIconById("Carry_Big"), "Name_Carry_Big",
            "Des_Carry_Big", nullptr);
  Look("item", "");
  const std::vector<Daily::RewardData> rewards(5, {Daily::RewardType::Item, "Diamond", 1500});
  // The same card is filled again without being closed in between, so a single press afterwards
  // leads out of both looks.
  card.Show("Store_1_Name", rewards, nullptr);
  Look("rewards", "");
  ExpectBackInTheStoreAfter(1);

  Data().GlobalData.PlayerLevelPersistData.IsFirstUpgrade = false;
  Look("skills", "tap PlayerLevelButton");
  Look("exchange", "tap LevelUp\nwait 2\ntap LevelUp");
  ExpectBackInTheStoreAfter(1);

  Look("level_up", "console AddStar10\nwait 1");
  // How many windows follow a level is not fixed here, so this backs out of whatever has opened
  // instead of counting presses.
  drive::BackOutToTheStore(rig, hand);

  Run("console UnlockNext10\nwait 2");
  drive::BackOutToTheStore(rig, hand);
  Look("welcome", "away 7200");
  ExpectBackInTheStoreAfter(1);

  // Unlocks one row at a time until the first look can be tapped. Backing out comes first in each
  // round, as a window that the last row opened would cover the store. After 60 rounds without
  // success the loop gives up, and the tap on Look3 then fails.
  for (int row = 0; row < 60 && !ui::FindTapTarget("Look1").screenPoint; ++row) {
    drive::BackOutToTheStore(rig, hand);
    Run("console UnlockNext\nwait 1.5");
  }
  Look("looks", "tap Look3");
  ExpectBackInTheStoreAfter(1);

  Look("advert", "wait 2\nconsole PlayRewardAd\nwait 6");
  ExpectBackInTheStoreAfter(1);

  Run("console AddStar 1000\nwait 2");
  drive::BackOutToTheStore(rig, hand);
  Look("map", "tap MapButton\nwait 1");
  // A tap on the middle of the map opens the window of a store, which the next two looks need.
  hand.Tap(engine::Screen::Instance().Size() / 2.f);
  Look("store", "");
  Look("rebirth", "tap Rebirth");
  // One press each for the rebirth window, the store's window and the map.
  ExpectBackInTheStoreAfter(3);
  // Checked once at the end, for errors from any of the screens visited.
  EXPECT_EQ(rig.Errors(), 0);
}

// Each pack popup in its everyday look and in the Halloween and Christmas ones.
TEST_P(ScreensTest, EveryPackPopupInEachLookIsLegibleAndTappable) {
  ExpectBackInTheStoreAfter(1);          // the bakery's own pack, offered on arrival
  AutoOpenPack::Find()->CancelTimers();  // it would offer each new default pack again
  PackPanelCanvas& packs = *PackPanelCanvas::Find();
  ShopSaveData& schedule = Data().GlobalData.ShopSaveData;
  // Steps 0 and 1 show the first two packs of the sequence; step 2 switches to the random loop and
  // shows its first entry. The state is written straight into the account's data, so no waiting
  // for the schedule is needed.
  const auto offerDefaultPack = [&schedule, &packs](int step) {
    schedule.defaultPackDisplayState =
        step < 2 ? DefaultPackDisplayState::Sequence : DefaultPackDisplayState::RandomLoop;
    schedule.defaultPackSequenceConfigIndex = step;
    schedule.defaultPackRandomLoopConfigIndex = 0;
    // Both periods start at the present server time. This is set again on each call, because the
    // season commands move the clock between rounds.
    schedule.defaultPackSequenceConfigBeginTimeStamp = schedule.defaultPackRandomLoopConfigBeginTimeStamp =
        ServerTimeLoader::TsInSec();
    packs.OpenCurrentDefaultPack();
  };
  // The functions hold references to locals of this test, so they may only be called while it
  // runs.
  const std::vector<std::pair<std::string, std::function<void()>>> panels = {
      {"starter", [&packs] { packs.OpenStarterPackPanel("pack_starter"); }},
      {"new_area", [&packs] { packs.OpenUnlockNewAreaPackPanel("pack_area_2"); }},
      {"default_1", [&offerDefaultPack] { offerDefaultPack(0); }},
      {"default_2", [&offerDefaultPack] { offerDefaultPack(1); }},
      {"default_3", [&offerDefaultPack] { offerDefaultPack(2); }},
      {"no_ads", [&packs] { packs.OpenNoADsPackPanelIfNotHaveRemoveADs(); }},
      {"patrol", [&packs] { packs.OpenPatrolPackPanel(); }},
      {"robot", [&packs] { packs.OpenCleanBotPanel("CleanBot_1_1"); }}};
  // The empty season comes first, since the clock is not moved back to the everyday look
  // afterwards. Three seasons with eight panels make 24 looks on each display.
  for (const std::string season : {"", "MoveTimeToHalloween", "MoveTimeToChristmas"}) {
    if (!season.empty()) Run("console " + season + "\nwait 1");
    for (const auto& [name, open] : panels) {
      open();
      // The step asserts that the panel did open and that nothing else is open with it, which the
      // single press below depends on.
      Look(season + name, "expect popups == 1");
      ExpectBackInTheStoreAfter(1);
    }
  }
}

// Three shapes, each with and without the banner, run every test six times.
INSTANTIATE_TEST_SUITE_P(Displays, ScreensTest,
                         testing::Combine(testing::Values(engine::Screen{540, 960}, engine::Screen{450, 1050},
                                                          engine::Screen{768, 1024}),
                                          testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as 540WideWithBanner and 450Wide. Test names have to
                           // be unique, so a new display needs a width that the others do not
                           // have, or its height in the name as well.
                           return fmt::format("{}Wide{}", std::get<0>(info.param).width,
                                              std::get<1>(info.param) ? "WithBanner" : "");
                         });

}  // namespace
}  // namespace Tolvane
