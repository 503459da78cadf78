/*
 * Declares an asset made of nested plain records, with a few const lookups over them. Each record
 * has a static Describe that names its members for engine::Fields, and the class's own Describe
 * names the top records, so the two have to be kept in step. Records refer to shop entries by id
 * and never by pointer; GenerateNewCashShopItems is the method that turns ids into ShopItem
 * objects. The lookups read the public members directly and cache nothing, so a changed list
 * counts from the next call.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/shop/ShopSaveData.h"

namespace Tolvane {

// What the shop window shows and when each pack is offered. Stores are numbered from 1 here.
class ShopPanelConfigSO final : public engine::Asset {
 public:
  using Ids = std::vector<std::string>;

  // Several ids share one icon, so entries that look alike need a single record.
  struct IdToIcon {
    static void Describe(engine::Fields<IdToIcon>& fields);

    Ids ids;
    ui::Sprite icon;
  };

  // The row of the first store that reveals the shop.
  struct ShowShowButtonOnUnlockerConfig {
    // Has no store member, unlike RowCondition, because its store is fixed.
    static void Describe(engine::Fields<ShowShowButtonOnUnlockerConfig>& fields);

    int branch = 0;
    int order = 0;
    std::string id;
  };

  struct CashAreaItem {
    static void Describe(engine::Fields<CashAreaItem>& fields);

    std::string id;
    // A weight within its own pool, not a share of 1: an entry of 2 in a pool that totals 8 is
    // drawn about a quarter of the time.
    float possibility = 0;
  };

  struct CashAreaConfig {
    static void Describe(engine::Fields<CashAreaConfig>& fields);

    int cashOfferDurationSec = 0;
    // Each of the three pools gives its own offer, so moving an entry to another pool changes
    // which entries it competes with.
    std::vector<CashAreaItem> CashSmallItems;
    std::vector<CashAreaItem> CashMidItems;
    std::vector<CashAreaItem> CashLargeItems;
  };

  struct GemAreaConfig {
    static void Describe(engine::Fields<GemAreaConfig>& fields);

    Ids gemShopItemIds;
    int bestOfferDisplayIndex = 0;
    int popularDisplayIndex = 0;
  };

  struct DailyAreaItemConfig {
    static void Describe(engine::Fields<DailyAreaItemConfig>& fields);

    // The key that IsShopItemHasFreeAD compares. Keep it unique, because a later entry with the
    // same id is never reached.
    std::string dailyFreeShopItemid;
    bool hasFreeAD = false;  // one copy a day needs no advert
  };

  struct DailyAreaConfig {
    static void Describe(engine::Fields<DailyAreaConfig>& fields);

    std::vector<DailyAreaItemConfig> dailyAreaItemConfigs;
  };

  struct DefaultPackSequenceConfig {
    enum class DefaultPackSequenceConfigShowType { UnlockConfig = 0, StoreLevel = 1, PreviousCountDown = 2 };
    // Boost.Describe knows only the enumerators listed here, so a new one has to be added to both
    // lines.
    BOOST_DESCRIBE_NESTED_ENUM(DefaultPackSequenceConfigShowType, UnlockConfig, StoreLevel, PreviousCountDown)

    struct LevelCondition {
      static void Describe(engine::Fields<LevelCondition>& fields);

      // Counts from 1, so the default 0 names no store.
      int store = 0;
      int storeLevel = 0;
    };

    struct RowCondition {
      static void Describe(engine::Fields<RowCondition>& fields);

      int store = 0;
      int branch = 0;
      int order = 0;
      std::string id;
    };

    static void Describe(engine::Fields<DefaultPackSequenceConfig>& fields);

    Ids shopItemIds;
    // The row, the store level and the wait below are all held and described whatever the type, so
    // a filled member alone does not show that it applies.
    DefaultPackSequenceConfigShowType type = DefaultPackSequenceConfigShowType::UnlockConfig;
    LevelCondition storeLevelConfig;
    RowCondition unlockConfig;
    int waitForPreviousSec = 0;
  };

  struct DefaultPackRandomLoopConfig {
    static void Describe(engine::Fields<DefaultPackRandomLoopConfig>& fields);

    Ids shopItemIds;
    float weight = 0;
    int durationSec = 0;
  };

  struct FullPricePack {
    static void Describe(engine::Fields<FullPricePack>& fields);

    std::string shopItemId;
    Ids shopItemIds;
  };

  // The packs of the sequence are offered in turn, and after them those of the loop at random.
  struct DefaultPackConfig {
    using DefaultPackDisplayState = Tolvane::DefaultPackDisplayState;

    static void Describe(engine::Fields<DefaultPackConfig>& fields);

    std::vector<DefaultPackSequenceConfig> defaultPackSequenceConfig;
    int lastSequenceConfigDurationSec = 0;
    std::vector<DefaultPackRandomLoopConfig> defaultPackRandomLoopConfig;
    std::vector<FullPricePack> DefaultPackIfHasNoDiscountConfig;
    Ids useSpecialEventTimerShopItemIds;
  };

  struct FestivalStarterPackConfig {
    static void Describe(engine::Fields<FestivalStarterPackConfig>& fields);

    int store = 0;
    int unlock_branch = 0;
    int unlock_order = 0;
    std::string unlock_id;
    std::string shopItemId;
  };

  // Holds one pack of its own and a list of further ones, each with its own store, row and
  // shopItemId.
  struct StarterPackConfig {
    static void Describe(engine::Fields<StarterPackConfig>& fields);

    int store = 0;
    int unlock_branch = 0;
    int unlock_order = 0;
    std::string unlock_id;
    std::string shopItemId;
    std::vector<FestivalStarterPackConfig> FestivalStarterPackConfigs;
  };

  // The three lists run in parallel.
  struct UnlockNewAreaPackConfig {
    static void Describe(engine::Fields<UnlockNewAreaPackConfig>& fields);

    Ids shopItemIds;
    // Index 2 here belongs to index 2 of shopItemIds, so an insertion or removal has to be made in
    // all three lists.
    std::vector<int> durationSecs;
    // std::vector<bool> packs its values as bits: read an element by value, since no bool& to it
    // can be taken.
    std::vector<bool> ifEnterStoreShow;
  };

  struct SequencePackUnlockConfig {
    static void Describe(engine::Fields<SequencePackUnlockConfig>& fields);

    int store = 0;
    int unlock_branch = 0;
    int unlock_order = 0;
    std::string unlock_id;
  };

  struct SequencePack {
    static void Describe(engine::Fields<SequencePack>& fields);

    Ids shopItemIds;
    std::vector<SequencePackUnlockConfig> sequencePackUnlockConfigs;
    int purchaseWaitSec = 0;
  };

  struct SequencePackConfig {
    static void Describe(engine::Fields<SequencePackConfig>& fields);

    std::vector<SequencePack> sequencePacks;
  };

  static void Describe(engine::Fields<ShopPanelConfigSO>& fields);

  // None for an id that no list names.
  std::optional<ui::Sprite> GetIconByShopItemId(const std::string& shopItemId) const;
  bool IsShopItemHasFreeAD(const std::string& shopItemId) const;
  // Draws one entry from each cash pool that is not empty, into both lists, ordered by price with the cheapest first.
  void GenerateNewCashShopItems(std::vector<ShopItem*>& shopItems, Ids& shopItemIds) const;

  std::vector<IdToIcon> ShopItemIdToIcons;
  ShowShowButtonOnUnlockerConfig _ShowShowButtonOnUnlockerConfig;
  CashAreaConfig _CashAreaConfig;
  GemAreaConfig _GemAreaConfig;
  DailyAreaConfig _DailyAreaConfig;
  DefaultPackConfig _DefaultPackConfig;
  // The same type as _DefaultPackConfig but with lists of its own, so an edit to one leaves the
  // others as they are.
  DefaultPackConfig _HalloweenDefaultPackConfig;
  DefaultPackConfig _ChristmasDefaultPackConfig;
  StarterPackConfig _StarterPackConfig;
  // Optional, unlike the members above, so an asset can go without it; test for a value before
  // reading.
  std::optional<UnlockNewAreaPackConfig> _UnlockNewAreaPackConfig;
  std::optional<SequencePackConfig> _SequencePackConfig;
  Ids AllPatrolShopItemIds;
  Ids AllManagerShopItemIds;
};

}  // namespace Tolvane
