/*
 * Checks what reaches the draw list and the atlas: triangle areas for images, vertices for texts
 * and particles, glyphs from the font, and the visible text after translation. BuildDrawList
 * gathers what is active at the time of the call, so a test that draws several elements in turn
 * hides each one before the next. The screen is 1080 x 1920, where one canvas unit is one pixel,
 * so areas can be worked out from the sizes in the JSON.
 */
#include <fmt/core.h>

#include "engine/core/Content.h"
#include "engine/core/Screen.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScreenParticles.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using engine::Content;
using engine::Vec2;
using testing::ElementsAre;

class PaintTest : public EngineTest {
 protected:
  PaintTest() { engine::Screen::Instance() = {1080, 1920}; }

  engine::Object& OnCanvas(std::string_view element) {
    return *Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", element)).Children().front();
  }
  // Adds up the triangles of the overlay batch. Three indices make one triangle, and half the
  // length of the cross product of two sides is its area. This measures geometry alone:
  // overlapping triangles count twice, and an icon's transparent pixels count as painted.
  static float PaintedArea() {
    const ui::Batch& batch = ui::BuildDrawList({}).overlay;
    float area = 0;
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
      const auto corner = [&](std::size_t k) { return batch.vertices[batch.indices[i + k]].position; };
      area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
  }
};

TEST_F(PaintTest, FillsAndMasksCutWhatIsPainted) {
  // A plain 100 x 100 image gives 10000, and a fill cuts it in proportion. A radial fill cuts by
  // angle about the middle: an eighth of a turn is a triangle with legs of 50, so 50 * 50 / 2 =
  // 1250. An icon keeps its shape in a 300 x 100 rectangle and covers 100 x 100, while a sliced
  // one stretches over all 30000. The mask cuts the turned 400 square, which reaches past it on
  // every side, down to 50 x 50.
  const std::pair<const char*, float> cases[] = {
      {R"({"Rect": 100, "Image": {}})", 10000},
      {R"({"Rect": 100, "Image": {"fill": 0.3}})", 3000},
      {R"({"Rect": 100, "Image": {"sprite": "ui/clock", "fill": 0.3, "fillFrom": "Top"}})", 3000},
      {R"({"Rect": 100, "Image": {"fill": 0.125, "fillFrom": "Radial"}})", 1250},
      {R"({"Rect": 100, "Image": {"fill": 0.75, "fillFrom": "Radial"}})", 7500},
      {R"({"Rect": [300, 100], "Image": "ui/clock"})", 10000},
      {R"({"Rect": [300, 100], "Image": {"sprite": "ui/clock", "slice": 0.4, "radius": 30}})", 30000},
      {R"({"Rect": 50, "Mask": {}, "children": [{"Rect": 400, "turn": [0, 0, 30], "Image": {}}]})", 2500},
      {R"({"Rect": 100, "scale": 0, "Image": "ui/clock", "Text": {"text": "0"}})", 0},
  };
  for (const auto& [element, area] : cases) {
    engine::Object& shown = OnCanvas(element);
    EXPECT_NEAR(PaintedArea(), area, 1) << element;
    shown.SetActive(false);
  }
}

TEST_F(PaintTest, ATextShrinksIntoItsRectangleAndIsRasterisedOnce) {
  OnCanvas(R"({"Rect": {"size": [200, 60], "anchor": "BottomLeft"}, "Text": {"text": "1234567890123", "size": 60}})");
  const ui::DrawList& list = ui::BuildDrawList({});
  // Thirteen characters, each a quad of four vertices.
  EXPECT_EQ(list.overlay.vertices.size(), 13u * 4);
  // The rectangle spans x from 0 to 200, so 102 either way from its middle at 100 allows an
  // overhang of 2 pixels.
  for (const ui::Vertex& vertex : list.overlay.vertices) EXPECT_NEAR(vertex.position.x, 100, 102);
  const ui::AtlasPixels again = ui::BuildDrawList({}).atlas;
  // An empty range of changed rows means that the second build of the same text added nothing to
  // the atlas.
  EXPECT_EQ(again.firstChangedRow, again.endChangedRow);
}

// A log line in another script, or a sign the game's face lacks, still shows its letters rather than empty boxes.
TEST_F(PaintTest, LettersThatTheFaceLacksComeFromItsFallbacks) {
  const ui::Font& font = engine::State<ui::Font>();
  for (const std::string_view line : {"Analytics \u7528\u6237\u5c5e\u6027 UserSet",
                                      "\u2192 \u00e9t\u00e9 \u041c\u0438\u0440", "\u5546\u5e97{0}\u7684\u5168\u90e8"}) {
    SCOPED_TRACE(line);
    std::size_t lastSource = 0;
    for (const ui::Font::Glyph& glyph : font.Shape(line)) {
      // Glyph 0 is by font convention the one drawn for a missing character.
      EXPECT_NE(glyph.id, 0u) << "at byte " << glyph.sourceIndex;
      EXPECT_GE(glyph.sourceIndex, lastSource) << "in reading order";
      lastSource = glyph.sourceIndex;
      // A space has a glyph but no pixels. sourceIndex counts bytes of UTF-8, where no byte of a
      // longer character equals a space, so the comparison holds for the other scripts too.
      if (line[glyph.sourceIndex] != ' ') EXPECT_FALSE(font.Rasterise(glyph.id, 40, 0).pixels.empty());
    }
  }
  // The game's own letters keep its own face.
  for (const ui::Font::Glyph& glyph : font.Shape("Quib 123")) EXPECT_LT(glyph.id, 1u << 24);
}

TEST_F(PaintTest, AFullAtlasMakesRoomForWhatIsShowing) {
  for (const char* name : {"clock", "gift", "lock", "arrow", "check"}) {
    engine::Object& shown = OnCanvas(fmt::format(R"({{"Rect": 1000, "Image": "ui/{}"}})", name));
    EXPECT_NEAR(PaintedArea(), 1e6, 1) << name;
    // Hidden before the next icon is drawn, so that just one of these large pictures has to be in
    // the atlas at a time.
    shown.SetActive(false);
  }
}

TEST_F(PaintTest, TextsAreTranslatedFilledInAndReadWithoutTheirTags) {
  // The key has to exist before the text is spawned, because an unknown key throws ContentError.
  Content::Instance().Put("text/en/test.json",
                          R"({"Tip": "Reach <size=80><color=gold>{level}</color></size> if 1 < 2"})");
  auto& text = OnCanvas(R"({"Text": "Tip"})").Require<ui::Text>();
  text.SetParameter("level", "7");
  // The tags go and {level} becomes 7, but the lone < stays, as it opens no tag.
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Reach 7 if 1 < 2"));
  EXPECT_EQ(text.PreferredSize().y, 80);
}

TEST_F(PaintTest, UnknownKeysAndIconsAndDoubledKeysAreRefused) {
  EXPECT_THROW(OnCanvas(R"({"Text": "NoSuchKey"})"), engine::ContentError);
  EXPECT_THROW(OnCanvas(R"({"Image": "no/such_icon"})"), engine::ContentError);
  Content::Instance().Put("text/en/a.json", R"({"Twice": "a"})");
  Content::Instance().Put("text/en/b.json", R"({"Twice": "b"})");
  // Both files hold the key Twice. Building a Localization has to refuse that instead of letting
  // one of the two values win.
  EXPECT_THROW(ui::Localization(), engine::ContentError);
}

TEST_F(PaintTest, EveryShippedIconDrawsSomething) {
  for (const std::string& name : Content::Instance().List("icons", ".svg")) {
    const ui::Bitmap bitmap = ui::Sprite::Load(name).Rasterise(32);
    // One pixel that is not fully transparent is enough: the check finds icons that come out
    // blank, not ones that come out wrong.
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](glm::u8vec4 pixel) { return pixel.a > 0; })) << name;
  }
}

TEST_F(PaintTest, ABurstIsCappedAndItsFirstIconLandsOnTheAttractor) {
  auto& burst =
      OnCanvas(R"({"ScreenParticles": {"sprite": "ui/clock", "count": 5000, "lifetime": 1, "attractor": "Goal"},
    "children": [{"name": "Goal", "Rect": {"anchor": "TopLeft"}}]})")
          .Require<ui::ScreenParticles>();
  int landings = 0;
  burst.onFirstParticleFinished.Add(burst, [&] { ++landings; });
  burst.Play();
  // The lifetime is 1 second, so 0.99 stops just before the first landing. The fixture's Play runs
  // time on, while burst.Play() starts the burst.
  Play(0.99);
  const auto& vertices = ui::BuildDrawList({}).overlay.vertices;
  ASSERT_EQ(vertices.size(), ui::ScreenParticles::kMostParticles * 4u);
  // The last quad in the list is the one expected near the goal, whose middle is (50, 1920 - 50).
  EXPECT_LT(glm::distance(Vec2(vertices.back().position), Vec2(50, 1870)), 150);
  EXPECT_EQ(landings, 0);
  Play(1);
  // The burst is over by now, yet the callback has run just once, for the first icon.
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
