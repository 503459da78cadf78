/*
 * Shows the log book as filtered, wrapped rows above a command line with suggestions. Filter
 * changes only raise a flag; OnLateUpdate looks at that flag, the list's width and the book's
 * version, and either rebuilds the rows or catches up with the new messages. Rebuild is CatchUp
 * after a reset, so both take the same path from entry to Line to row. Typed lines go through Run
 * to the Console, and what it reports comes back by way of the log book.
 */
#include "game/debug/ConsoleWindow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/debug/Console.h"
#include "game/debug/DebuggerOpen.h"

namespace Tolvane {
namespace {

using Kind = LogBook::Kind;

// The list counts as read to its end this near the bottom, and then follows new lines.
constexpr float kFollowSlack = 0.002f;

// Breaks at the last blank that fits, or inside a word longer than the width.
std::vector<std::string> Wrapped(const std::string& text, float size, float width) {
  std::vector<std::string> pieces;
  // The text before start is already cut into pieces. x is the width laid out since then, and
  // sinceBlank the part of it from the last blank on, which carries over when the line breaks
  // there.
  std::size_t start = 0, lastBlank = std::string::npos;
  float x = 0, sinceBlank = 0;
  for (const ui::Font::Glyph& glyph : engine::State<ui::Font>().Shape(text)) {
    const float advance = glyph.advance * size;
    const std::size_t at = glyph.sourceIndex;
    if (text[at] == ' ') {
      lastBlank = at;
      sinceBlank = 0;
    } else if (x + advance > width && at > start) {
      const bool atBlank = lastBlank != std::string::npos && lastBlank > start;
      const std::size_t end = atBlank ? lastBlank : at;
      pieces.push_back(text.substr(start, end - start));
      start = atBlank ? lastBlank + 1 : at;
      x = atBlank ? sinceBlank : 0;
      lastBlank = std::string::npos;
    }
    x += advance;
    sinceBlank += advance;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string Stamp(float seconds) {
  const int whole = static_cast<int>(seconds);
  // Fractions are dropped and minutes run on past the hour: 75.9 seconds give 01:15, and 3725 give
  // 62:05.
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void ConsoleWindow::Describe(engine::Fields<ConsoleWindow>& fields) {
  ENGINE_FIELDS(fields, commandLine, filterField, logList, infoToggle, warningToggle, errorToggle, clearButton,
                closeButton, runButton, countLabel, suggestionList, suggestionTemplate, mostSuggestions, lineSize,
                lineMargin, infoColor, warningColor, errorColor, commandColor);
}
ENGINE_REGISTER(ConsoleWindow);

void ConsoleWindow::OnWake() {
  commandLine->onSubmit.Add(*this, &ConsoleWindow::Run);
  commandLine->onKey.Add(*this, &ConsoleWindow::OnKey);
  commandLine->onChanged.Add(*this, &ConsoleWindow::ShowSuggestions);
  filterField->onSubmit.Add(*this, [this] { commandLine->Focus(); });
  filterField->onKey.Add(*this, &ConsoleWindow::OnKey);
  filterField->onChanged.Add(*this, [this] { filterChanged = true; });
  for (ui::Toggle* toggle : {infoToggle.Get(), warningToggle.Get(), errorToggle.Get()}) {
    toggle->onChanged.Add(*this, [this] { filterChanged = true; });
  }
  clearButton->onClick.Add(*this, [] { LogBook::Instance().Clear(); });
  closeButton->onClick.Add(*this, [] { DebuggerOpen::Instance()->DebugClose(); });
  runButton->onClick.Add(*this, [this] { Run(commandLine->Value()); });
  logList->Init(0, [this](ui::RecyclingList&, int index) { return MakeRow(index); });
  // The margin before any suggestions cover the log. OnLateUpdate adds the covered height to this
  // value, not to the current margin, so repeated changes do not pile up.
  logFoot = ui::Rect::Of(logList->GetObject()).margin.bottom;
}

void ConsoleWindow::OnEnable() {
  commandLine->Focus();
  ShowSuggestions();
  filterChanged = true;
}

void ConsoleWindow::OnLateUpdate() {
  // The list of commands stands over the foot of the log, which ends above it so that the newest lines stay in sight.
  ui::Rect& logPlace = ui::Rect::Of(logList->GetObject());
  const float covered = suggestionList->ActiveSelf() ? ui::PlacementOf(*suggestionList).size.y : 0;
  if (logPlace.margin.bottom != logFoot + covered) {
    // Asked before the margin changes, because a shorter view would no longer stand at its end.
    const bool following = IsFollowing();
    logPlace.margin.bottom = logFoot + covered;
    if (following) logList->ScrollToEnd();
  }
  const float width = ui::PlacementOf(logList->GetObject()).size.x - 2 * lineMargin;
  if (filterChanged || width != shownWidth) {
    filterChanged = false;
    // The width is kept because every line was wrapped to it; a new one makes all the breaks
    // stale, so appending would not do.
    shownWidth = width;
    Rebuild();
  } else if (shownVersion != LogBook::Instance().Version()) {
    CatchUp();
  }
}

void ConsoleWindow::Run(const std::string& line) {
  if (engine::Trim(line).empty()) return;
  // Comes before the field is emptied, since line may refer to the field's own text, and before
  // CatchUp, so that the command and any refusal are in the book by then.
  Console::Instance().Submit(line);
  commandLine->SetValue("");
  // What was typed is read at once, wherever the log had been scrolled to.
  CatchUp();
  logList->ScrollToEnd();
}

void ConsoleWindow::OnKey(engine::Key key) {
  if (key == engine::Key::Escape || key == engine::Key::Grave) DebuggerOpen::Instance()->DebugClose();
  if (key == engine::Key::Tab) Complete();
}

void ConsoleWindow::Complete() {
  // From elsewhere, Tab only brings the focus back; it takes a second press to complete.
  if (!commandLine->Focused()) return commandLine->Focus();
  if (suggested.empty()) return;
  const Console::Command& command = Console::Instance().Commands().at(suggested.front());
  commandLine->SetValue(suggested.front() + (command.parameters.empty() ? "" : " "));
}

// The commands whose names begin with the first word typed, then those that hold it elsewhere.
void ConsoleWindow::ShowSuggestions() {
  // Trimmed, so a trailing blank does not yet count as the start of the arguments: "add " still
  // lists every match, while "add 5" lists only a command named add.
  const std::string typed = engine::Trim(commandLine->Value());
  const std::string word = engine::ToLower(typed.substr(0, typed.find(' ')));
  suggested.clear();
  if (!word.empty()) {
    std::vector<std::string> inside;
    for (const auto& [name, command] : Console::Instance().Commands()) {
      const std::string lower = engine::ToLower(name);
      if (lower.starts_with(word)) {
        suggested.push_back(name);
      } else if (engine::Contains(lower, word)) {
        inside.push_back(name);
      }
    }
    suggested.insert(suggested.end(), inside.begin(), inside.end());
    // A line that already names its command needs no list.
    if (typed.find(' ') != std::string::npos) {
      std::erase_if(suggested, [&](const std::string& name) { return engine::ToLower(name) != word; });
    }
  }
  // Cut after the two groups are joined, so names that begin with the word are kept first: with a
  // limit of 6, four of them leave room for two that hold it elsewhere.
  if (std::ssize(suggested) > mostSuggestions) suggested.resize(mostSuggestions);

  for (engine::Object* row : suggestionList->Children()) row->Destroy();
  for (const std::string& name : suggested) {
    const Console::Command& command = Console::Instance().Commands().at(name);
    engine::Object& row = suggestionTemplate.Instantiate(suggestionList.Get());
    row.SetName(name);
    row.GetInChildren<ui::Text>()->SetText(
        fmt::format("<color=gold>{}</color>  {}", Console::Usage(name, command), command.description));
    // The handler holds its own copy of the name, as the next call clears the list that the loop's
    // reference points into.
    row.Require<ui::Button>().onClick.Add(*this, [this, name, usesArguments = !command.parameters.empty()] {
      commandLine->SetValue(name + (usesArguments ? " " : ""));
      commandLine->Focus();
    });
  }
  suggestionList->SetActive(!suggested.empty());
}

bool ConsoleWindow::Passes(const LogBook::Entry& entry) const {
  switch (entry.kind) {
    case Kind::Info:
      if (!infoToggle->IsOn()) return false;
      break;
    case Kind::Warning:
      if (!warningToggle->IsOn()) return false;
      break;
    case Kind::Error:
    case Kind::Refusal:
      if (!errorToggle->IsOn()) return false;
      break;
    // No toggle governs typed commands, but the word filter below still applies to them.
    case Kind::Command:
      break;
  }
  const std::string& word = filterField->Value();
  return word.empty() || engine::Contains(engine::ToLower(entry.text), engine::ToLower(word));
}

void ConsoleWindow::Rebuild() {
  lines.clear();
  passed = 0;
  // Below the first serial CatchUp can take as new, so it goes through the whole book again.
  lastSerial = -1;
  CatchUp();
}

// Most changes only add messages at the end, and drop the oldest once the book is full: only they are set.
void ConsoleWindow::CatchUp() {
  const LogBook& book = LogBook::Instance();
  const bool following = IsFollowing();
  shownVersion = book.Version();
  // An empty book puts the oldest serial beyond the last one seen, so all the lines are dropped.
  const std::int64_t oldest = book.Entries().empty() ? lastSerial + 1 : book.Entries().front().serial;
  const auto gone = std::ranges::find_if(lines, [oldest](const Line& line) { return line.serial >= oldest; });
  std::int64_t counted = -1;
  // A message may fill several lines but counts once in passed. Lines stand in serial order, so a
  // change of serial marks the next message: dropping lines of serials 5, 5 and 6 lowers the count
  // by two.
  for (auto line = lines.begin(); line != gone; counted = (line++)->serial) passed -= line->serial != counted;
  lines.erase(lines.begin(), gone);

  for (const LogBook::Entry& entry : book.Entries()) {
    if (entry.serial <= lastSerial || !Passes(entry)) continue;
    ++passed;
    // Lines after a message's first stand under its text, not under its time.
    std::string lead = Stamp(entry.seconds) + "  ";
    for (const std::string& paragraph : engine::Split(entry.text, '\n')) {
      // The lower bound keeps the width positive before the list has a size: a width of 0 with
      // margins of 24 would give -48, and a lineSize of 32 is used instead.
      for (std::string& piece : Wrapped(lead + paragraph, lineSize, std::max(shownWidth, lineSize))) {
        lines.push_back({entry.serial, entry.kind, std::move(piece)});
      }
      lead = "          ";
    }
  }
  // Moves past entries the filter held back as well, so they are not tested again; a changed
  // filter goes through Rebuild, which starts over.
  if (!book.Entries().empty()) lastSerial = book.Entries().back().serial;
  countLabel->SetText(fmt::format("{} of {}", passed, book.Entries().size()));
  logList->SetCount(std::ssize(lines));
  if (following) logList->ScrollToEnd();
}

bool ConsoleWindow::IsFollowing() const {
  const ui::ScrollView& view = logList->GetObject().Require<ui::ScrollView>();
  const bool fits = view.content->Size().y <= ui::PlacementOf(logList->GetObject()).size.y;
  // Content that fits has nowhere to scroll, so it counts as following whatever its position says.
  return fits || view.NormalizedPosition() <= kFollowSlack;
}

engine::Object* ConsoleWindow::MakeRow(int index) {
  // The list may ask for a row outside the lines; null tells it there is none.
  if (index < 0 || index >= std::ssize(lines)) return nullptr;
  engine::Object& row = logList->NewItem();
  ui::Text& text = *row.GetInChildren<ui::Text>();
  text.SetText(lines[index].text);
  text.color = ColorOf(lines[index].kind);
  return &row;
}

engine::Color ConsoleWindow::ColorOf(Kind kind) const {
  switch (kind) {
    case Kind::Warning:
      return warningColor;
    case Kind::Error:
    case Kind::Refusal:
      return errorColor;
    case Kind::Command:
      return commandColor;
    default:
      return infoColor;
  }
}

}  // namespace Tolvane
