/*
 * Tests how AutomaticSaveLoad stores a list of variables in gamedata.json and brings them back. A
 * test places the step, calls Load, changes variables, ends the game by a pause, a quit or a
 * crash, and places the step again to compare. The money variable stands apart, since its value
 * belongs to the current store.
 */
#include "engine/core/Content.h"
#include "game/data/variables/AutomaticSaveLoad.h"
#include "game/data/variables/IntVariable.h"
#include "game/data/variables/ObjectDatabase.h"
#include "game/services/Platform.h"
#include "support/SaveTest.h"

namespace Tolvane::Brimwork::Data {
namespace {

using engine::Content;
using testing::ElementsAre;

class SavedVariablesTest : public SaveTest {
 protected:
  // Has to be called again after Crash or Restart, as the spawned step does not outlive the game.
  // It does not load by itself; until Load is called the variables hold their initial values.
  AutomaticSaveLoad& PlaceStep() {
    Content::Instance().Put("tables/count.json", R"({"class": "IntVariable", "_guid": "count", "_initialValue": 3})");
    Content::Instance().Put("tables/list.json",
                            R"({"class": "UniqueIntListVariable", "_guid": "list", "_initialValue": [1]})");
    return Spawn(R"({"AutomaticSaveLoad": {"_saveManager": {"_saveables": ["variables/money", "count", "list"]}}})")
        .Require<AutomaticSaveLoad>();
  }

  static IntVariable& Money() { return Content::Load<IntVariable>("variables/money"); }
  static IntVariable& Count() { return Content::Load<IntVariable>("count"); }
  static UniqueIntListVariable& List() { return Content::Load<UniqueIntListVariable>("list"); }
};

TEST_F(SavedVariablesTest, AreStoredOnPauseEvenBeforeAStoreHasBoundItsMoney) {
  PlaceStep().Load();
  Count().SetRuntimeValue(8);
  List().AddElement(4);
  List().AddElement(4);
  // The list goes from [1] to [1, 4], the second 4 is refused with an error, and AddElementAt then
  // writes 5 over the 1 at place 0.
  List().AddElementAt(0, 5);
  engine::World::Instance().SetPaused(true);
  // A crash does not save, so what comes back was stored by the pause.
  Crash();
  PlaceStep().Load();
  EXPECT_EQ(Count().RuntimeValue(), 8);
  EXPECT_THAT(List().RuntimeValue(), ElementsAre(5, 4));
  EXPECT_THAT(errors, ElementsAre("you are trying to add element 4 twice into the list list"));
}

TEST_F(SavedVariablesTest, QuittingBeforeTheyAreRestoredLosesNothing) {
  Platform().saveFiles.WriteDocument("gamedata.json", R"({"Saves": {"count": 8}})");
  PlaceStep();
  // Count is still at its initial 3 here, and quitting must not write that over the stored 8.
  Restart();
  PlaceStep().Load();
  EXPECT_EQ(Count().RuntimeValue(), 8);
}

TEST_F(SavedVariablesTest, ABrokenDocumentCountsAsAbsent) {
  // The third text is sound JSON with a good count, but its list is no list, so the whole document
  // is refused and count stays 3.
  for (const char* text : {"", "{\"Saves\": {\"count\": 8", R"({"Saves": {"count": 8, "list": "none"}})"}) {
    Crash();
    Platform().saveFiles.WriteDocument("gamedata.json", text);
    AutomaticSaveLoad& step = PlaceStep();
    step.Load();
    EXPECT_TRUE(step.IsLoaded());
    EXPECT_EQ(Count().RuntimeValue(), 3);
  }
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "gamedata.json.damaged-3"));
}

TEST_F(SavedVariablesTest, TheMoneyVariableIsTheCurrentStoresTill) {
  Platform().saveFiles.WriteDocument("gamedata.json", R"({"Saves": {"money": 999}})");
  EnterStore(0);
  Money().SetRuntimeValue(40);
  PlaceStep().Load();
  // Load passes over the 999 in the document and leaves the 40 of store 0.
  EXPECT_EQ(PersistenceData::Instance().GetMoney(), 40);
  EnterStore(1);
  EXPECT_EQ(Money().RuntimeValue(), 0);
}

struct Tool : engine::Asset, IDatabaseEntry {};

TEST_F(SavedVariablesTest, ALookupFollowsItsSavedList) {
  PlaceStep().Load();
  Content::Instance().Put("tables/lookup.json",
                          R"({"_savedIndex": "list", "_objectDatabase": {"_objects": [{}, {}, {}]}})");
  const auto& tools = Content::Load<IndexLookup<Tool>>("lookup").AvailableObjects();
  // The list becomes [1, 2], and tools, taken before this change, follows it: objects 1 and 2 are
  // available and object 0 is not.
  List().AddElement(2);
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(tools[0]->DatabaseIndex, 1);
  EXPECT_EQ(tools[1]->DatabaseIndex, 2);
}

}  // namespace

}  // namespace Tolvane::Brimwork::Data
