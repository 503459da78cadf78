#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace ui {

class Text;

// A question over everything else, made from the template "ui/dialog". It stays until one of its buttons is tapped.
class Dialog final : public engine::Component {
 public:
  struct Choice {
    std::string label;
    std::function<void()> action = nullptr;
  };

  static void Describe(engine::Fields<Dialog>& fields);
  // Each button is an object named after its label.
  static Dialog& Open(std::string title, std::string body, std::vector<Choice> choices);

  void Close();

 private:
  void AddButton(Choice choice);

  engine::Ref<Text> title;
  engine::Ref<Text> body;
  engine::Ref<engine::Object> buttons;
  engine::Template button;
};

}  // namespace ui
