/*
 * Edits and draws a single line of UTF-8 text. Each frame the typed strokes go through Apply,
 * which turns them into caret moves, insertions, erasures or history steps; changes to the text
 * end in Changed, which tells the listeners. Caret and anchor are byte offsets into the value, and
 * the helpers that step or cut skip continuation bytes to keep them on character boundaries. Paint
 * settles the scroll that keeps the caret in view, and a tap reads that same scroll to find the
 * character under it.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/Group.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Placement.h"

namespace ui {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec4;

constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 3;

// UTF-8 continuation bytes have the form 10xxxxxx. In "é", stored as C3 A9, the first byte masks
// to C0 and the second to 80, so only the second continues a character.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A line holds no control characters: a pasted line break or tab becomes a space.
std::string Printable(std::string_view text) {
  std::string kept;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == '\n' || code == '\r' || code == '\t') {
      kept += ' ';
    } else if (code >= 0x20 && code != 0x7F) {
      kept += byte;
    }
  }
  return kept;
}

// Cuts at a character boundary.
std::string_view Prefix(std::string_view text, std::size_t bytes) {
  // Past this return, text[bytes] is a valid index. Cutting "aé" at 2 finds a continuation byte
  // there and steps back to 1, which leaves "a" rather than half a letter.
  if (bytes >= text.size()) return text;
  while (bytes > 0 && Continues(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

}  // namespace

void TextField::Describe(engine::Fields<TextField>& fields) {
  ENGINE_FIELDS(fields, hint, size, padding, color, hintColor, selectionColor, characterLimit, historyLimit);
}
ENGINE_REGISTER(TextField);

void TextField::SetValue(std::string text) {
  // The limit is counted in bytes, so "é" uses up two.
  value = Prefix(Printable(text), characterLimit);
  caret = anchor = value.size();
  Changed();
}

void TextField::Focus() {
  // Also while its object is being switched on, before its own enable.
  if (Enabled() && GetObject().IsActive()) engine::Input::Instance().TakeKeyboard(*this);
}

void TextField::Blur() { engine::Input::Instance().ReleaseKeyboard(*this); }

bool TextField::Focused() const { return engine::Input::Instance().KeyboardOwner() == this; }

std::string TextField::Selected() const {
  const auto [from, to] = std::minmax(caret, anchor);
  return value.substr(from, to - from);
}

void TextField::OnUpdate() {
  // A stroke may hand the keyboard elsewhere, and the rest of the typing goes with it.
  const std::vector<engine::Keystroke> typed = engine::Input::Instance().Typed();
  for (const engine::Keystroke& stroke : typed) {
    if (!Focused()) return;
    Apply(stroke);
  }
}

void TextField::OnPointerDown() {
  if (!Group::AllowsInteraction(GetObject())) return;
  Focus();
  const Placement place = PlacementOf(GetObject());
  if (const auto point = place.LocalPoint(engine::Input::Instance().PointerPosition())) {
    // Undoes the shift that Paint applies: with a padding of 16 and a scroll of 100, a tap at x =
    // 50 lies 134 into the text.
    Move(PositionAt(point->x - padding + scroll), false);
  }
}

void TextField::Apply(const engine::Keystroke& stroke) {
  // Restarts the blink, so the caret is lit right after a stroke.
  lastEdit = engine::Time::Unscaled();
  if (!stroke.text.empty()) return Insert(stroke.text);
  const auto [from, to] = std::minmax(caret, anchor);
  switch (stroke.key) {
    case Key::Left:
      // With a selection and no shift, the arrow only collapses it to the near end: for bytes 2 to
      // 5, left goes to 2 and right to 5.
      return Move(stroke.shift || from == to ? Before(caret) : from, stroke.shift);
    case Key::Right:
      return Move(stroke.shift || from == to ? After(caret) : to, stroke.shift);
    case Key::Home:
      return Move(0, stroke.shift);
    case Key::End:
      return Move(value.size(), stroke.shift);
    case Key::A:
      if (stroke.control) {
        anchor = 0;
        caret = value.size();
      }
      return;
    case Key::Backspace:
      return from != to ? Erase(from, to) : Erase(Before(caret), caret);
    case Key::Delete:
      return from != to ? Erase(from, to) : Erase(caret, After(caret));
    case Key::Up:
      return Recall(-1);
    case Key::Down:
      return Recall(1);
    case Key::Enter: {
      // A copy, because a listener may change the value while the line is being handed on. The
      // history and draft are settled first for the same reason.
      const std::string line = value;
      if (!line.empty() && (history.empty() || history.back() != line)) history.push_back(line);
      if (std::ssize(history) > historyLimit) history.erase(history.begin());
      recalled = history.size();
      draft.clear();
      return onSubmit.Emit(line);
    }
    case Key::Space:
      return;  // It arrives as text too.
    default:
      return onKey.Emit(stroke.key);
  }
}

void TextField::Move(std::size_t to, bool select) {
  caret = std::min(to, value.size());
  if (!select) anchor = caret;
}

void TextField::Insert(std::string_view text) {
  const auto [from, to] = std::minmax(caret, anchor);
  // With a limit of 240, 238 bytes written and 5 of them selected, 7 bytes fit. The inner min
  // keeps the unsigned subtraction from wrapping when the value is already over the limit.
  const std::size_t room = characterLimit - std::min<std::size_t>(characterLimit, value.size() - (to - from));
  // Copied within this statement, because Prefix returns a view into the temporary that Printable
  // made.
  const std::string kept(Prefix(Printable(text), room));
  value.replace(from, to - from, kept);
  caret = anchor = from + kept.size();
  Changed();
}

void TextField::Erase(std::size_t from, std::size_t to) {
  if (from >= to) return;
  value.erase(from, to - from);
  caret = anchor = from;
  Changed();
}

// With "a" and "b" remembered and "c" being written, up shows "b" and then "a", and two downs
// bring "c" back from the draft. Edits made to a recalled line are not written to the history, so
// stepping away drops them.
void TextField::Recall(int step) {
  if (history.empty()) return;
  if (recalled == history.size()) draft = value;
  // Signed, so that a step up from 0 gives -1 for the clamp instead of wrapping round.
  const auto next = static_cast<std::ptrdiff_t>(recalled) + step;
  recalled = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next, 0, std::ssize(history)));
  value = recalled == history.size() ? draft : history[recalled];
  caret = anchor = value.size();
  Changed();
}

void TextField::Changed() { onChanged.Emit(value); }

std::size_t TextField::Before(std::size_t position) const {
  if (position == 0) return 0;
  do --position;
  while (position > 0 && Continues(value[position]));
  return position;
}

std::size_t TextField::After(std::size_t position) const {
  if (position >= value.size()) return value.size();
  do ++position;
  while (position < value.size() && Continues(value[position]));
  return position;
}

float TextField::OffsetOf(std::size_t position) const {
  float offset = 0;
  for (const Font::Glyph& glyph : engine::State<Font>().Shape(value)) {
    if (glyph.sourceIndex >= position) break;
    offset += glyph.advance * size;
  }
  return offset;
}

std::size_t TextField::PositionAt(float offset) const {
  float x = 0;
  for (const Font::Glyph& glyph : engine::State<Font>().Shape(value)) {
    const float advance = glyph.advance * size;
    // The nearer edge wins: with two glyphs 20 wide, an offset of 9 lands before the first and 11
    // before the second.
    if (offset < x + advance / 2) return glyph.sourceIndex;
    x += advance;
  }
  return value.size();
}

void TextField::Paint(Painter& painter, Vec2 room) const {
  // At least 1, so that the lower bound of the clamp below stays under its upper one even in a
  // field narrower than its padding.
  const float width = std::max(room.x - 2 * padding, 1.f);
  const float caretAt = OffsetOf(caret);
  // Moves the scroll no more than it must: with a width of 100 and the caret at 150, a scroll of 0
  // becomes 50. An empty value forces it to 0, so the hint starts at the padding.
  scroll = std::clamp(scroll, std::max(caretAt - width, 0.f), caretAt);
  const auto toRoom = [&](float offset) { return padding + offset - scroll; };

  const HalfPlane sides[] = {{{1, 0}, padding}, {{-1, 0}, -(room.x - padding)}};
  painter.cuts = sides;
  const float baseline = room.y / 2 - Font::kCapHeight * size / 2;
  const Box line{{0, room.y / 2 - size * 0.6f}, {0, room.y / 2 + size * 0.6f}};
  if (caret != anchor) {
    const auto [from, to] = std::minmax(caret, anchor);
    const Vec4 shade = Channels(selectionColor);
    painter.PaintBox({{toRoom(OffsetOf(from)), line.min.y}, {toRoom(OffsetOf(to)), line.max.y}}, {shade, shade});
  }
  const Font& font = engine::State<Font>();
  const std::string_view shown = value.empty() ? std::string_view(hint) : std::string_view(value);
  const Vec4 ink = Channels(value.empty() ? hintColor : color);
  float x = 0;
  for (const Font::Glyph& glyph : font.Shape(shown)) {
    if (glyph.id != 0) painter.PaintGlyph(font, glyph.id, {toRoom(x), baseline}, size, 0, ink);
    x += glyph.advance * size;
  }
  // One cycle lasts a second, lit in its first half: 1.3 seconds after a stroke the remainder is
  // 0.3 and the caret shows, at 0.7 it does not.
  const bool blinkOn = std::fmod(engine::Time::Unscaled() - lastEdit, 2 * kBlinkSeconds) < kBlinkSeconds;
  if (Focused() && blinkOn) {
    const Vec4 caretInk = Channels(color);
    const float at = toRoom(caretAt);
    painter.PaintBox({{at - kCaretWidth / 2, line.min.y}, {at + kCaretWidth / 2, line.max.y}}, {caretInk, caretInk});
  }
  // The cuts belong to the painter and would otherwise still apply to whatever it draws next.
  painter.cuts = {};
}

}  // namespace ui
