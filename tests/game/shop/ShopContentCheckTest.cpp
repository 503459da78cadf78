/*
 * Checks that the shop's content check accepts a minimal set of tables and refuses each of a list
 * of faults. Tables builds items, products and rules that refer to each other by id. Each fault
 * changes one thing in a fresh copy, and the check must throw a FormatError whose text contains
 * the expected piece. To add a case, add a Fault to the list at the end.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/data/config/ShopTables.h"
#include "game/shop/ShopContentCheck.h"
#include "game/shop/ShopPanelConfigSO.h"

namespace {

using namespace Tolvane;

// The least shop that can sell, and one fault put into it at a time.
struct Tables {
  Tables() {
    // The three entries cover a store product, a price in gems and a daily limit with an advert
    // price. Their ids are used again below, so renaming one here breaks the rules that name it.
    items.RawShopItemConfigs = {
        {.id = "gem_20", .iapID = "quib.gem.20", .content_type = {"gem"}, .content_value = {"20"}},
        {.id = "cash_1", .price_type = "gem", .price_value = 5, .content_type = {"cash"}, .content_value = {"3"}},
        {.id = "daily",
         .shopItemPurchaseLimitType = "daily",
         .writeShopItemPurchaseLimitValue = "3",
         .readShopItemPurchaseLimitValue = "3",
         .price_type = "ad",
         .content_type = {"gem"},
         .content_value = {"5"}}};
    products.IAPConfigs = {{.ID = "quib.gem.20", .StoreID = "quib.gem.20", .Price = 0.99}};
    // The same single offer fills all three pools, since an empty pool is itself a fault.
    rules._CashAreaConfig.CashSmallItems = rules._CashAreaConfig.CashMidItems =
        rules._CashAreaConfig.CashLargeItems = {{"cash_1", 1}};
    rules._GemAreaConfig.gemShopItemIds = {"gem_20"};
    rules._DailyAreaConfig.dailyAreaItemConfigs = {{"daily", true}};
    ShopPanelConfigSO::DefaultPackSequenceConfig step;
    step.shopItemIds = {"gem_20"};
    step.unlockConfig.store = 1;
    // Each of the three schedules needs at least one step, so they share this one.
    for (auto* config :
         {&rules._DefaultPackConfig, &rules._HalloweenDefaultPackConfig, &rules._ChristmasDefaultPackConfig}) {
      config->defaultPackSequenceConfig = {step};
    }
    rules._StarterPackConfig.shopItemId = "gem_20";
  }
  // The 4 is the number of stores; it is why a displayStore of "1,5" is refused as outside 1 to 4.
  void Check() const { CheckShopContent(items, products, rules, 4); }

  RawShopItemDatabase items;
  IAPConfigDatabase products;
  ShopPanelConfigSO rules;
};

struct Fault {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // Receives valid tables and puts the fault into them.
  std::function<void(Tables&)> put;
  const char* says;  // a piece of the refusal
};

// GoogleTest finds this by the type's namespace and prints the name where it would otherwise print
// raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class EveryFault : public testing::TestWithParam<Fault> {};

// The control for the faults below: if the untouched tables were refused, a refusal there would
// prove little.
TEST(ShopContentCheckTest, TheLeastShopPasses) { EXPECT_NO_THROW(Tables().Check()); }

TEST_P(EveryFault, IsRefusedWithItsFileItsRowAndWhatWasExpected) {
  Tables tables;
  GetParam().put(tables);
  try {
    tables.Check();
    // Reached only if Check returns. An exception of another type is not caught here and fails the
    // test as well.
    ADD_FAILURE() << "accepted";
  } catch (const engine::FormatError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().says));
  }
}

// Rows in the messages count from 1, so the fault in item 0 is reported as row 1. The rules have
// no rows, and their messages name the pool or schedule instead.
INSTANTIATE_TEST_SUITE_P(
    ShopContentCheckTest, EveryFault,
    testing::Values(
        Fault{"UnknownKind", [](Tables& t) { t.items.RawShopItemConfigs[0].content_type = {"gems"}; },
              "shop_items.json, row 1 (\"gem_20\")"},
        Fault{"UnknownLimit", [](Tables& t) { t.items.RawShopItemConfigs[1].shopItemPurchaseLimitType = "weekly"; },
              "row 2 (\"cash_1\")"},
        Fault{"BadNumber", [](Tables& t) { t.items.RawShopItemConfigs[2].readShopItemPurchaseLimitValue = "three"; },
              "row 3 (\"daily\")"},
        Fault{"NoContents",
              [](Tables& t) {
                // Types and values are parallel lists, so both are emptied; clearing one would
                // make a fault of unequal lengths instead.
                t.items.RawShopItemConfigs[1].content_type.clear();
                t.items.RawShopItemConfigs[1].content_value.clear();
              },
              "at least one content_type"},
        Fault{"UnknownProduct", [](Tables& t) { t.items.RawShopItemConfigs[0].iapID = "quib.gem.21"; },
              "an iapID that store_products.json has"},
        Fault{"UnknownStore", [](Tables& t) { t.items.RawShopItemConfigs[0].displayStore = "1,5"; },
              "displayStore numbers from 1 to 4"},
        Fault{"TwoOfAKind",
              [](Tables& t) {
                // Both lists get two entries, so the lengths agree and the repeated kind is the
                // only fault.
                t.items.RawShopItemConfigs[0].content_type = {"gem", "gem"};
                t.items.RawShopItemConfigs[0].content_value = {"1", "2"};
              },
              "at most one content"},
        Fault{"TwinWithAnotherLimit",
              [](Tables& t) {
                // The copy keeps the iapID of the first entry but has another limit. It is
                // appended as the fourth row, and the message names both entries.
                RawShopItemConfig twin = t.items.RawShopItemConfigs[0];
                twin.id = "gem_20_full";
                twin.shopItemPurchaseLimitType = "oncePerAccount";
                t.items.RawShopItemConfigs.push_back(twin);
              },
              "row 4 (\"gem_20_full\"): the purchase limit of \"gem_20\""},
        Fault{"DiscountOfOne", [](Tables& t) { t.items.RawShopItemConfigs[0].price_display_discount = 1; }, "below 1"},
        Fault{"ProductIdForm", [](Tables& t) { t.products.IAPConfigs[0].StoreID = "Gem20"; },
              "store_products.json, row 1"},
        Fault{"NoPrice", [](Tables& t) { t.products.IAPConfigs[0].Price = 0; }, "a Price above 0"},
        Fault{"UnknownPoolEntry", [](Tables& t) { t.rules._CashAreaConfig.CashMidItems = {{"cash_9", 1}}; },
              "shop_rules.json, CashMidItems: \"cash_9\" to name a shop item"},
        Fault{"EmptyPool", [](Tables& t) { t.rules._CashAreaConfig.CashLargeItems.clear(); },
              "CashLargeItems: at least one cash offer"},
        Fault{"EmptySchedule", [](Tables& t) { t.rules._ChristmasDefaultPackConfig.defaultPackSequenceConfig.clear(); },
              "_ChristmasDefaultPackConfig: at least one sequence step"},
        Fault{"BadgeOutside", [](Tables& t) { t.rules._GemAreaConfig.bestOfferDisplayIndex = 3; }, "badge indexes"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
