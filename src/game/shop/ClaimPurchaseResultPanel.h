#pragma once

#include <string>
#include <vector>

#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/shop/ShopItemManager.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// A small picture of an upgrade that shows only when the purchase brought it.
class ClaimPurchaseResultShopItemIconActive final : public engine::Component {
 public:
  static void Describe(engine::Fields<ClaimPurchaseResultShopItemIconActive>& fields);

  void Set(const std::vector<ShopItemContent>& contents);

 private:
  bool CheckPurchaseRemoveAD = false;
  bool CheckPurchaseIncreaseSpeed = false;
  bool CheckPurchaseIncreaseCapacity = false;
};

// Shows what a purchase gave. Claiming sends the currencies flying to the HUD, whose counters catch up as they land;
// the purchase itself was granted before the panel opened.
class ClaimPurchaseResultPanel final : public PopCanvasPanelBase {
 public:
  using PurchaseResult = ShopItemManager::PurchaseResult;
  // The purchase's own caller hears of it through this.
  using Callback = std::function<void()>;

  // The picture that some packs show instead of, or beside, their lines.
  struct MainAreaConfig {
    static void Describe(engine::Fields<MainAreaConfig>& fields);

    std::vector<std::string> shopItemIDs;
    engine::Ref<engine::Object> showGameObject;
    bool dontShowSmallIcon = false;
  };

  struct MainArea {
    static void Describe(engine::Fields<MainArea>& fields);

    engine::Ref<engine::Object> mainObjectsParent;
    std::vector<MainAreaConfig> mainAreaConfigs;
    // The large picture of a pack, which takes the pack's own picture from the shop's table.
    engine::Ref<ui::Image> packPicture;
  };

  // A line for each kind of content. Staff are named one by one, so a bundle of them gets a line each, with the
  // portrait and the name of the entry that sells that one alone.
  struct OtherArea {
    static void Describe(engine::Fields<OtherArea>& fields);

    engine::Ref<engine::Object> OtherObjectsParent;
    engine::Ref<engine::Object> noads;
    engine::Ref<ui::Text> noadsText;
    engine::Ref<engine::Object> speed;
    engine::Ref<ui::Text> speedText;
    engine::Ref<engine::Object> capacity;
    engine::Ref<ui::Text> capacityText;
    engine::Ref<engine::Object> gem;
    engine::Ref<ui::Text> gemText;
    engine::Ref<engine::Object> toten;
    engine::Ref<ui::Text> tokenText;
    engine::Ref<engine::Object> cash;
    engine::Ref<ui::Text> cashText;
    engine::Ref<engine::Object> star;
    engine::Ref<ui::Text> starText;
    engine::Ref<engine::Object> particle;
    engine::Ref<ui::Text> particleText;
    engine::Ref<engine::Object> patrol;
    engine::Ref<ui::Text> patrolText;
    engine::Ref<engine::Object> manager;
    engine::Ref<ui::Text> managerText;
    engine::Ref<ui::Image> managerIcon;
    engine::Ref<engine::Object> cleanBot;
    engine::Ref<ui::Text> cleanBotText;
    engine::Ref<ui::Image> cleanBotIcon;
  };

  static void Describe(engine::Fields<ClaimPurchaseResultPanel>& fields);
  // Null before the boot has made it.
  static ClaimPurchaseResultPanel* Find();

  // `contents` are those that the entry held when it was bought. `callback` runs once, when the player claims.
  void Open(const std::string& shopItemId, const std::vector<ShopItemContent>& contents, PurchaseResult result,
            Callback callback);
  void PlayCollectEffect(const ShopItem* shopItem) const;

  void Open() override;
  // However it closes, by Claim or by the back key, the claim happens once.
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

 private:
  void OnWake() override;
  void OnStart() override;
  void Claim();
  void ShowLines(const std::vector<ShopItemContent>& contents);
  void ShowStaffLine(const ShopItemContent& content, const engine::Ref<engine::Object>& line,
                     const engine::Ref<ui::Text>& text, const engine::Ref<ui::Image>& icon);
  void HideLines();

  std::vector<engine::Ref<ClaimPurchaseResultShopItemIconActive>> claimPurchaseResultShopItemIconActives;
  std::string OnOpenSound;
  engine::Ref<ui::Text> titleText;
  engine::Ref<ui::Text> claimText;
  engine::Ref<ui::Button> claimButton;
  // Says that a helper bought ahead of the place where he works starts there once it opens.
  engine::Ref<engine::Object> waitsForItsPlace;
  MainArea mainArea;
  OtherArea otherArea;

  std::vector<engine::Ref<engine::Object>> staffLineCopies;  // the second and later staff of one kind
  std::string purchaseResultShopItem;  // by id, as entries are rebuilt when the catalogue refreshes
  Callback _purchaseResultCallback;
  bool isClaimPending = false;
};

}  // namespace Tolvane
