#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/staff/ShelfEmployee.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

using engine::Vec3;

// Goods in the player's hands are often out of sight from above: behind his head when he faces away, and lost among
// the goods of the rack or shelf before him. Wherever he stands to take or give them, and whichever way he faces, what
// he carries is seen on the screen.
class CarriedGoodsTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // Until the view has come to rest on the player, from wherever it was or whatever it went to show.
  void SettleTheView() {
    const auto& view = Player().Find("FollowCamera")->Require<engine::VirtualCamera>();
    const engine::Object& camera = engine::Camera::Main()->GetObject();
    Vec3 was = camera.Position() + Vec3(1);
    for (int waits = 0; waits < 80 && !(view.IsLive() && engine::Distance(was, camera.Position()) < 0.005f); ++waits) {
      was = camera.Position();
      Run("wait 0.25");
    }
    EXPECT_TRUE(view.IsLive());
  }
  bool CloseWhatComesUp() { return !AnswerTheWindows(0).empty(); }
  // The pixels where what he carries shows, and shows apart from what would be there without it. Three pictures tell
  // them: as they are, with it painted in a loud colour (which changes only where it is drawn, not its shadow), and
  // with it taken away (which shows what it stands before, such as the goods of a rack).
  int PixelsOfWhatHeCarries() {
    const engine::Picture plain = rig.Screenshot();
    const engine::Color loud{1, 0, 1};
    std::vector<std::pair<engine::Model*, engine::Color>> models;
    for (engine::Model* model : Player().Find("Hands")->GetAllInChildren<engine::Model>())
      models.emplace_back(model, std::exchange(model->overlay, loud));
    std::vector<std::pair<ui::Graphic*, engine::Color>> graphics;
    for (ui::Graphic* graphic : Player().Find("Carrying")->GetAllInChildren<ui::Graphic>())
      graphics.emplace_back(graphic, std::exchange(graphic->color, loud));
    const engine::Picture painted = rig.Screenshot();
    for (const auto& [model, overlay] : models) model->overlay = overlay;
    for (const auto& [graphic, color] : graphics) graphic->color = color;

    std::vector<std::pair<engine::Object*, Vec3>> moved;
    for (const char* part : {"Hands", "Carrying"}) {
      engine::Object& shown = *Player().Find(part);
      moved.emplace_back(&shown, shown.LocalPosition());
      shown.SetLocalPosition(shown.LocalPosition() - Vec3(0, 100, 0));
    }
    const engine::Picture without = rig.Screenshot();
    for (const auto& [part, at] : moved) part->SetLocalPosition(at);

    constexpr int kApart = 90;  // of the three channels' 765
    const auto difference = [](engine::Rgba8 a, engine::Rgba8 b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    int seen = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
      seen += plain.pixels[i] != painted.pixels[i] && difference(plain.pixels[i], without.pixels[i]) > kApart;
    return seen;
  }
};

TEST_P(CarriedGoodsTest, WhatThePlayerCarriesIsSeenAtEveryRackAndShelfFacingEachWay) {
  Data().GlobalData.IsDisableTutorial = true;
  Run(GoToShopSteps(GetParam()) + "\nwait 2");
  UnlockAllAndAnswerItsWindows();
  ASSERT_FALSE(Store().activeStorages.empty());
  auto& hands = Player().Require<Brimwork::InventoryManager>();
  // At each, he holds all that he can of its own goods, among which his own are hardest to tell apart. The shelves
  // are kept from taking them, and so the restockers, whom a shelf that takes nothing would leave standing at it, are
  // sent off.
  struct Place {
    std::string id;
    Vec3 at;
    const StorageShelf* rack;
  };
  const auto rackOf = [&](const Shelf& shelf) -> const StorageShelf* {
    for (const StorageShelf* rack : Store().activeStorages) {
      if (rack->GetPickableDefinition() == shelf.GetPickableDefinition()) return rack;
    }
    return nullptr;
  };
  const auto spotOf = [](const StorageShelf& rack) { return engine::Flat(rack.GetObject().Find("Spot")->Position()); };
  std::vector<Place> places;
  for (const StorageShelf* rack : Store().activeStorages) places.push_back({rack->ID, spotOf(*rack), rack});
  for (Brimwork::Workers::ShelfEmployee* restocker :
       engine::World::Instance().FindAll<Brimwork::Workers::ShelfEmployee>()) {
    restocker->GetObject().SetActive(false);
  }
  for (const Shelf* shelf : Store().activeShelves) {
    shelf->GetObject().Find("Take")->SetActive(false);
    const Vec3 before = engine::Flat(shelf->GetObject().Position() + shelf->GetObject().Forward());
    if (const StorageShelf* rack = rackOf(*shelf)) places.push_back({shelf->ID, before, rack});
  }

  // A little more than a product's icon at the 30 pixels where it can be told, on a screen 540 wide. Two goods held
  // up in the open, facing the view, come to about that.
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const int enough = static_cast<int>(35 * 35 * (screen.x / 540) * (screen.x / 540));
  for (const auto& [id, at, rack] : places) {
    hands.ReleaseAll();
    Player().SetPosition(spotOf(*rack));
    Run("wait 2");
    Player().SetPosition(at);
    SettleTheView();
    ASSERT_TRUE(hands.IsFull()) << id;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      Player().SetEuler({0, yaw, 0});
      // An offer that comes by itself while he goes round is turned down.
      if (CloseWhatComesUp()) SettleTheView();
      const int seen = PixelsOfWhatHeCarries();
      EXPECT_GE(seen, enough) << "at " << id << " facing " << yaw << " degrees";
    }
  }
  EXPECT_EQ(Reading("errors"), 0);
}

// Hands full of one kind of goods stop every rack of another, and the count over his head says only that they are
// full. So a rack that has goods for him says over the count what he must do first: shelve the goods, or bin the
// rubbish, in words that are read at their full size. It says nothing while his hands have room, since then it serves
// him.
TEST_P(CarriedGoodsTest, ARackThatCannotGiveToHandsFullOfOtherGoodsSaysWhatComesFirst) {
  Data().GlobalData.IsDisableTutorial = true;
  Run(GoToShopSteps(GetParam()) + "\nwait 2");
  UnlockAllAndAnswerItsWindows();
  auto& hands = Player().Require<Brimwork::InventoryManager>();
  const engine::Object& words = *Player().Find("Carrying/HandsFull");
  const auto& said = Player().Find("Carrying/HandsFull/Words")->Require<ui::Text>();
  PickableDefinition& rubbish = *hands.GarbageDefinition;
  const Vec3 away(0, 0, -40);
  ASSERT_GE(Store().activeStorages.size(), 2u);
  for (const StorageShelf* rack : Store().activeStorages) {
    const auto other = std::ranges::find_if(Store().activeStorages, [rack](const StorageShelf* another) {
      return another->GetPickableDefinition() != rack->GetPickableDefinition();
    });
    ASSERT_NE(other, Store().activeStorages.end()) << rack->ID;
    PickableDefinition& goods = *(*other)->GetPickableDefinition();
    struct Case {
      PickableDefinition& held;
      int room;
      const char* first;  // what the rack tells him to do, if it speaks
    };
    for (const Case load :
         {Case{goods, 0, "Carry_HandsFull"}, Case{goods, 1, nullptr}, Case{rubbish, 0, "Carry_HandsFullOfRubbish"}}) {
      PickableDefinition& held = load.held;
      SCOPED_TRACE(fmt::format("at {} with {} of room in hands of {}", rack->ID, load.room, held.Name()));
      Player().SetPosition(away);
      Run("wait 0.2");
      hands.ReleaseAll();
      while (hands.GetAllVisiblePickableCount() < hands.GetCapacity() - load.room)
        hands.AddPickable(held.Pool->TakeAt(Player().Position()));
      Player().SetPosition(engine::Flat(rack->GetObject().Find("Spot")->Position()));
      bool spoke = false;
      for (int frame = 0; frame < 60; ++frame) {
        rig.Frame();
        spoke = spoke || words.IsActive();
      }
      EXPECT_EQ(words.IsActive(), load.first != nullptr);
      EXPECT_EQ(spoke, load.first != nullptr);
      if (load.first) {
        EXPECT_EQ(said.GetText(), TranslateUtil::GetTranslationByKey(load.first));
        EXPECT_EQ(said.ShownSize(), said.size) << said.GetText();
      }
      EXPECT_EQ(hands.GetPickableCount(*rack->GetPickableDefinition()), load.room);
    }
  }
  Player().SetPosition(away);
  Run("wait 0.2");
  EXPECT_FALSE(words.IsActive()) << "away from every rack";
  EXPECT_EQ(Reading("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CarriedGoodsTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
