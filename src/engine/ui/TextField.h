#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace ui {

// One line that the keyboard writes in while the field has it: a caret, a selection made with shift or all at once,
// paste, and the lines entered before, which the up and down keys bring back. A tap gives it the keyboard and puts the
// caret there. Positions are byte offsets that always fall between whole characters.
class TextField final : public Graphic, public PointerHandler {
 public:
  static void Describe(engine::Fields<TextField>& fields);

  const std::string& Value() const { return value; }
  // Puts the caret at the end.
  void SetValue(std::string text);

  void Focus();
  void Blur();
  bool Focused() const;

  std::size_t Caret() const { return caret; }
  // The selection runs from the anchor to the caret; they are equal when nothing is selected.
  std::size_t Anchor() const { return anchor; }
  std::string Selected() const;

  // Enter: the line is remembered and handed on. The field keeps it until told otherwise.
  engine::Signal<const std::string&> onSubmit;
  // The keys that move nothing in a line, such as Escape or Tab.
  engine::Signal<engine::Key> onKey;
  engine::Signal<const std::string&> onChanged;

  // Shown, greyed, while the field is empty.
  std::string hint;
  float size = 40;
  float padding = 16;
  int characterLimit = 240;
  int historyLimit = 64;
  engine::Color hintColor{0.5f, 0.5f, 0.55f};
  engine::Color selectionColor{0.35f, 0.6f, 1, 0.45f};

  void Paint(Painter& painter, engine::Vec2 room) const override;
  bool BlocksPointer() const override { return true; }
  // Typing goes on over a screen that holds the world still.
  bool RunsWhileHeld() const override { return true; }

 private:
  void OnUpdate() override;
  void OnDisable() override { Blur(); }
  void OnPointerDown() override;

  void Apply(const engine::Keystroke& stroke);
  void Move(std::size_t to, bool select);
  void Insert(std::string_view text);
  void Erase(std::size_t from, std::size_t to);
  void Recall(int step);
  void Changed();

  std::size_t Before(std::size_t position) const;
  std::size_t After(std::size_t position) const;
  // Where each boundary between characters lies, from the start of the text in canvas units.
  float OffsetOf(std::size_t position) const;
  std::size_t PositionAt(float offset) const;

  std::string value;
  std::size_t caret = 0;
  std::size_t anchor = 0;
  // Keeps the caret in sight in a line longer than the field.
  mutable float scroll = 0;
  float lastEdit = 0;

  std::vector<std::string> history;
  // Past the newest line, which is the one being written.
  std::size_t recalled = 0;
  std::string draft;
};

}  // namespace ui
