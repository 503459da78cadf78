#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/TranslateUtil.h"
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

// Pads that the player sees together tell him what each one buys: no two within one view of each other that buy
// different things carry the same words and the same picture. Two that buy the same for different places, such as a
// restocker for each part of the store, may look alike, since each stands where what it buys will work. The words are
// read at their full size. Which pads
// stand together depends on the order in which he pays, so the store is opened twice, once taking the pads on show
// first to last and once last to first.
class PadsSeenTogetherTest : public PlayTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(PadsSeenTogetherTest, TellApartWhatEachBuys) {
  const auto [store, lastFirst] = GetParam();
  EnterWithStarsForEveryRow(store);
  // About as far as the camera shows across the screen, and a little more.
  constexpr float kOneView = 10;
  UnlockManager& unlocks = *Tolvane::InstanceManager::Instance()->unlockManager;
  std::set<std::string> alike, shrunk;
  int seen = 0;
  for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
    const std::vector<Unlocker*> pads = unlocks.ShowingUnlockers();
    ASSERT_FALSE(pads.empty());
    for (std::size_t a = 0; a < pads.size(); ++a) {
      const UnlockConfig& one = *pads[a]->unlockConfig;
      const std::string words = TranslateUtil::GetTranslationByKey(one.Desc);
      ++seen;
      for (const char* look : {"Labels/MoneyOnly/Caption", "Labels/WithGoods/Caption"}) {
        const auto& name = pads[a]->GetObject().Find(look)->Require<ui::Text>();
        if (name.ShownSize() < name.size)
          shrunk.insert(fmt::format("\"{}\" at {:.1f}", name.GetText(), name.ShownSize()));
      }
      for (std::size_t b = a + 1; b < pads.size(); ++b) {
        const UnlockConfig& other = *pads[b]->unlockConfig;
        if (one.behaviour == other.behaviour) continue;
        if (words != TranslateUtil::GetTranslationByKey(other.Desc) || one.UnlockIconName != other.UnlockIconName)
          continue;
        const float apart = engine::Distance(engine::Flat(pads[a]->GetObject().Position()),
                                             engine::Flat(pads[b]->GetObject().Position()));
        if (apart < kOneView) {
          alike.insert(fmt::format("{}_{} {} and {}_{} {}, {:.1f} m apart, both read \"{}\" under {}", one.branch,
                                   one.order, one.ID, other.branch, other.order, other.ID, apart, words,
                                   one.UnlockIconName));
        }
      }
    }
    Unlocker& next = *(lastFirst ? pads.back() : pads.front());
    const UnlockConfig& row = *next.unlockConfig;
    unlocks.OnUnlock(row.branch, row.order, row.ID, false);
    next.Hide(false);
    Run("wait 2");
    AnswerTheWindows(0);
  }
  ASSERT_EQ(Reading("rows_done"), Reading("rows_total"));
  EXPECT_GT(seen, 0);
  EXPECT_THAT(alike, testing::IsEmpty());
  EXPECT_THAT(shrunk, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stores, PadsSeenTogetherTest,
                         testing::Combine(testing::ValuesIn(ShippedStores()), testing::Bool()));

}  // namespace
}  // namespace Tolvane
