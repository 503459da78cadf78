#pragma once

#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AppStore.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane::IAP {

// The app store's question about an order, which it cannot draw itself. It sits above every canvas of the game, the
// purchase overlay included, and asks one question at a time.
class StoreDialog final : public engine::Component {
 public:
  static void Describe(engine::Fields<StoreDialog>& fields);

  void Ask(const platform::StoreQuestion& question, std::function<void(platform::StoreChoice)> answer);

 private:
  struct Question {
    platform::StoreQuestion question;
    std::function<void(platform::StoreChoice)> answer;
  };

  void OnWake() override;
  void ShowFirst();
  void Choose(platform::StoreChoice choice);

  engine::Ref<engine::Object> window;
  engine::Ref<ui::Text> product;
  engine::Ref<ui::Text> price;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<ui::Button> cancelButton;
  engine::Ref<ui::Button> laterButton;

  std::deque<Question> questions;
};

}  // namespace Tolvane::IAP
