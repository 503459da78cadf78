/*
 * Draws small scenes and checks them by the colour of single pixels and by the counts of draw
 * calls and triangles. The fixture sets up a square screen, a test model and a camera looking
 * down, and ColorAt turns a floor position into a pixel after drawing a fresh frame. The same
 * renderer lives through a whole test, so anything it keeps from earlier frames can show up as a
 * wrong colour or count.
 */
#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/core/Content.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Rgba8 kNothing{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Looks straight down on 20 m of floor, five pixels to the metre.
class RendererTest : public EngineTest {
 protected:
  RendererTest() { SetStage(); }

  // Kept apart from the constructor because a test that restarts the engine has to set the stage
  // again.
  void SetStage() {
    Screen::Instance().width = Screen::Instance().height = 100;
    // The model is a 2 m square whose paint is a named slot, so themes and single objects can
    // recolour it. It glows, which lets tests compare its colour exactly and not just nearly.
    Content::Instance().Put(
        "models/test/mat.json",
        R"({"slots": {"paint": "#ff0000"}, "parts": [{"plane": 2, "color": "$paint", "glow": true}]})");
    Spawn(R"({"name": "Camera", "at": [0, 20, 0], "turn": [90, 0, 0],
              "Camera": {"background": "#000000", "lens": {"orthographic": true, "orthographicSize": 10}}})");
  }

  Rgba8 ColorAt(float x, float z) {
    renderer.Draw();
    // The origin is pixel (50, 50) and rows count downwards, so z is subtracted: (5, 5) is read at
    // column 75, row 25.
    return renderer.Capture().At(RoundToInt(50 + 5 * x), RoundToInt(50 - 5 * z));
  }

  // Declared before the renderer, so it is built first and destroyed last.
  Surface surface;
  Renderer renderer;
};

TEST_F(RendererTest, AThousandEqualModelsAreOneDrawCallAtRestAndOnTheMove) {
  Object& pile = Spawn(R"({"name": "Pile"})");
  const Object& first = Spawn(R"({"name": "Mat", "Model": "test/mat"})", &pile);
  for (int i = 1; i < 1000; ++i) first.Clone(&pile);
  for (const float x : {0.f, 1.f}) {
    // Moving the parent shifts all thousand at once, and the count must hold in the very next
    // frame.
    pile.SetPosition({x, 0, 0});
    const RenderStats stats = renderer.Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    // Two triangles for each square.
    EXPECT_EQ(stats.triangles, 2000);
  }
  pile.SetPosition({50, 0, 0});
  EXPECT_EQ(renderer.Draw().drawCalls, 0);
}

TEST_F(RendererTest, UnlikeSceneryIsOneDrawCallAndAPersonKindAnother) {
  // The lowest quality casts no shadows, which would otherwise add a draw call to the count.
  State<RenderSettings>().qualityLevel = 0;
  for (const std::string good : {"watering_can", "bouquet", "seed_bag"})
    Spawn(R"({"name": "Good", "Model": "goods/)" + good + "\"}");
  for (int i = 0; i < 5; ++i) Spawn(R"({"name": "Guest", "Model": "people/guest_1", "Animator": "humanoid"})");
  // One call for the three unlike goods together and one for the five guests, who share a model.
  EXPECT_EQ(renderer.Draw().drawCalls, 2);
}

TEST_F(RendererTest, ACrowdOfLooksCastsItsShadowsInOneDrawCall) {
  const std::vector<std::string> looks = {"guest_1", "guest_2", "guest_3", "vip_1", "cashier_3", "thief"};
  for (const std::string& look : looks) {
    Spawn(R"({"name": "Guest", "Model": "people/)" + look + R"(", "Animator": "humanoid"})");
  }
  const RenderStats stats = renderer.Draw();
  // One call for each look, plus a single one for the shadows of them all.
  EXPECT_EQ(stats.drawCalls, looks.size() + 1);
  EXPECT_GT(stats.shadowTriangles, 0);
}

TEST_F(RendererTest, MergedSceneryNeverShowsWhatWasThereBefore) {
  // The mirrored scale reverses the winding of the triangles, and the mat must still be seen from
  // above.
  Object& mat = Spawn(R"({"name": "Mat", "at": [5, 0, 5], "scale": [-1, 1, 1], "Model": "test/mat"})");
  EXPECT_EQ(ColorAt(5, 5), kRed);

  mat.SetPosition({-5, 0, 5});
  // Forty rounds of two draws each give a renderer that merges resting scenery time to do so;
  // neither before nor after may the mat show at its old place.
  for (int frame = 0; frame < 40; ++frame) {
    ASSERT_EQ(ColorAt(5, 5), kNothing);
    ASSERT_EQ(ColorAt(-5, 5), kRed);
  }
  Spawn(R"({"name": "Theme", "Theme": {"colors": {"paint": "#00ff00"}}})");
  EXPECT_EQ(ColorAt(-5, 5), kGreen);
  // A colour set on the object itself wins over the theme's.
  mat.Require<Model>().SetColor(0, {0, 0, 1});
  EXPECT_EQ(ColorAt(-5, 5), kBlue);

  mat.SetLayer(3);
  // The mask holds only the lowest bit, so a mat on layer 3 is left out.
  Camera::Main()->cullingMask = 1;
  EXPECT_EQ(ColorAt(-5, 5), kNothing);

  // The renderer outlives the restart, so nothing merged from the old scene may appear in the new
  // one.
  RestartEngine();
  SetStage();
  Spawn(R"({"name": "Mat", "Model": "test/mat"})");
  EXPECT_EQ(ColorAt(-5, 5), kNothing);
  EXPECT_EQ(ColorAt(0, 0), kRed);
}

TEST_F(RendererTest, FacesLeftOutOfTheSceneryComeBackWhenTheCameraTurns) {
  // Turned over, the square faces down. From above, its back costs no triangles; from below,
  // looking up, the face must be there again.
  Spawn(R"({"name": "Ceiling", "at": [0, 30, 0], "turn": [180, 0, 0], "Model": "test/mat"})");
  Object& camera = At("Camera");
  camera.SetPosition({0, 40, 0});
  EXPECT_EQ(renderer.Draw().triangles, 0);
  camera.SetPosition({0, 20, 0});
  camera.SetEuler({-90, 0, 0});
  EXPECT_EQ(ColorAt(0, 0), kRed);
}

TEST_F(RendererTest, GroundIsLeftOutOnlyWhereFloorsBuryAllOfAPiece) {
  Spawn(R"({"name": "Lawn", "Model": {"model": {"parts": [{"plane": 3, "color": "#00ff00", "glow": true}]}}})");
  const Object& floor = Spawn(R"({"name": "Floor", "at": [0, 0, -2], "Model": {"model": {"parts": [
    {"box": [4, 0.2, 4], "color": "#ff0000", "glow": true}]}}})");
  EXPECT_EQ(ColorAt(0, 1), kGreen);
  // Two for the lawn and ten for the box, whose underside is left out.
  EXPECT_EQ(renderer.Draw().triangles, 2 + 10);

  // The two floors meet at z = 0 and together cover the lawn, which neither does alone, so its two
  // triangles drop out.
  Object& other = floor.Clone({0, 0, 2}, floor.Rotation());
  EXPECT_EQ(renderer.Draw().triangles, 10 + 10);
  other.SetActive(false);
  EXPECT_EQ(ColorAt(0, 1), kGreen);
  // Turned by 45 degrees, this floor's bounding box covers the rest of the lawn but its true
  // outline does not. At (1.2, 0.4) the offsets from its centre add up to 3.5, beyond the 2.83 it
  // reaches, so the lawn must be drawn.
  floor.Clone({0, 0, 2.7f}, FromEuler({0, 45, 0}));
  EXPECT_EQ(ColorAt(1.2f, 0.4f), kGreen);
}

TEST_F(RendererTest, GroutFillsEveryJointOfAFloorUpToItsEdge) {
  Spawn(R"({"name": "Floor", "Model": {"model": {"parts": [
    {"tiles": [18, 16], "cell": [4, 2], "gap": 0.5, "stagger": 0.5, "grout": 1, "color": "#ff0000", "glow": true}]}}})");
  renderer.Draw();
  // The whole 18 by 16 m area at five pixels to the metre. A joint of 0.5 is more than two pixels
  // wide, so one left open would lower the count.
  EXPECT_EQ(std::ranges::count(renderer.Capture().pixels, kRed), 18 * 5 * 16 * 5);
}

TEST_F(RendererTest, SunlitFloorShowsItsOwnColourAndShadowsFollowTheQuality) {
  Spawn(R"({"name": "Yard", "Model": {"model": {"parts": [
    {"plane": 20, "color": "#c8c8c8"}, {"box": [2, 6, 4], "on": [0, 0, 0]}]}}})");
  // 0xc8 is 200, so full sunlight must leave the colour almost as written.
  EXPECT_NEAR(ColorAt(-3, 0).g, 200, 4);
  EXPECT_LT(ColorAt(3, 1).g, 170);
  State<RenderSettings>().renderScale = 0.5f;
  // Half the render scale must keep the shadow of the tall box, while the lowest quality drops it
  // below.
  EXPECT_LT(ColorAt(3, 1).g, 170);
  State<RenderSettings>().qualityLevel = 0;
  EXPECT_NEAR(ColorAt(3, 1).g, 200, 4);
}

TEST_F(RendererTest, TheOverlayCoversTheWorldAndSceneryCoversFloorCanvases) {
  Spawn(R"({"name": "Mat", "at": [0, 1, 0], "Model": "test/mat"})");
  Spawn(
      R"({"name": "Pad", "turn": [90, 0, 0], "Canvas": {"mode": "World", "size": 1200}, "Image": {"color": "#00ff00"}})");
  Spawn(R"({"name": "Hud", "Canvas": {}, "children": [
    {"name": "Bar", "Rect": {"anchor": "FillTop", "size": 700}, "Image": {"color": "#0000ff"}}]})");
  // The three probes are rows 50, 70 and 30 of the picture: the raised mat hides the flat pad, the
  // pad shows beside it, and the bar along the top covers both.
  EXPECT_EQ(ColorAt(0, 0), kRed);
  EXPECT_EQ(ColorAt(0, -4), kGreen);
  EXPECT_EQ(ColorAt(0, 4), kBlue);
}

// A label is read over the world: what stands between it and the camera never hides it.
TEST_F(RendererTest, ALabelThatFacesTheCameraShowsOverTheSceneryInFrontOfIt) {
  Spawn(R"({"name": "Mat", "at": [0, 1, 0], "Model": "test/mat"})");
  Spawn(R"({"name": "Label", "at": [0, 0.5, 0], "Canvas": {"mode": "World", "size": 300, "faceCamera": true},
            "Image": {"color": "#00ff00"}})");
  EXPECT_EQ(ColorAt(0, 0), kGreen);
}

// A guide on the floor is seen through what stands over it; among such guides the nearer still hides the farther.
TEST_F(RendererTest, AModelOnTopShowsThroughWhatStandsInFrontOfIt) {
  // The roof spans 10 m above all three mats, so a mat without onTop cannot be seen.
  Spawn(R"({"name": "Roof", "at": [0, 3, 0], "scale": 5, "Model": "test/mat"})");
  const auto mat = [&](Vec3 at, Color color, bool onTop) {
    Model& model = *Spawn(R"({"name": "Mat", "Model": "test/mat"})").Get<Model>();
    model.GetObject().SetPosition(at);
    model.SetColor("paint", color);
    model.onTop = onTop;
  };
  mat({0, 2, 0}, {0, 1, 0}, true);
  mat({1.5f, 1, 0}, {0, 0, 1}, true);
  mat({-3, 1, 0}, {0, 0, 1}, false);
  // Green and blue overlap here, and green is higher and so nearer the camera. At x = 2 there is
  // just the blue one.
  EXPECT_EQ(ColorAt(0.75f, 0), kGreen);
  EXPECT_EQ(ColorAt(2, 0), kBlue);
  EXPECT_EQ(ColorAt(-3, 0), kRed);
}

TEST(Picture, SaysWhichFileItCannotWrite) {
  EXPECT_THAT([] { Picture({2, 2}).SavePng("/no/such/folder/shot.png"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("/no/such/folder/shot.png")));
}

}  // namespace
}  // namespace engine
