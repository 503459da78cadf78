#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/gameplay/economy/Unlocker.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using Brimwork::Interactables::Unlocker;

// A pad lies flat on the floor among shelves, pallets and guests. Its plate sits under whatever stands on it, but what
// it asks for and its name show through them, as the labels that face the camera do.
using PadLabelsTest = PlayTest;

TEST_F(PadLabelsTest, APadsPriceAndNameShowThroughWhatStandsBeforeThem) {
  Run("wait 3");
  const auto onTop = [](const engine::Object& part) { return ui::PlacementOf(part).root->IsOnTop(); };
  int pads = 0;
  for (const Unlocker* pad : engine::World::Instance().FindAll<Unlocker>(engine::Inactive::Include)) {
    const engine::Object& root = pad->GetObject();
    SCOPED_TRACE(root.Path());
    for (const ui::Text* words : root.GetAllInChildren<ui::Text>(engine::Inactive::Include))
      EXPECT_TRUE(onTop(words->GetObject())) << words->GetObject().Path();
    EXPECT_FALSE(onTop(*root.Find("Face/Plate")));
    ++pads;
  }
  EXPECT_GT(pads, 0);
}

// A pad's name is wider than the pad. With the pad at either side of the screen, the name slides in to be read whole,
// and goes no further in than the pad lies from the edge.
TEST_F(PadLabelsTest, APadsNameAtTheScreensSideIsReadWhole) {
  Run("wait 3");
  Unlocker* pad = nullptr;
  for (Unlocker* shown : engine::World::Instance().FindAll<Unlocker>()) {
    if (shown->GetObject().Find("Labels/MoneyOnly/Caption")->IsActive()) pad = shown;
  }
  ASSERT_TRUE(pad);
  engine::Object& root = pad->GetObject();
  const engine::Object& name = *root.Find("Labels/MoneyOnly/Caption");
  const engine::Object& plate = *root.Find("Face/Plate");
  Player().SetPosition(engine::Vec3(0, 0, 20));
  Run("wait 2");
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec3 home = root.Position();
  const engine::Vec3 right = camera.GetObject().Rotation() * engine::Vec3(1, 0, 0);
  const float width = engine::Screen::Instance().Size().x;
  for (const float at : {0.06f, 0.94f}) {
    SCOPED_TRACE(at);
    BringOnScreenTo(root, home, right, root, at, 0, 12);
    Run("wait 0.02");
    const ui::Placement place = ui::PlacementOf(name);
    EXPECT_GE(place.ScreenPoint({0, 0.5f}).x, 0);
    EXPECT_LE(place.ScreenPoint({1, 0.5f}).x, width);
    const ui::Placement under = ui::PlacementOf(plate);
    const float middle = place.ScreenPoint({0.5f, 0.5f}).x, padMiddle = under.ScreenPoint({0.5f, 0.5f}).x;
    EXPECT_LE(std::abs(middle - padMiddle), std::min(padMiddle, width - padMiddle) + 1);
  }
}

}  // namespace
}  // namespace Tolvane
