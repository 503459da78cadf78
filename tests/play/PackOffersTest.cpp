#include <set>

#include "PlayTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/pass/HotelPassPreviewPanel.h"
#include "game/shop/ClaimPurchaseResultPanel.h"
#include "game/shop/InShopContent.h"
#include "game/shop/PackLines.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/PackPanels.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/StoreDialog.h"

namespace Tolvane {
namespace {

// The first store, its shop revealed, selling for real money without asking.
class PackOffersTest : public PlayTest {
 protected:
  PackOffersTest() { Run("console ShopUnlock\nwait 1"); }

  static ShopItemManager& Shop() { return *ShopItemManager::Instance(); }
  static ClaimPurchaseResultPanel& Card() { return *ClaimPurchaseResultPanel::Find(); }

  // The lines that a view of a pack shows, by the kind that each names, with their texts.
  static std::map<std::string, std::string> ShownLines(const engine::Object& view) {
    std::map<std::string, std::string> lines;
    for (const engine::Object* line : view.Find("#Lines")->Children()) {
      if (!line->ActiveSelf()) continue;
      std::string& text = lines[line->Name()];
      for (const ui::Text* part : line->GetAllInChildren<ui::Text>()) text += part->GetText();
    }
    return lines;
  }
  static std::set<std::string> KindsOf(const std::map<std::string, std::string>& lines) {
    std::set<std::string> kinds;
    for (const auto& [kind, text] : lines) kinds.insert(kind);
    return kinds;
  }
  // What the card shows of a purchase of the entry, claimed at once.
  std::map<std::string, std::string> CardOf(const ShopItem& item) {
    Card().Open(item.id, item.contents, ShopItemManager::PurchaseResult::Success, nullptr);
    Run("wait 0.5");
    std::map<std::string, std::string> lines = ShownLines(Card().GetObject());
    Run("tap Claim\nwait 0.5");
    return lines;
  }

  // The entries that sell what this one sells: itself, and the same pack at another price.
  static std::vector<const ShopItem*> SameProduct(const std::string& id) {
    const ShopItem& bought = *Shop().GetShopItemByID(id);
    std::vector<const ShopItem*> sellers;
    for (const ShopItem& item : Shop().ShopItems()) {
      if (item.id == id || (!item.iapID.empty() && item.iapID == bought.iapID)) sellers.push_back(&item);
    }
    return sellers;
  }

  // Where the entry is offered now: on the shop's page, on the top bar or in an offer that opens by itself.
  std::vector<std::string> WhereOffered(const ShopItem& item) {
    std::vector<std::string> places;
    if (Shop().GetCurrentAvaliableStartPackShopItemId() == item.id) places.emplace_back("starter");
    if (Shop().GetCurrentAvaliableUnlockNewAreaPack() == item.id) places.emplace_back("new area");
    std::vector<ShopItem*> listed;
    for (const ShopItem* pack : Shop().GetCurrentAvaliableDefaultPackShopItemsOnTopUI(listed)) {
      if (pack->id == item.id) places.emplace_back("top bar");
    }
    for (const ShopItem* pack : Shop().GetCurrentAvalibleSequencePackShopItems(listed)) {
      if (pack->id == item.id) places.emplace_back("sequence");
    }
    ShopPanel& page = *ShopPanel::Find();
    if (!page.IsShowing()) page.OpenWithEntrance("TopUIShopButton");
    Run("wait 0.5");
    if (page.ShowBuyButton(item.id)) places.emplace_back("shop");
    Run("key escape\nwait 1");
    return places;
  }
};

struct Pack {
  const char* name;
  const char* setUp;          // what brings the pack on offer
  const char* id;             // what the player buys
  bool fromItsOffer = false;  // in the popup that offers it, rather than in the shop
};

void PrintTo(const Pack& pack, std::ostream* out) { *out << pack.name; }

class EveryPack : public PackOffersTest, public testing::WithParamInterface<Pack> {};

// Once bought, a pack that its limit sells once is not offered again after a restart: neither where it was bought,
// nor under the other entry that sells it at another price, nor when its offer begins only later.
TEST_P(EveryPack, BoughtOnceIsNotOfferedAgainAfterARestart) {
  const Pack& pack = GetParam();
  Run(pack.setUp);
  AnswerTheWindows();
  rig.SetServiceMode("store", "succeed");
  if (pack.fromItsOffer) {
    PackPanelCanvas::Find()->OpenPatrolPackPanel();
    Run("wait 1\ntap Buy");
  } else {
    Run(std::string("buy ") + pack.id);
  }
  Run("wait 1.5\ntap Claim\nwait 2");
  ASSERT_EQ(Reading("paid"), 1);
  Run("restart 1\nwait 3");
  // The row that begins the default packs' offers, which may begin only now.
  if (!Data().IsUnlocked(1, 110, "Shelf_Plant_2")) Run("console UnlockUntil 1 110 Shelf_Plant_2\nwait 3");
  AnswerTheWindows();
  for (const ShopItem* seller : SameProduct(pack.id)) {
    SCOPED_TRACE(seller->id);
    EXPECT_TRUE(Shop().HasReachPurchaseLimit(*seller));
    EXPECT_THAT(WhereOffered(*seller), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    PackOffersTest, EveryPack,
    testing::Values(Pack{"FestivePackAtFullPriceBeforeItsOffer", "console MoveTimeToChristmas\nwait 1",
                         "pack_christmas_1_full"},
                    Pack{"FestivePackOnOffer",
                         "console MoveTimeToChristmas\nwait 1\nconsole UnlockUntil 1 110 Shelf_Plant_2\nwait 3",
                         "pack_christmas_1"},
                    Pack{"SpookyPackAtFullPrice", "console MoveTimeToHalloween\nwait 1", "pack_halloween_1_full"},
                    Pack{"DailyTreasureAtFullPrice", "wait 1", "pack_premium_3_full"},
                    Pack{"StarterPack", "console UnlockUntil 1 30 Cashier_1\nwait 3", "pack_starter"},
                    Pack{"NewAreaPack", "console UnlockUntil 1 100 Area_Greenhouse\nwait 3", "pack_area_1"},
                    Pack{"SequencePack", "wait 1", "pack_seq_a1"}, Pack{"NoAdverts", "wait 1", "pack_noads"},
                    Pack{"Guard", "wait 1", "patrol_1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pack says in its offer and in its cell in the shop all that its card then shows it gave, each amount with
// what it is an amount of.
TEST_F(PackOffersTest, WhatAPackOffersIsAllThatItsCardShows) {
  using Kind = ShopItemContentType;
  PackPanelBase& offer = PackPanelCanvas::Find()->GetObject().Find("#Normal/Starter")->Require<PackPanelBase>();
  InShopContentPack& cell = ShopPanel::Find()->GetObject().Find("#StarterPack")->Require<InShopContentPack>();
  const std::set<Kind> listed = {Kind::cash,
                                 Kind::gem,
                                 Kind::star,
                                 Kind::token,
                                 Kind::noads,
                                 Kind::special,
                                 Kind::permanent_increase_speed,
                                 Kind::permanent_increase_capacity,
                                 Kind::permanent_particle};
  int packs = 0;
  for (const ShopItem& item : Shop().ShopItems()) {
    // Staff come with their own windows, which name and picture them.
    if (!std::ranges::all_of(item.contents, [&](const ShopItemContent& c) { return listed.contains(c.type); })) {
      continue;
    }
    SCOPED_TRACE(item.id);
    ++packs;
    ASSERT_TRUE(offer.Refresh(item.id));
    ShowPackLines(cell, item, "Shop_NoadsDescriptionShort");
    const auto card = CardOf(item);
    for (const auto& view : {ShownLines(offer.GetObject()), ShownLines(cell.GetObject())}) {
      EXPECT_EQ(KindsOf(view), KindsOf(card));
      for (const auto& [kind, text] : view) EXPECT_THAT(text, testing::ContainsRegex("[a-z]")) << kind;
    }
  }
  EXPECT_GE(packs, 20);
}

// The sparkle trail stays in every pack that holds it once the player owns it: a pack bought then offers and shows it
// with the rest, gives the rest at its price and leaves the trail his.
TEST_F(PackOffersTest, AnOwnedTrailStaysInEveryPack) {
  std::set<std::string> withTrail;
  for (const ShopItem& item : Shop().ShopItems()) {
    if (item.HasContentType(ShopItemContentType::permanent_particle)) withTrail.insert(item.id);
  }
  ASSERT_FALSE(withTrail.empty());
  rig.SetServiceMode("store", "succeed");
  Data().GlobalData.ShopSaveData.HasUnlockStarterPack = true;
  Run("console MoveTimeToChristmas\nwait 1\nbuy pack_starter\nwait 1.5");
  EXPECT_TRUE(KindsOf(ShownLines(Card().GetObject())).contains("Trail"));
  Run("tap Claim\nwait 2");
  ASSERT_TRUE(Data().GlobalData.HasPurchasePermanentParticleEffect());
  for (const ShopItem& item : Shop().ShopItems()) {
    EXPECT_EQ(item.HasContentType(ShopItemContentType::permanent_particle), withTrail.contains(item.id)) << item.id;
  }
  const int diamonds = Data().GetDiamond();
  Run("buy pack_christmas_1_full\nwait 1.5");
  EXPECT_THAT(KindsOf(ShownLines(Card().GetObject())), testing::ElementsAre("Gems", "Tokens", "Trail"));
  Run("tap Claim\nwait 2");
  EXPECT_EQ(Data().GetDiamond(), diamonds + 160);
  EXPECT_TRUE(Data().GlobalData.HasPurchasePermanentParticleEffect());
}

// One pack, one picture: its button on the top bar, its offer, its cell in the shop and its card show the same one, and
// two packs are told apart by theirs, in the festive look as in the usual one.
TEST_F(PackOffersTest, APackShowsOnePictureEverywhere) {
  Data().GlobalData.ShopSaveData.HasUnlockStarterPack = true;
  Run("console MoveTimeToChristmas\nwait 1\nconsole UnlockUntil 1 110 Shelf_Plant_2\nwait 3");
  AnswerTheWindows();
  const auto pictureOf = [](const engine::Object* object) {
    return object ? object->Require<ui::Image>().GetSprite().Name() : std::string("none");
  };
  struct Place {
    std::string button, cell, id;
  };
  std::set<std::string> packs;
  for (const Place& place :
       {Place{"Starter", "#StarterPack", "pack_starter"}, Place{"Default1", "#DefaultPack1", "pack_christmas_1"}}) {
    SCOPED_TRACE(place.id);
    std::map<std::string, std::string> pictures;
    pictures["button"] = pictureOf(Named("Packs").Find(place.button + "/Icon"));
    Run("tap " + place.button + "\nwait 1");
    for (const PackPanelBase* offer : engine::World::Instance().FindAll<PackPanelBase>()) {
      if (offer->GetObject().IsActive()) pictures["offer"] = pictureOf(offer->GetObject().Find("#Stage/Art"));
    }
    Run("tap NotNow\nwait 1\ntap ShopButton\nwait 1");
    pictures["shop"] = pictureOf(ShopPanel::Find()->GetObject().Find(place.cell + "/#Art"));
    Run("key escape\nwait 1");
    const ShopItem& item = *Shop().GetShopItemByID(place.id);
    Card().Open(item.id, item.contents, ShopItemManager::PurchaseResult::Success, nullptr);
    Run("wait 0.5");
    pictures["card"] = pictureOf(Card().GetObject().Find("#Main/Pack"));
    Run("tap Claim\nwait 0.5");
    ASSERT_EQ(pictures.size(), 4u);
    for (const auto& [place, picture] : pictures) EXPECT_EQ(picture, pictures["card"]) << place;
    packs.insert(pictures["card"]);
  }
  EXPECT_EQ(packs.size(), 2u);
}

// The app store's question names a product as the window that sells it does: an upgrade for good by the words that its
// card then gives it; and a store pass's track has one name on its previews in every season, in the dialog and on the
// card of the purchase.
TEST_F(PackOffersTest, TheStoreDialogNamesAProductAsTheGameDoes) {
  IAP::StoreDialog& dialog = *engine::World::Instance().FindFirst<IAP::StoreDialog>(engine::Inactive::Include);
  const auto asked = [&](const std::string& product) {
    dialog.Ask({product, "$1.00"}, [](platform::StoreChoice) {});
    Run("wait 0.1");
    std::vector<std::string> texts = ui::VisibleTexts();
    Run("tap StoreCancel\nwait 0.1");
    return texts;
  };
  for (const char* id : {"SingleItem_carry", "SingleItem_speed"}) {
    SCOPED_TRACE(id);
    const ShopItem& item = *Shop().GetShopItemByID(id);
    const auto card = CardOf(item);
    ASSERT_EQ(card.size(), 1u);
    EXPECT_THAT(asked(item.iapID), testing::Contains(card.begin()->second));
  }

  Run("console MoveTimeToChristmas\nwait 1");
  const engine::Object& card = PopPanelManager::Instance()->GetPopPanel<ClaimPurchaseResultPanel>().GetObject();
  for (const auto& [track, product] :
       {std::pair("Elite", "quib.fund.elite.store.0"), {"Expert", "quib.fund.pro.store.0"}}) {
    SCOPED_TRACE(track);
    const std::string name = card.Find(std::string("#") + track + "Pass/#Name")->Require<ui::Text>().GetText();
    int previews = 0;
    for (const Pass::HotelPassPreviewPanel* preview :
         engine::World::Instance().FindAll<Pass::HotelPassPreviewPanel>(engine::Inactive::Include)) {
      const engine::Object& window = preview->GetObject();
      if (!window.Name().starts_with(track)) continue;
      ++previews;
      EXPECT_EQ(window.Find("#Band/#Title")->Require<ui::Text>().GetText(), name) << window.Name();
    }
    EXPECT_GE(previews, 3) << "the plain preview and one a season";
    EXPECT_THAT(asked(product), testing::Contains(name));
  }
}

}  // namespace
}  // namespace Tolvane
