/*
 * Turns a tagged string into styled runs, and runs into lines of placed glyphs. ParseTags splits
 * the string, FillLines feeds the shaped glyphs to a LineSetter that gathers words and breaks
 * lines greedily, and SetLines repeats that in narrower widths to even the lines out. A glyph
 * refers to its style by run index, so a block is read together with the runs it was made from.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/ui/Font.h"

namespace ui {
namespace {

// Lets a text be laid out again in exactly the width that it measured.
constexpr float kWidthTolerance = 0.01f;

bool ApplyTag(std::string_view tag, float ownSize, TextRun& style) {
  if (tag == "/size") {
    style.size = ownSize;
  } else if (tag == "/color") {
    style.color.clear();
  } else if (tag.starts_with("color=")) {
    style.color = tag.substr(tag.find('=') + 1);
  } else if (tag.starts_with("size=")) {
    const float number = std::strtof(std::string(tag.substr(tag.find('=') + 1)).c_str(), nullptr);
    // Written this way round to turn down NaN as well as zero, negative and unreadable numbers.
    // The tag then stays in the text as typed.
    if (!(number > 0)) return false;
    // A percentage is of the text's own size, not of the enclosing tag's: 70% of 44 is 30.8,
    // however tags are nested.
    style.size = tag.ends_with('%') ? ownSize * number / 100 : number;
  } else {
    return false;
  }
  return true;
}

class LineSetter {
 public:
  explicit LineSetter(float width) : width(width) {}

  void AddLetter(TextBlock::Glyph glyph, float advance) {
    glyph.x = wordWidth;
    word.push_back(glyph);
    wordWidth += advance;
  }

  void AddSpace(float advance) {
    EndWord();
    gap += advance;
  }

  void EndParagraph(float size) {
    EndWord();
    EndLine(size);
  }

  TextBlock block;

 private:
  void EndWord() {
    if (word.empty()) return;
    // With 80 used, a gap of 10 and a word of 30, a width of 100 is passed, so the word opens a
    // new line and the gap is dropped. A word wider than the whole line is never split.
    if (!line.glyphs.empty() && line.width + gap + wordWidth > width + kWidthTolerance) EndLine(0);
    for (TextBlock::Glyph& glyph : word) {
      glyph.x += line.width + gap;
      line.glyphs.push_back(glyph);
    }
    line.width += gap + wordWidth;
    word.clear();
    wordWidth = gap = 0;
  }

  // Capitals sit in the middle of their line, so that labels and numbers look centred in a button.
  void EndLine(float sizeWhenEmpty) {
    const float size =
        line.glyphs.empty() ? sizeWhenEmpty : std::ranges::max(line.glyphs, {}, &TextBlock::Glyph::size).size;
    const float height = size * (block.lines.empty() ? 1 : Font::kLineHeight);
    block.size = {std::max(block.size.x, line.width), block.size.y + height};
    // Half of what the capitals leave free goes below them: if they took 0.7 of a size of 40, the
    // baseline would lie 6 above the line's bottom.
    line.baseline = -block.size.y + size * (1 - Font::kCapHeight) / 2;
    block.lines.push_back(std::exchange(line, {}));
    gap = 0;
  }

  float width;
  TextBlock::Line line;
  std::vector<TextBlock::Glyph> word;
  float wordWidth = 0;
  float gap = 0;
};

TextBlock FillLines(const Font& font, const std::vector<TextRun>& runs, float width, float scale) {
  LineSetter setter(width);
  for (int index = 0; index < std::ssize(runs); ++index) {
    const TextRun& run = runs[index];
    const float size = run.size * scale;
    for (const Font::Glyph& glyph : font.Shape(run.text)) {
      const char source = run.text[glyph.sourceIndex];
      if (source == '\n') {
        setter.EndParagraph(size);
      } else if (source == ' ') {
        setter.AddSpace(glyph.advance * size);
      } else {
        setter.AddLetter({.id = glyph.id, .run = index, .size = size}, glyph.advance * size);
      }
    }
  }
  setter.EndParagraph(runs.back().size * scale);
  return std::move(setter.block);
}

}  // namespace

std::vector<TextRun> ParseTags(std::string_view tagged, float size) {
  std::vector<TextRun> runs{{.text = {}, .size = size, .color = {}}};
  for (std::size_t i = 0; i < tagged.size(); ++i) {
    if (const std::size_t end = tagged[i] == '<' ? tagged.find('>', i) : tagged.npos; end != tagged.npos) {
      TextRun style{.text = {}, .size = runs.back().size, .color = runs.back().color};
      if (ApplyTag(tagged.substr(i + 1, end - i - 1), size, style)) {
        runs.push_back(std::move(style));
        i = end;
        continue;
      }
    }
    // A "<" that opens no known tag is kept and scanning resumes right after it, so in "a < b
    // <size=20>c" the real tag is still found.
    runs.back().text += tagged[i];
  }
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
  return runs;
}

std::string WithoutTags(std::string_view tagged) {
  std::string plain;
  for (const TextRun& run : ParseTags(tagged, 1)) plain += run.text;
  return plain;
}

TextBlock SetLines(const Font& font, const std::vector<TextRun>& runs, float width, float scale) {
  // Text made only of tags, or none at all, gives no runs, and FillLines needs a last one.
  if (runs.empty()) return {};
  TextBlock block = FillLines(font, runs, width, scale);
  // Four words of 30 with gaps of 10 fill a width of 115 as 110 and 30. The retry at 109 gives 70
  // and 70; the one at 69 needs more lines, so the even pair is kept.
  while (block.lines.size() > 1) {
    TextBlock narrower = FillLines(font, runs, block.size.x - 1, scale);
    if (narrower.lines.size() > block.lines.size() || narrower.size.x >= block.size.x) break;
    block = std::move(narrower);
  }
  return block;
}

}  // namespace ui
