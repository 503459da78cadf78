/*
 * Checks that a long list keeps objects just for the rows in sight and reuses them as it scrolls.
 * Fill() hands the list a count and a callback, and the Step() after it, or after a scroll, makes
 * the list ask that callback for rows that came into sight. Rows are 100 high in a view of 500.
 */
#include <set>

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class RecyclingListTest : public EngineTest {
 protected:
  RecyclingListTest() {
    Spawn(R"({"name": "Hud", "Canvas": {}, "children": [
      {"name": "List", "Rect": [600, 500], "Mask": {}, "ScrollView": "Content",
       "RecyclingList": {"itemTemplates": [{"name": "Row", "Rect": {"size": [0, 100]}, "Text": {"text": ""}}]},
       "children": [{"name": "Content", "Rect": {"anchor": "FillTop", "size": 0}}]}]})");
  }
  static ui::RecyclingList& list() { return At<ui::RecyclingList>("Hud/List"); }
  static std::size_t RowsMade() { return At("Hud/List/Content").Children().size(); }

  // Every third row is left empty.
  void Fill(int count) {
    // asked also counts requests answered with no row. An item may have served another index
    // before, so its text has to be set each time.
    list().Init(count, [this](ui::RecyclingList& rows, int index) -> engine::Object* {
      ++asked;
      if (index % 3 == 2) return nullptr;
      engine::Object& row = rows.NewItem();
      row.Require<ui::Text>().SetText(std::to_string(index));
      return &row;
    });
    Step();
  }

  int asked = 0;
};

TEST_F(RecyclingListTest, MakesOnlyTheRowsInSightAndHandsThemOn) {
  Fill(100000);
  EXPECT_LE(asked, 7);
  ASSERT_NE(list().RowAt(0), nullptr);
  EXPECT_EQ(list().RowAt(0)->Require<ui::Text>().GetText(), "0");
  EXPECT_EQ(list().RowAt(2), nullptr);
  // Six rows are in sight, seven when the view stands between two.
  constexpr std::size_t kMostInSight = 7;

  list().ScrollTo(50000);
  Step();
  // 50000 % 3 is 2, which is an empty row, so the one after it is checked.
  ASSERT_NE(list().RowAt(50001), nullptr);
  EXPECT_EQ(list().RowAt(50001)->Require<ui::Text>().GetText(), "50001");
  EXPECT_EQ(list().RowAt(0), nullptr);
  EXPECT_LE(RowsMade(), kMostInSight);

  list().ScrollToEnd();
  Step();
  EXPECT_NE(list().RowAt(99999), nullptr);
  EXPECT_LE(RowsMade(), kMostInSight);
}

TEST_F(RecyclingListTest, ACountThatShrinksDropsTheRowsPastIt) {
  Fill(100);
  list().SetCount(2);
  Step();
  EXPECT_NE(list().RowAt(1), nullptr);
  // 3 % 3 is 0, so row 3 was filled while the count was 100, and its absence comes from the new
  // count.
  EXPECT_EQ(list().RowAt(3), nullptr);
  EXPECT_FLOAT_EQ(At<ui::ScrollView>("Hud/List").content->Size().y, 200);
}

}  // namespace
