/*
 * Types rows of keystrokes into a focused text field and checks its text, its caret and what it
 * passes on. The fixture spawns one field and focuses it, because typed text reaches the field
 * only while it has the keyboard. Send types a row and steps once, and the tests read the field
 * after that step.
 */
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

namespace {

using engine::Key;
using engine::Keystroke;

class TextFieldTest : public EngineTest {
 protected:
  TextFieldTest() {
    Spawn(R"({"name": "Hud", "Canvas": {}, "children": [
      {"name": "Line", "Rect": [600, 100], "TextField": {"characterLimit": 12}}]})");
    field().Focus();
  }
  static ui::TextField& field() { return At<ui::TextField>("Hud/Line"); }
  void Send(const std::vector<Keystroke>& strokes) {
    // The whole row is typed before the single step, so its strokes have to take effect in order
    // within that step.
    for (const Keystroke& stroke : strokes) input.Type(stroke);
    Step();
  }

  engine::Input& input = engine::Input::Instance();
};

Keystroke Text(const char* text) { return {.text = text}; }
Keystroke Press(Key key, bool shift = false, bool control = false) {
  return {.key = key, .shift = shift, .control = control};
}

TEST_F(TextFieldTest, EditsAtTheCaretAndOverTheSelection) {
  struct Case {
    std::vector<Keystroke> strokes;
    std::string value;
    // Counts bytes, not characters: behind h and a letter of two bytes it is 3.
    std::size_t caret;
  };
  // The limit cuts what is inserted, not the text behind the caret: ten letters leave room for 01
  // of 0123. In the paste, newline and tab become spaces and the byte 1 is dropped, which makes
  // nine characters and leaves room for three marks. A key pressed without text, such as Space,
  // types nothing.
  const Case cases[] = {
      {{Text("abc"), Press(Key::Left), Press(Key::Left), Text("X")}, "aXbc", 2},
      // A character of two bytes goes at once, and the caret never stands inside it.
      {{Text("h\xC3\xA9llo"), Press(Key::Backspace), Press(Key::Backspace), Press(Key::Backspace)}, "h\xC3\xA9", 3},
      {{Text("h\xC3\xA9"), Press(Key::Left), Press(Key::Backspace)}, "\xC3\xA9", 0},
      {{Text("hello"), Press(Key::Home), Press(Key::Right, true), Press(Key::Right, true), Text("J")}, "Jllo", 1},
      {{Text("abc"), Press(Key::A, false, true), Press(Key::Delete)}, "", 0},
      {{Text("abc"), Press(Key::A), Press(Key::Space)}, "abc", 3},
      // A paste keeps one line of printable text, within the limit.
      {{Text("one\ntwo\t3\x01!!!!!!")}, "one two 3!!!", 12},
      {{Text("abcdefghij"), Press(Key::Home), Text("0123")}, "01abcdefghij", 2},
  };
  for (const Case& test : cases) {
    field().SetValue("");
    Send(test.strokes);
    EXPECT_EQ(field().Value(), test.value);
    EXPECT_EQ(field().Caret(), test.caret) << test.value;
    EXPECT_EQ(field().Anchor(), field().Caret()) << test.value;
  }
}

TEST_F(TextFieldTest, EnterHandsTheLineOnAndTheArrowsBringItBack) {
  std::vector<std::string> submitted;
  field().onSubmit.Add(field(), [&](const std::string& line) { submitted.push_back(line); });
  for (const char* line : {"first", "second", "second"}) {
    Send({Text(line), Press(Key::Enter)});
    field().SetValue("");
  }
  EXPECT_EQ(submitted, (std::vector<std::string>{"first", "second", "second"}));

  Send({Text("draft")});
  std::vector<std::string> recalled;
  for (const Key key : {Key::Up, Key::Up, Key::Up, Key::Down, Key::Down, Key::Down}) {
    Send({Press(key)});
    recalled.push_back(field().Value());
  }
  // Both equal lines were submitted, but Up meets "second" once before "first". Either end holds:
  // a third Up stays on the oldest line, and a third Down stays on the unsent draft.
  EXPECT_EQ(recalled, (std::vector<std::string>{"second", "first", "first", "second", "draft", "draft"}));
}

TEST_F(TextFieldTest, WhileItHasTheKeyboardTheGameHearsNoKey) {
  std::vector<Key> passedOn;
  field().onKey.Add(field(), [&](Key key) { passedOn.push_back(key); });
  input.SetKey(Key::Escape, true);
  Send({Press(Key::Escape)});
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  EXPECT_EQ(passedOn, std::vector<Key>{Key::Escape});

  // The key pressed for the field stays the field's until it is let go, even once the field has gone.
  field().Blur();
  Step();
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  // Only this release, seen by a step, ends the field's claim, so the next press reaches the game.
  input.SetKey(Key::Escape, false);
  Step();
  input.SetKey(Key::Escape, true);
  Step();
  EXPECT_TRUE(input.KeyDown(Key::Escape));

  Send({Text("lost")});
  EXPECT_EQ(field().Value(), "");
}

}  // namespace
