#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Rect;
class Text;
}  // namespace ui

namespace Tolvane {

class InShopContentBundlePack;
class InShopContentCharacterArea;
class InShopContentCleanBotBundlePack;
class InShopContentDailyArea;
class InShopContentGemArea;
class InShopContentMoneyArea;
class InShopContentPack;
class InShopContentPackDefaultPack;
class InShopContentSpecialSkillArea;
class InShopContentVIpManagerBundlePack;
struct ShopItem;

// The shop window of a store: one long page of everything on sale, redrawn every second while it is open. Other
// screens open it at the part that the player came for.
class ShopPanel final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<ShopPanel>& fields);
  // Null outside a store.
  static ShopPanel* Find();
  // Whether the store has a bundle of robots to offer.
  static bool HasCleanBotBundlePack();

  void OpenWithEntrance(const std::string& entrance);
  void OpenAndGotoGem(const std::string& entrance);
  void OpenAndGotoMoney(const std::string& entrance);
  void OpenAndGotoCleanBotBundle(const std::string& entrance);
  void Open() override;
  void Close() override;
  bool PausesCameraFocus() const override { return true; }
  void Refresh();
  // The buy button of the cell that offers this entry now, scrolled into view; null when none does. For test
  // equipment, which buys as a player would.
  const ui::Button* ShowBuyButton(const std::string& shopItemId);

  // Runs at every close.
  engine::Signal<> OnPanelClose;

  int CASH_SHOP_ITEM_NUM = 3;
  int GEM_SHOP_ITEM_NUM = 6;
  int DAILY_SHOP_ITEM_NUM = 3;
  int CASH_GEM_ITEM_NUM = 3;
  int SART_GEM_ITEM_NUM = 2;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void GotoArea(const engine::Object& area, float speed);
  float ScrollPositionFor(const engine::Object& part, float belowTop) const;
  // Of the window onto the page.
  float ShownHeight() const;
  void RearmOperatedCheck();
  engine::Routine ReportStayRoutine();

  void RefreshPack(InShopContentPack& cell, const ShopItem& item);
  void RefreshStarterAndNewAreaPacks();
  void RefreshSequencePacks();
  void RefreshDefaultPacks();
  void RefreshSpecialSkills();
  void RefreshCharacters();
  void RefreshVipManagerBundle();
  void RefreshCleanBotBundle();
  void RefreshCashOffers();
  void RefreshGems();
  void RefreshDailyOffers();
  // Replaces whatever the button did with buying this entry.
  void BindBuy(ui::Button& button, const ShopItem& item, bool countsAsOperated);
  void OnClickBuy(const std::string& shopItemId, bool countsAsOperated);

  engine::Ref<InShopContentPack> starterPack;
  engine::Ref<InShopContentPack> unlockNewAreaPack;
  std::vector<engine::Ref<InShopContentPack>> inShopContentCashGemPacks;
  std::vector<engine::Ref<InShopContentPack>> inShopContentStarGemPacks;
  std::vector<engine::Ref<InShopContentPackDefaultPack>> inShopContentPackDefaultPacks;
  engine::Ref<InShopContentSpecialSkillArea> inShopContentSpecialSkillArea;
  engine::Ref<InShopContentCharacterArea> inShopContentCharacterArea;
  engine::Ref<InShopContentVIpManagerBundlePack> inShopContentVIpManagerBundlePack;
  engine::Ref<InShopContentCleanBotBundlePack> inShopContentCleanBotBundlePack;
  engine::Ref<InShopContentMoneyArea> inShopContentMoneyArea;
  engine::Ref<InShopContentGemArea> inShopContentGemArea;
  engine::Ref<InShopContentDailyArea> inShopContentDailyArea;

  engine::Ref<ui::Rect> content;
  engine::Ref<engine::Object> rootPanel;
  engine::Ref<ui::Button> closeButton;
  engine::Ref<ui::Text> title;

  std::vector<ShopItem*> cashOffersShopItemList;
  std::vector<ShopItem*> gemsShopItemList;
  std::vector<ShopItem*> dailyOffersShopItemList;
  std::vector<ShopItem*> defaultPackShopItemOnTopUIList;
  std::vector<ShopItem*> sequenceShopItemList;
  std::vector<std::pair<engine::Ref<ui::Button>, std::string>> boundButtons;

  float openTime = 0;
  bool isOperated = false;
  float initScrollY = 0;
  bool playingGoToAnim = false;
  std::function<float()> GetGotoPosFunc;
  float scrollSpeed = 0;
  engine::Task refreshing;
  engine::Task stayReport;
};

// For a screen that sells for diamonds and finds the wallet short: the shop opens at its diamonds, and `reShow` runs
// once when it closes. Cancel the subscription if the screen comes back some other way first.
engine::Subscription LeaveForDiamonds(const std::string& entrance, engine::Component& owner,
                                      std::function<void()> reShow);

}  // namespace Tolvane
