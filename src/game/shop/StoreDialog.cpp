#include "game/shop/StoreDialog.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/ShopTables.h"
#include "game/shop/ShopItemManager.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::IAP {
namespace {

// A store pass's track, by the one name that the passes, their seasons and the card of the purchase give it.
std::string PassTrackName(const IAPConfig& product) {
  return TranslateUtil::GetTranslationByKey(product.IsEliteHotelPass ? "HotelPass_Elite" : "HotelPass_Expert");
}

// The name the player knows the product by: that of the shop entry that sells it, or of the pass track that it opens.
std::string ProductName(const std::string& storeId) {
  const IAPConfig* row = GlobalConfigManager::Instance()->IAPConfigDatabase().GetIAPConfigByStoreID(storeId);
  if (!row) return storeId;
  if (const ShopItemManager* shop = ShopItemManager::Instance()) {
    for (const ShopItem& item : shop->ShopItems()) {
      if (item.iapID == row->ID && !item.GetName().empty()) return item.GetName();
    }
  }
  if (row->IsEliteHotelPass || row->IsExpertHotelPass) return PassTrackName(*row);
  return storeId;
}

}  // namespace

void StoreDialog::Describe(engine::Fields<StoreDialog>& fields) {
  ENGINE_FIELDS(fields, window, product, price, buyButton, cancelButton, laterButton);
}
ENGINE_REGISTER(StoreDialog);

void StoreDialog::OnWake() {
  window->SetActive(false);
  buyButton->onClick.Add(*this, [this] { Choose(platform::StoreChoice::Buy); });
  cancelButton->onClick.Add(*this, [this] { Choose(platform::StoreChoice::Cancel); });
  laterButton->onClick.Add(*this, [this] { Choose(platform::StoreChoice::AskLater); });
}

void StoreDialog::Ask(const platform::StoreQuestion& question, std::function<void(platform::StoreChoice)> answer) {
  questions.push_back({question, std::move(answer)});
  if (questions.size() == 1) ShowFirst();
}

void StoreDialog::ShowFirst() {
  const platform::StoreQuestion& first = questions.front().question;
  product->SetText(ProductName(first.productId));
  price->SetText(first.priceText);
  window->SetActive(true);
}

void StoreDialog::Choose(platform::StoreChoice choice) {
  if (questions.empty()) return;
  const auto answer = std::move(questions.front().answer);
  questions.pop_front();
  window->SetActive(false);
  if (!questions.empty()) ShowFirst();
  answer(choice);
}

}  // namespace Tolvane::IAP
