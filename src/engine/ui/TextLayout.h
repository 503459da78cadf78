#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace ui {

class Font;

// A stretch of text in one style. `<size=45>`, `<size=70%>` and `<color=gold>` open one; `</size>` and `</color>`
// return to the text's own style. Anything else between angle brackets is ordinary text.
struct TextRun {
  std::string text;
  float size = 0;
  std::string color;  // Empty for the text's own.
};

std::vector<TextRun> ParseTags(std::string_view tagged, float size);
std::string WithoutTags(std::string_view tagged);

// Glyphs set in lines, left-aligned, running down from y = 0.
struct TextBlock {
  struct Glyph {
    std::uint32_t id = 0;
    int run = 0;
    float x = 0;
    float size = 0;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float baseline = 0;
  };

  std::vector<Line> lines;
  glm::vec2 size{0};
};

// Breaks lines at line feeds, and between words where they would run past `width`. Wrapped lines are evened
// out, so that no last word stands alone.
TextBlock SetLines(const Font& font, const std::vector<TextRun>& runs, float width, float scale = 1);

}  // namespace ui
