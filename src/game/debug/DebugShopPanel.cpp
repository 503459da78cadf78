/*
 * Builds a developer's shop list at start, with one button per shop item cloned from a template,
 * and lets another button show and hide the panel. A click carries only the item's id and finds
 * the item anew before purchasing it.
 */
#include "game/debug/DebugShopPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopItemManager.h"

namespace Tolvane {

void DebugShopPanel::Describe(engine::Fields<DebugShopPanel>& fields) {
  ENGINE_FIELDS(fields, openButton, buttonTemplate, panel);
}
ENGINE_REGISTER(DebugShopPanel);

void DebugShopPanel::UpdateOpenButtonName() {
  ui::Text* label = openButton->GetObject().GetInChildren<ui::Text>(engine::Inactive::Include);
  // The label names what the next click will do, so it has to be set again after each change of
  // the panel's state.
  if (label) label->SetText(panel->ActiveSelf() ? "Close" : "Debug Store Panel");
}

void DebugShopPanel::OnStart() {
  panel->SetActive(false);
  UpdateOpenButtonName();
  openButton->onClick.Add(*this, [this] {
    panel->SetActive(!panel->ActiveSelf());
    UpdateOpenButtonName();
  });
  engine::Object& original = buttonTemplate->GetObject();
  // The template is only a pattern and stays hidden; each copy is switched on by itself.
  original.SetActive(false);
  ShopItemManager* shop = ShopItemManager::Instance();
  // The open button is already wired by now, so it works without a shop too.
  if (!shop) return;
  for (const ShopItem& item : shop->ShopItems()) {
    engine::Object& copy = original.Clone(original.Parent());
    copy.SetActive(true);
    copy.SetName(item.id);
    if (ui::Text* label = copy.GetInChildren<ui::Text>(engine::Inactive::Include)) label->SetText(item.id);
    copy.Require<ui::Button>().onClick.Add(*this, [id = item.id] {
      // Looked up again, as the shop may have remade its catalogue since.
      if (ShopItemManager* shop = ShopItemManager::Instance()) {
        if (ShopItem* bought = shop->GetShopItemByID(id)) shop->Purchase(*bought, {}, false);
      }
    });
  }
}

}  // namespace Tolvane
