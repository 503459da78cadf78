#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "game/debug/LogBook.h"

namespace ui {
class Button;
class RecyclingList;
class Text;
class TextField;
class Toggle;
}  // namespace ui

namespace Tolvane {

// The console's window: the log, filtered by kind and by a word, over a command line that lists the commands that
// fit what is typed. Enter runs the line, Tab completes it, up and down bring back earlier lines, and Escape or the
// grave key shut the window. While it is open the keyboard is the console's.
class ConsoleWindow final : public engine::Component {
 public:
  // Before the log's list lays out its rows for the frame.
  static constexpr int kOrder = -1;

  static void Describe(engine::Fields<ConsoleWindow>& fields);

  // Lines of the log as shown, after the filter and wrapped to the list's width.
  struct Line {
    std::int64_t serial;
    LogBook::Kind kind;
    std::string text;
  };
  const std::vector<Line>& ShownLines() const { return lines; }
  // A developer may type while an advert holds the game still.
  bool RunsWhileHeld() const override { return true; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnLateUpdate() override;

  void Run(const std::string& line);
  void OnKey(engine::Key key);
  void Complete();
  void ShowSuggestions();
  bool Passes(const LogBook::Entry& entry) const;
  void Rebuild();
  void CatchUp();
  bool IsFollowing() const;
  engine::Object* MakeRow(int index);
  engine::Color ColorOf(LogBook::Kind kind) const;

  engine::Ref<ui::TextField> commandLine;
  engine::Ref<ui::TextField> filterField;
  engine::Ref<ui::RecyclingList> logList;
  engine::Ref<ui::Toggle> infoToggle;
  engine::Ref<ui::Toggle> warningToggle;
  engine::Ref<ui::Toggle> errorToggle;
  engine::Ref<ui::Button> clearButton;
  engine::Ref<ui::Button> closeButton;
  engine::Ref<ui::Button> runButton;
  engine::Ref<ui::Text> countLabel;
  engine::Ref<engine::Object> suggestionList;
  engine::Template suggestionTemplate;
  int mostSuggestions = 6;
  float lineSize = 32;
  float lineMargin = 24;
  engine::Color infoColor;
  engine::Color warningColor;
  engine::Color errorColor;
  engine::Color commandColor;

  std::vector<Line> lines;
  float logFoot = 0;
  std::int64_t shownVersion = -1;
  std::int64_t lastSerial = -1;
  int passed = 0;
  bool filterChanged = true;
  float shownWidth = 0;
  std::vector<std::string> suggested;
};

}  // namespace Tolvane
