#include <chrono>
#include <limits>

#include <boost/mp11/algorithm.hpp>

#include "PlayTest.h"
#include "drive/Popups.h"
#include "engine/core/Codec.h"
#include "engine/core/EventBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/ShopTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ClaimPurchaseResultPanel.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/StoreDialog.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBotStation.h"

namespace Tolvane {
namespace {

using Result = ShopItemManager::PurchaseResult;

int CountOf(const engine::Object& object) {
  int objects = 1;
  for (const engine::Object* child : object.Children()) objects += CountOf(*child);
  return objects;
}

// What one cell of the result panel shows: its name, its picture, and how close its name comes to the tile's sides.
struct Cell {
  std::string name;
  bool hasPicture = false;
  std::string picture;
  float room = 0;
  float size = 0;
};

// A name keeps clear of its tile's rim and rounded corners by this much on either side.
constexpr float kRoomBesideAName = 32;
constexpr float kLeastTextSize = 32;

// The gap on either side between a centred name and the tile that it stands on.
float RoomBeside(const ui::Text& name, const engine::Object& tile) {
  const float shown = name.PreferredSize().x * (name.ShownSize() / name.size);
  return (ui::Rect::Of(const_cast<engine::Object&>(tile)).Size().x - shown) / 2;
}

std::vector<Cell> ShownCells(const engine::Object& lines) {
  std::vector<Cell> cells;
  if (!lines.IsActive()) return cells;
  for (const engine::Object* line : lines.Children()) {
    if (!line->IsActive()) continue;
    Cell& cell = cells.emplace_back();
    cell.room = std::numeric_limits<float>::max();
    for (const ui::Text* text : line->GetAllInChildren<ui::Text>()) {
      cell.name += text->GetText();
      if (text->GetText().empty()) continue;
      cell.room = std::min(cell.room, RoomBeside(*text, *line));
      cell.size = text->ShownSize();
    }
    for (const ui::Image* image : line->GetAllInChildren<ui::Image>()) cell.hasPicture |= bool(image->GetSprite());
    if (const engine::Object* icon = line->Find("Icon")) cell.picture = icon->Require<ui::Image>().GetSprite().Name();
  }
  return cells;
}

// The first store with its shop revealed.
class ShopScreensTest : public PlayTest {
 protected:
  ShopScreensTest() {
    engine::EventBus::Subscribe<TinyAttractionPayload>(owner, [this](const TinyAttractionPayload&) { ++flights; });
    Run("console ShopUnlock\nwait 1");
  }

  static ClaimPurchaseResultPanel& ResultPanel() { return *ClaimPurchaseResultPanel::Find(); }
  static PackPanelCanvas& Packs() { return *PackPanelCanvas::Find(); }
  static ShopItem& Item(const std::string& id) { return *ShopItemManager::Instance()->GetShopItemByID(id); }
  static CleanBotStation& Station() {
    return *engine::World::Instance().FindFirst<CleanBotStation>(engine::Inactive::Include);
  }

  engine::Tracked owner;
  int flights = 0;  // that the collect effect asks for
};

// Whether the player claims, or leaves by the back key, the caller hears once and the icons fly once.
TEST_F(ShopScreensTest, TheResultPanelClaimsOnceHoweverItCloses) {
  for (const char* leave : {"key escape\nkey escape", "tap Claim\ntap Claim", "tap Claim\nkey escape"}) {
    SCOPED_TRACE(leave);
    flights = 0;
    int claims = 0;
    const ShopItem& pack = Item("pack_noads");
    ResultPanel().Open(pack.id, pack.contents, Result::Success, [&claims] { ++claims; });
    Run("wait 0.5\nexpect popups == 1");
    Run(leave);
    Run("wait 0.5\nexpect popups == 0");
    ResultPanel().Close();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(flights, 1);  // the diamonds; the advert removal has no counter
  }
}

TEST_F(ShopScreensTest, TheResultPanelListsWhatThePackHeld) {
  const ShopItem& pack = Item("pack_noads");
  ResultPanel().Open(pack.id, pack.contents, Result::Success, nullptr);
  Run("wait 0.5\nexpect-text No more adverts\nexpect-text 20");
}

// Whatever a purchase holds, the card shows each thing in it with its picture and its name: every kind that can be
// sold, and every entry of the catalogue.
TEST_F(ShopScreensTest, TheResultPanelShowsEverythingThatCanBeBoughtWithAPictureAndAName) {
  using Kind = ShopItemContentType;
  const engine::Object& lines = *ResultPanel().GetObject().Find("#Lines");
  const auto open = [&](const std::string& id, const std::vector<ShopItemContent>& contents) {
    ResultPanel().Open(id, contents, Result::Success, nullptr);
    Run("wait 0.5");
    const std::vector<Cell> cells = ShownCells(lines);
    Run("tap Claim\nwait 0.5");
    return cells;
  };
  const std::pair<ShopItemContent, std::vector<std::string>> kinds[] = {
      {{Kind::cash, 1500, ""}, {"1.5K"}},
      {{Kind::gem, 20, ""}, {"20"}},
      {{Kind::star, 3, ""}, {"3"}},
      {{Kind::token, 30, ""}, {"30"}},
      {{Kind::special, 0, ""}, {"Walk faster, for good", "Carry more, for good"}},
      {{Kind::noads, 0, ""}, {"No more adverts"}},
      {{Kind::areaManager, 0, "Area_0_Lounge"}, {"Lounge Manager"}},
      {{Kind::patrol, 0, "1"}, {"Security guard"}},
      {{Kind::permanent_increase_speed, 0, ""}, {"Walk faster, for good"}},
      {{Kind::permanent_increase_capacity, 0, ""}, {"Carry more, for good"}},
      {{Kind::permanent_particle, 0, ""}, {"Sparkle trail"}},
      {{Kind::cleanBot, 0, "CleanBot_0_1"}, {"Lounge Clean Bot"}},
  };
  static_assert(std::size(kinds) == boost::mp11::mp_size<boost::describe::describe_enumerators<Kind>>::value,
                "a line for every kind");
  for (const auto& [content, names] : kinds) {
    SCOPED_TRACE(engine::EnumName(content.type));
    const std::vector<Cell> cells = open("", {content});
    ASSERT_EQ(cells.size(), names.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i].name, names[i]);
      EXPECT_TRUE(cells[i].hasPicture);
      EXPECT_GE(cells[i].room, kRoomBesideAName) << cells[i].name << " runs up to its tile's sides";
      EXPECT_GE(cells[i].size, kLeastTextSize) << cells[i].name;
    }
  }
  // A bundle names each of its staff.
  std::vector<std::string> names;
  for (const Cell& cell : open("Area_0_All", Item("Area_0_All").originalContents)) names.push_back(cell.name);
  EXPECT_THAT(names, testing::ElementsAre("Till Manager", "Lounge Manager"));

  for (const ShopItem& item : ShopItemManager::Instance()->ShopItems()) {
    SCOPED_TRACE(item.id);
    const std::vector<Cell> cells = open(item.id, item.originalContents);
    EXPECT_GE(cells.size(), item.originalContents.size());
    for (const Cell& cell : cells) {
      EXPECT_FALSE(cell.name.empty());
      EXPECT_TRUE(cell.hasPicture) << cell.name;
      EXPECT_GE(cell.room, kRoomBesideAName) << cell.name << " runs up to its tile's sides";
    }
  }
}

// The passes' own cards stand above the lines, with their names on them.
TEST_F(ShopScreensTest, APassCardHasItsNameClearOfItsSides) {
  const engine::Object& main = *ResultPanel().GetObject().Find("#Main");
  for (const char* pass : {"pass_elite", "pass_expert"}) {
    SCOPED_TRACE(pass);
    ResultPanel().Open(pass, {{ShopItemContentType::noads, 0, ""}}, Result::Success, nullptr);
    Run("wait 0.5");
    int names = 0;
    for (const engine::Object* card : main.Children()) {
      const engine::Object* name = card->IsActive() ? card->Find("Name") : nullptr;
      if (!name || !name->IsActive()) continue;
      ++names;
      const ui::Text& words = name->Require<ui::Text>();
      EXPECT_GE(words.ShownSize(), kLeastTextSize) << words.GetText();
      EXPECT_GE(RoomBeside(words, *card), kRoomBesideAName) << words.GetText() << " runs up to its card's sides";
    }
    EXPECT_EQ(names, 1);
    Run("tap Claim\nwait 0.5");
  }
}

// Bought from its offer, the guard is on the card, and the offer that sold him has gone: nothing is left to buy there.
TEST_F(ShopScreensTest, ABoughtGuardIsOnTheCardAndHisOfferCloses) {
  rig.SetServiceMode("store", "succeed");
  Packs().OpenPatrolPackPanel();
  Run("wait 0.5\ntap Buy\nwait 1.5");
  std::vector<std::string> names;
  for (const Cell& cell : ShownCells(*ResultPanel().GetObject().Find("#Lines"))) names.push_back(cell.name);
  EXPECT_THAT(names, testing::ElementsAre("Security guard"));
  Run("tap Claim\nwait 1.5\nexpect popups == 0");
  EXPECT_FALSE(Packs().IsShowing());
}

// The app store's question names what it sells as the game does, never by the product's id.
TEST_F(ShopScreensTest, TheStoreDialogNamesEveryProduct) {
  IAP::StoreDialog& dialog = *engine::World::Instance().FindFirst<IAP::StoreDialog>(engine::Inactive::Include);
  for (const IAPConfig& product : GlobalConfigManager::Instance()->IAPConfigDatabase().IAPConfigs) {
    SCOPED_TRACE(product.StoreID);
    dialog.Ask({product.StoreID, "$1.00"}, [](platform::StoreChoice) {});
    Run("wait 0.1\nexpect-text $1.00");
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains(product.StoreID)));
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains(testing::HasSubstr("quib."))));
    Run("tap StoreCancel\nwait 0.1");
  }
}

// A pack popup with no pack in it would block the player and the start of the store.
TEST_F(ShopScreensTest, ThePackPopupOpensOnlyRoundAPackOnShow) {
  Packs().OpenSequencePackPanel("pack_seq_a1");
  Run("wait 0.3\nexpect popups == 0");
  Packs().OpenDefaultPackPanel("pack_premium_2");  // listed by a panel, but not on offer now
  Run("wait 0.3\nexpect popups == 0");
  Packs().OpenPatrolPackPanel();
  Run("wait 0.3\nexpect popups == 1\nexpect-text Security guard");
}

// Off the schedule, a default pack's cell sells its full-price twin, and only while that can still be bought.
TEST_F(ShopScreensTest, ADefaultPackOffTheScheduleSellsItsFullPriceTwin) {
  Run("tap ShopButton\nwait 0.5\nexpect-text Premium pack\nexpect-text Daily treasure\nexpect-text $4.99");
  const engine::Object& cell = *ShopPanel::Find()->GetObject().Find("#DefaultPack1");
  EXPECT_TRUE(cell.IsActive());
  rig.SetServiceMode("store", "succeed");
  Run("key escape\nwait 0.5\nbuy pack_premium_1_full\nwait 1.5\ntap Claim\nwait 1\ntap ShopButton\nwait 1.5");
  EXPECT_FALSE(cell.IsActive());  // a one-off product, kept for restore
  EXPECT_TRUE(ShopPanel::Find()->GetObject().Find("#DefaultPack3")->IsActive());
  // Each season sells twins of its own in the same cells.
  Run("key escape\nwait 0.5\nconsole MoveTimeToHalloween\nwait 1\ntap ShopButton\nwait 1");
  Run("expect-text Pumpkin chest\nexpect-text Daily treasure");
}

// In the first store the shop makes no offer by itself until the free first skill has been taken and its gift closed.
TEST_F(ShopScreensTest, TheFirstFreeSkillBringsTheStarterPackAndTheOffersThatFollow) {
  Run("console AddMoney 5000\nconsole UnlockUntil 1 110 Shelf_Plant_2\nwait 20");
  AnswerTheWindows();
  EXPECT_FALSE(Data().GlobalData.HasEnableAutoOpenPack);
  Run("tap PlayerLevelButton\nwait 1\ntap LevelUp\nwait 2\ntap Close\nwait 0.3\nexpect popups == 0");
  // The pack leaves him alone while he walks, and comes once he stands.
  EXPECT_TRUE(WalksWithoutAWindowFor(3));
  for (int looks = 0; looks < 8 && !Packs().IsShowing(); ++looks) Run("wait 0.25");
  Run("expect-text Starter pack");
  EXPECT_TRUE(Data().GlobalData.HasEnableAutoOpenPack);
}

// The offers that greet a player are made on a free screen, not over a window that the player opened meanwhile.
TEST_F(ShopScreensTest, TheGreetingOffersWaitForTheShopToClose) {
  Data().GlobalData.ShopSaveData.HasUnlockStarterPack = true;
  Run("restart 1");
  ShopPanel::Find()->OpenWithEntrance("TopUIShopButton");
  Run("wait 3\nexpect shop == 1\nexpect popups == 1");
  EXPECT_FALSE(Packs().IsShowing());
  Run("tap ShopPanel/Close\nwait 0.5\nexpect shop == 0\nexpect popups == 0");
  EXPECT_FALSE(Packs().IsShowing()) << "the player stands a moment first";
  EXPECT_THAT(AnswerTheWindows(kQuietSeconds, "Starter"), testing::ElementsAre("Starter"));
  Run("expect-text Starter pack");
}

// The kind of a click is that of the item clicked, or none, never the one of the click before.
TEST_F(ShopScreensTest, AClickCarriesOnlyItsOwnKind) {
  const auto kindOf = [] {
    const auto& record = AnalyticsEvent::Create("shop_click", Analytics::ReportLevel::Basic).EventValueDict;
    const auto kind =
        std::ranges::find(record, std::string("s_item_type"), &std::pair<std::string, platform::Value>::first);
    return kind == record.end() ? std::string() : TextOf(kind->second);
  };
  rig.SetServiceMode("store", "fail");
  Run("buy gem_20\nwait 0.5");
  EXPECT_EQ(kindOf(), "diamond");
  Run("buy SingleItem_speed\nwait 0.5");
  EXPECT_EQ(kindOf(), "");
}

// The "+" beside the diamonds scrolls the page to them; scrolling counts as having done something there.
TEST_F(ShopScreensTest, TheAddButtonLeadsToTheDiamonds) {
  Run("tap AddDiamonds\nwait 1\nexpect shop == 1\nexpect-text Best offer");
  const ui::Rect& page = ShopPanel::Find()->GetObject().Find("#Content")->Require<ui::Rect>();
  EXPECT_GT(page.at.y, 0);
  Run("tap ShopPanel/Close\nwait 0.3\nexpect shop == 0\nexpect popups == 0");
}

// Too few diamonds is no dead end: the shop opens at its diamonds, and the offer is back when it closes.
TEST_F(ShopScreensTest, TooFewDiamondsLeadToTheShopAndBack) {
  Data().SetDiamond(0);
  Run("console AddStar 6\nwait 2\ntap DoubleByDiamonds\nwait 1\nexpect shop == 1");
  Run("tap ShopPanel/Close\nwait 1\nexpect shop == 0\nexpect popups == 1\nexpect-text Level up!");
}

// A manager hired by voucher from the shop's cell is shown in the store: the shop gives way to him.
TEST_F(ShopScreensTest, AVoucherHireFromTheShopClosesTheShop) {
  Data().AddGlobalPlayerItem("UnlockManagerVoucher", 1, "test");
  Run("tap ShopButton\nwait 0.5\nexpect shop == 1");
  Packs().OpenAreaManagerStaffPanel("Area_0_Counter");
  Run("wait 0.5\ntap ForeverVoucher\nwait 1\nexpect shop == 0");
  EXPECT_EQ(Data().CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData["Area_0_Counter"], 1);
  EXPECT_EQ(Data().GetGlobalPlayerItem("UnlockManagerVoucher"), 0);
}

// The bundle's window speaks of its managers together.
TEST_F(ShopScreensTest, TheManagersBundleSpeaksOfThemAll) {
  Packs().OpenAllAreaManagerStaffPanel();
  Run("wait 0.5\nexpect-text Both Managers\nexpect-text Dozing guests are woken for you");
  EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains(testing::HasSubstr("by himself"))));
}

// A bundle of robots is offered only where a robot's station is open, and its cell goes with it.
TEST_F(ShopScreensTest, NoStationNoRobotBundle) {
  EXPECT_FALSE(ShopPanel::HasCleanBotBundlePack());
  Run("tap ShopButton\nwait 0.5\nexpect shop == 1");
  EXPECT_FALSE(ShopPanel::Find()->GetObject().Find("#RobotBundle")->IsActive());
  EXPECT_FALSE(ShopPanel::Find()->GetObject().Find("#ManagerBundle")->IsActive());
}

// A robot is sold only once its lounge has a couch for it to clean: before that, neither its station, nor its bubble,
// nor the shop offers it. A couch bought during play brings the dock, and the robot's sale, with the store's next load.
TEST_F(ShopScreensTest, ARobotIsSoldOnlyOnceItsLoungeIsOpen) {
  const auto robotOnSale = [this] {
    AnswerTheWindows();
    Run("tap ShopButton\nwait 0.5\nexpect shop == 1");
    const bool onSale = ShopPanel::Find()->GetObject().Find("#Robot1")->IsActive();
    Run("tap ShopPanel/Close\nwait 0.5");
    return onSale;
  };
  // The dock's bubble, which asks the player to hire the robot, shows exactly while the dock does.
  const auto dockStands = [] {
    const CleanBotStation* station = engine::World::Instance().FindFirst<CleanBotStation>(engine::Inactive::Include);
    if (!station) return false;
    EXPECT_EQ(station->GetObject().Find("#ForSale")->IsActive(), station->IsUnlocked());
    return station->IsUnlocked();
  };
  EXPECT_FALSE(dockStands());
  EXPECT_FALSE(robotOnSale());

  Run("console UnlockUntil 1 200 Area_TeaGarden\nwait 2");
  EXPECT_FALSE(dockStands());
  EXPECT_FALSE(robotOnSale());

  Run("console UnlockUntil 1 210 Vip_Table_1\nwait 2");
  EXPECT_FALSE(dockStands());
  EXPECT_FALSE(robotOnSale());

  Run("restart\nwait 2");
  EXPECT_TRUE(dockStands());
  EXPECT_TRUE(robotOnSale());
}

// Every helper that the shop sells comes with the card that shows him. One bought before his lounge opens is said to
// wait for it, and the camera does not leave the player to look at him in the dark.
TEST_F(ShopScreensTest, BuyingAHelperOpensTheCardThatShowsHim) {
  rig.SetServiceMode("store", "succeed");
  const engine::Object& later = *ResultPanel().GetObject().Find("#Later");
  for (const char* id : {"patrol_1", "Area_0_Counter", "Area_0_Lounge", "CleanBot_0_1"}) {
    SCOPED_TRACE(id);
    ShopItemManager::Instance()->Purchase(Item(id), nullptr, false);
    Run("wait 1.5");
    ASSERT_TRUE(ResultPanel().IsShowing());
    const std::vector<Cell> cells = ShownCells(*ResultPanel().GetObject().Find("#Lines"));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.front().name, Item(id).GetName());
    EXPECT_TRUE(cells.front().hasPicture);
    EXPECT_EQ(later.IsActive(), std::string_view(id) == "CleanBot_0_1");
    Run("tap Claim\nwait 1.5");
    EXPECT_FALSE(IsCentredOnScreen(Station().GetObject().Position()));
    Run("wait 4\nexpect popups == 0");
  }
}

// The frame that opens the whole page stays within a phone's budget, and closing it leaves nothing behind.
TEST_F(ShopScreensTest, OpeningTheShopFitsInAFrameAndClosingLeavesNothingBehind) {
  const engine::Object& window = ShopPanel::Find()->GetObject();
  const int objects = CountOf(window);
  const auto start = std::chrono::steady_clock::now();
  ShopPanel::Find()->OpenWithEntrance("TopUIShopButton");
  rig.Frame();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (!__has_feature(address_sanitizer)) EXPECT_LT(took.count(), 8);
  Run("wait 1.5\ntap ShopPanel/Close\nwait 1");
  EXPECT_EQ(CountOf(window), objects);
}

// The second store, where the banner shows and a pack for new areas is offered on arrival.
class BakeryShopTest : public PlayTest {
 protected:
  BakeryShopTest() { Run("console UnlockNextStore\nconsole GoToShop 1\nwait 5"); }
  static bool OnTheTopBar() { return Named("Packs").Find("NewArea")->IsActive(); }
};

// Ad removal takes the banner with it, and every line and cell that still sold it.
TEST_F(BakeryShopTest, AdRemovalTakesTheBannerAndWhatSoldIt) {
  Run("tap NewArea/NotNow\nwait 0.5");
  ASSERT_TRUE(AdManager::Instance()->IsBannerShowing);
  Run("tap ShopButton\nwait 0.5\nexpect-text No more adverts");
  const engine::Object& window = ShopPanel::Find()->GetObject();
  EXPECT_TRUE(window.Find("#SpecialSkills/#Cells/NoAds")->IsActive());
  rig.SetServiceMode("store", "succeed");
  Run("key escape\nwait 0.5\nbuy pack_noads\nwait 1.5\ntap Claim\nwait 1.5");
  EXPECT_FALSE(AdManager::Instance()->IsBannerShowing);
  EXPECT_FALSE(Shows("Placeholder banner advert"));
  Run("tap ShopButton\nwait 1.5");
  EXPECT_FALSE(window.Find("#SpecialSkills/#Cells/NoAds")->IsActive());
  EXPECT_FALSE(Shows("No more adverts"));  // the premium pack's line
  EXPECT_TRUE(Shows("Premium pack"));
}

TEST_F(BakeryShopTest, APackThatRunsOutWhileShownLeavesNoEmptyClock) {
  const engine::Object& clock = *PackPanelCanvas::Find()->GetObject().Find("#NewArea/#LeftTime");
  Run("expect-text 00:59:5");
  EXPECT_TRUE(clock.IsActive());
  Run("console TimeAddHours 2\nwait 1.5\nexpect-text New area pack");
  EXPECT_FALSE(clock.IsActive());
}

// Once bought, the next area brings the new-area pack back, and it opens by itself as soon as the screen is free.
TEST_F(BakeryShopTest, TheNextAreaOffersItsPackAgainByItself) {
  Run("expect-text New area pack\nexpect-text 00:59:5");
  rig.SetServiceMode("store", "succeed");
  Run("tap NewArea/Buy\nwait 1.5\ntap Claim\nwait 2\nexpect popups == 0");
  EXPECT_FALSE(OnTheTopBar());

  // The rows before the cake hall, bought by the console, and then its pad, paid by walking onto it.
  drive::Hand hand{[this] { rig.Frame(); }};
  Run("console AddMoney 5000");
  const auto isOnShow = [](const std::string& id) {
    return std::ranges::any_of(Store().unlockManager->ShowingUnlockers(),
                               [&id](const auto* pad) { return pad->ID() == id; });
  };
  for (int row = 0; row < 30 && !isOnShow("Area_Cakes"); ++row) {
    drive::BackOutToTheStore(rig, hand);
    Run("console UnlockNext\nwait 1.5");
  }
  drive::BackOutToTheStore(rig, hand);
  Run("walk-to Area_Cakes");
  for (int step = 0; step < 40 && !Data().IsUnlocked(1, 60, "Area_Cakes"); ++step) Run("wait 0.25");
  ASSERT_TRUE(Data().IsUnlocked(1, 60, "Area_Cakes"));
  const int64_t opened = ServerTimeLoader::TsInSec();
  // The camera shows the new hall first, and the pack waits for the player to have the store back and to stand.
  EXPECT_THAT(AnswerTheWindows(kQuietSeconds, "NewArea"), testing::Contains("NewArea"));
  ASSERT_TRUE(PackPanelCanvas::Find()->IsShowing());
  // Its hour runs from the moment the hall opened.
  const auto clock = [](int64_t left) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600), static_cast<int>(left / 60 % 60),
                  static_cast<int>(left % 60));
    return std::string(text);
  };
  const int64_t left = 3600 - (ServerTimeLoader::TsInSec() - opened);
  EXPECT_TRUE(Shows(clock(left)) || Shows(clock(left - 1)) || Shows(clock(left + 1))) << clock(left);
  EXPECT_TRUE(OnTheTopBar());
}

}  // namespace
}  // namespace Tolvane
