#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/ActivityPeriodConfig.h"

namespace ui {
class Button;
class Group;
class Text;
}  // namespace ui

namespace Tolvane::Pass {

// The offer of one paid track: what it holds in total, its price, and the button that buys it.
class HotelPassPreviewPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<HotelPassPreviewPanel>& fields);

  void Init(bool isExpertTrack, const std::string& shopName, const std::string& entrance, int diamond, int skillCoin,
            int currency, std::function<void()> onBuy);
  void Open();
  void Close();
  // Shows the store's price, or a spinner that keeps the button shut until the store answers.
  void RefreshPrice();
  void ShowDiscount(bool isDiscount, const std::string& timeLeft);
  void ShowAdsNote(bool show);
  // The festival's pass names its own products, and while its festival has not begun shows a note in place of the
  // price and keeps the button shut. Without it the current store's pass is asked.
  void SetProduct(std::function<std::string()> productId, std::function<std::string()> shutNote);
  bool IsOpen() const { return isOpen; }

  ActivityPeriodConfig::SpecialEventType specialEventType = ActivityPeriodConfig::SpecialEventType::Halloween;

 private:
  void OnStart() override;
  void OnBuyPass();

  engine::Ref<ui::Group> PreviewPanel;
  engine::Ref<ui::Text> Text_StoreName;
  engine::Ref<ui::Button> Btn_ClosePreview;
  engine::Ref<ui::Text> Text_Dimond;
  engine::Ref<ui::Text> Text_SkillCoin;
  engine::Ref<ui::Text> Text_Currency;
  engine::Ref<ui::Text> Text_Price;
  engine::Ref<ui::Text> Text_DiscountTime;
  engine::Ref<engine::Object> Obj_DiscountRoot;
  engine::Ref<engine::Object> Obj_Circle;
  engine::Ref<ui::Button> Btn_Buy;
  engine::Ref<engine::Object> Obj_AdsRoot;

  std::function<std::string()> product;
  std::function<std::string()> note;
  std::function<void()> buy;
  std::string shopEntrance;
  bool isOperated = false;
  bool isExpert = true;
  bool isOpen = false;
  float openTimePass = 0;
};

// The preview of one track: the plain one, and one for each seasonal event.
struct HotelPassPreviewPanelContainer {
  static void Describe(engine::Fields<HotelPassPreviewPanelContainer>& fields);

  HotelPassPreviewPanel& Current() const;
  void InitAll(bool isExpert, const std::string& shopName, const std::string& entrance, int diamond, int skillCoin,
               int currency, const std::function<void()>& onBuy) const;
  template <class Visit>
  void ForEach(Visit&& visit) const {
    visit(*DefaultPreviewPanel);
    for (const auto& panel : ActivityPreviewPanels) visit(*panel);
  }

  engine::Ref<HotelPassPreviewPanel> DefaultPreviewPanel;
  std::vector<engine::Ref<HotelPassPreviewPanel>> ActivityPreviewPanels;
};

}  // namespace Tolvane::Pass
