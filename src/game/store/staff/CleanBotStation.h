#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/Brimwork.h"

namespace ui {
class Image;
}

namespace Tolvane {

struct ShopItem;

namespace Brimwork {
class DetectingZone;
namespace Workers {
class CleanBot;
}
}  // namespace Brimwork

// The pictures of the stores' clean bots.
class CleanBotStationIconSO final : public engine::Asset {
 public:
  struct CouchIDToSprite {
    static void Describe(engine::Fields<CouchIDToSprite>& fields);
    int storeIndex = 0;
    std::vector<std::string> couchIDs;  // for the author's eyes only
    std::string cleanBotID;
    ui::Sprite sprite;
  };

  static void Describe(engine::Fields<CleanBotStationIconSO>& fields);

  // None when the store has no such bot.
  ui::Sprite GetSpriteByStoreIndexAndID(int storeIndex, const std::string& cleanBotID) const;

  std::vector<CouchIDToSprite> couchIDToSprite;
};

// The dock of a clean bot. Until the bot is bought, stepping onto it offers the bot; from then on it shows its bought
// look, and a bar that says how full the bot's tray is.
class CleanBotStation final : public engine::Component {
 public:
  // The unlock row after which the station is on sale; none or disabled, from the start.
  struct UnlockCondition {
    static void Describe(engine::Fields<UnlockCondition>& fields);
    bool enable = false;
    int branch = 0;
    int order = 0;
    std::string id;
  };

  static void Describe(engine::Fields<CleanBotStation>& fields);

  bool HasPurchaseThis() const;
  // Shown in the store, bought or for sale.
  bool IsUnlocked() const;
  // The lounge that it serves has what the bot cleans: its unlock row is done, or it waits for none.
  bool IsReadyForWork() const;
  // Stands the dock as its purchase and its lounge have it. It is done as the store loads and when the bot is bought:
  // a lounge opened during play brings its dock with the store's next load.
  void Refresh();
  void AutoSetProgressBar();
  void DisableAllProgressBar();
  void UpdateSprite();

  // Picks the clean-bot rows of the store's work areas.
  int index = 0;
  // Its key in the store's shop record, and the id of the shop content that sells it.
  std::string id;
  // In the world.
  engine::Vec3 BinPoint;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override { UpdateSprite(); }
  void OnInteractableChanged(bool entered);
  void OnPurchaseSuccessWithShopItem(const ShopItem& item);

  UnlockCondition unlockCondition;
  std::vector<engine::Ref<engine::Object>> progressBars;
  engine::Ref<ui::Image> image;
  engine::Ref<CleanBotStationIconSO> CleanBotStationIconSO;
  engine::Ref<Brimwork::DetectingZone> detectingZone;
  engine::Ref<engine::Object> cleanStationModel;
  engine::Ref<Brimwork::Workers::CleanBot> cleanBot;
  std::vector<engine::Ref<engine::Object>> OnPurchaseActiveObjects;
  std::vector<engine::Ref<engine::Object>> OnPurchaseInactiveObjects;
};

// How full a clean bot's tray is, as a bar that eases toward it and changes colour as it fills.
class CleanBotProgressBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<CleanBotProgressBar>& fields);

  // The share of the gap that a frame of that length closes.
  static float Step(float seconds) { return engine::Clamp01(5 * seconds); }

 private:
  void OnUpdate() override;

  engine::Ref<Brimwork::InventoryManager> inventoryManager;
  engine::Ref<ui::Image> progressBar;
  tween::Gradient gradient;
  float _currentProgress = 0;
  float _targetProgress = 0;
};

}  // namespace Tolvane
