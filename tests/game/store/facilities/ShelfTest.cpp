/*
 * Checks how a shelf's saved level selects its stock layout, and what happens when a level has
 * none. The level is written to the save first and takes effect when the shop is entered again.
 */
#include "engine/ui/Text.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "support/ShopFloorTest.h"

namespace Tolvane {
namespace {

using ShelfTest = ShopFloorTest;

TEST_F(ShelfTest, TheSavedLevelPicksTheLayoutAndOneWithoutALayoutKeepsTheLast) {
  EnterShop();
  Open({"Shelf_1"});
  const int atFirst = At<PickableStockpiler>("Shelf_1").GetProductCount();
  Data().SceneData.IDtoLevels["Shelf_1"] = 2;

  Restart();
  EnterShop();
  auto& stack = At<PickableStockpiler>("Shelf_1");
  EXPECT_TRUE(stack.IsEmpty());
  InstanceManager::Instance()->FillAllShelfs();
  EXPECT_GT(stack.GetProductCount(), atFirst);
  // Shelf_2 was never opened, so filling all shelves passes it by.
  EXPECT_TRUE(At<Shelf>("Shelf_2").IsEmpty());

  engine::Object& label = Spawn(R"({"Canvas": {"mode": "World"}, "Text": {}, "DebugShelfLevelText": {"text": "."}})");
  label.SetParent(&stack.GetObject());
  Play(0.1);
  EXPECT_EQ(label.Require<ui::Text>().GetText(), "Level: 2, Model: 0");

  // No layout exists for level 9, so the call logs an error and the one at index 2 stays in use.
  At<Shelf>("Shelf_1").SetUsingStockpilerDefinition(9);
  EXPECT_EQ(&stack.UsingStockpilerDefinition(), stack.AllLevelStockpilerDefinitions()[2]);
  EXPECT_THAT(errors, testing::ElementsAre("货架定义文件缺失： ID Shelf_1, Level 9"));
}

}  // namespace
}  // namespace Tolvane
