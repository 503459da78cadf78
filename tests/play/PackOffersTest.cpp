#include "PlayTest.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanel.h"

namespace Tolvane {
namespace {

// The first store, its shop revealed, selling for real money without asking.
class PackOffersTest : public PlayTest {
 protected:
  PackOffersTest() { Run("console ShopUnlock\nwait 1"); }

  static ShopItemManager& Shop() { return *ShopItemManager::Instance(); }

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
  for (int popups = 0; popups < 6 && CloseTopPopup(); ++popups) Run("wait 1");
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
  for (int popups = 0; popups < 6 && CloseTopPopup(); ++popups) Run("wait 1");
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

}  // namespace
}  // namespace Tolvane
