#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Sprite.h"

namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

struct globalData;

// One side's progress at a glance: its furthest store, the player's level and diamonds, and when it was saved.
class CloudSaveUIItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<CloudSaveUIItem>& fields);

  void Set(const globalData& record, const engine::DateTime& savedAt);

  engine::Ref<ui::Button> button;

 private:
  void ShowStoreLevel(const globalData& record, int store);
  void ShowStorePicture(int store);

  engine::Ref<ui::Image> storeImage;
  engine::Ref<ui::Text> storeName;
  engine::Ref<ui::Text> storeLevel;
  engine::Ref<ui::Image> StoreExpBar;
  engine::Ref<ui::Text> storeExp;
  engine::Ref<ui::Text> playerLevel;
  engine::Ref<ui::Text> gem;
  engine::Ref<ui::Text> date;
  engine::Ref<ui::Text> time;
  std::vector<ui::Sprite> storeSprites;
};

// Lets the player choose between the device's progress and the cloud's, and asks again before acting on it.
// It also carries the developer panel of the cloud save.
class CloudSaveUI final : public engine::Component {
 public:
  static void Describe(engine::Fields<CloudSaveUI>& fields);

  void SetDeviceUI(const globalData& record, const engine::DateTime& time, std::function<void()> onSelect);
  void SetCloudUI(const globalData& record, const engine::DateTime& time, std::function<void()> onSelect);

  void Show();
  void Hide();
  void ShowDebug();
  bool IsOpening() const;
  // 0 for an item that the wallet has never held.
  static int GetGlobalPlayerItem(const globalData& record, const std::string& id);

 private:
  void OnWake() override;
  void Fill(CloudSaveUIItem& card, const globalData& record, const engine::DateTime& time,
            std::function<void()> onSelect);
  // Hides the others; null hides all three.
  void ShowPanel(const engine::Object* panel);
  void Confirm();

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<engine::Object> mainPanel;
  engine::Ref<CloudSaveUIItem> device;
  engine::Ref<CloudSaveUIItem> cloud;
  engine::Ref<engine::Object> secondConfirmPanel;
  engine::Ref<ui::Button> yesButton;
  engine::Ref<ui::Button> noButton;
  engine::Ref<engine::Object> debugPanel;
  std::function<void()> callback;
};

}  // namespace Tolvane
