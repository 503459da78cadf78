/*
 * Puts an IntVariableMonitor on a label in the shop and reads the label's text after changing the
 * variables behind it. The text moves when the variable in use reports a change; switching the
 * label on or giving it another variable does not redraw it.
 */
#include "engine/core/Content.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/variables/IntVariable.h"
#include "game/data/variables/IntVariableMonitor.h"
#include "game/store/facilities/InstanceManager.h"
#include "support/ShopFloorTest.h"

namespace Tolvane::Brimwork::Data {
namespace {

using engine::Content;

class IntVariableMonitorTest : public ShopFloorTest {
 protected:
  // The tables go in first, because the label refers to the variable by its _guid when it is
  // spawned. The shop must be entered before InstanceManager is used.
  IntVariableMonitorTest() {
    Content::Instance().Put("tables/first.json",
                            R"({"class": "IntVariable", "_guid": "first", "_initialValue": 1500})");
    Content::Instance().Put("tables/second.json", R"({"class": "IntVariable", "_guid": "second", "_initialValue": 7})");
    EnterShop();
    InstanceManager::Instance()->CurrencyIconSo = Content::Load<CurrencyIconScriptObject>("icons/currency");
    label = &Spawn(R"({"Canvas": {"mode": "World"}, "Text": {}, "Image": {},
      "IntVariableMonitor": {"_monitorVariable": "first", "_monitorText": ".", "_moneyImg": "."}})");
  }

  // Loads by _guid and gets the same variable that the label watches, so a value set here reaches
  // the monitor.
  static IntVariable& First() { return Content::Load<IntVariable>("first"); }
  static IntVariable& Second() { return Content::Load<IntVariable>("second"); }

  IntVariableMonitor& Monitor() const { return label->Require<IntVariableMonitor>(); }
  std::string Shown() const { return label->Require<ui::Text>().GetText(); }

  engine::Object* label = nullptr;
};

TEST_F(IntVariableMonitorTest, ShowsItsVariableFromTheStartAndWithEachChange) {
  // The label shows its first value after one step: 1500 is shortened to 1.5K, while small numbers
  // such as 42 appear in full.
  Step();
  EXPECT_EQ(Shown(), "1.5K");
  First().SetRuntimeValue(42);
  EXPECT_EQ(Shown(), "42");

  label->SetActive(false);
  First().SetRuntimeValue(43);
  label->SetActive(true);
  EXPECT_EQ(Shown(), "42");  // it heard nothing while it was off
  First().SetRuntimeValue(44);
  EXPECT_EQ(Shown(), "44");
}

// A new variable shows from its next change on, and the old one is no longer heard.
TEST_F(IntVariableMonitorTest, FollowsOnlyTheVariableItWasLastGiven) {
  Step();
  Monitor().SetVariable(engine::Ref<IntVariable>(Second()));
  EXPECT_EQ(&*Monitor().GetVariable(), &Second());
  // Still the 1500 of the first variable: the 7 of the second is not shown, because it has not
  // changed since it was given.
  EXPECT_EQ(Shown(), "1.5K");
  First().SetRuntimeValue(3);
  EXPECT_EQ(Shown(), "1.5K");
  Second().SetRuntimeValue(9);
  EXPECT_EQ(Shown(), "9");

  // Given while it is off, it takes hold when it is on again, once.
  label->SetActive(false);
  Monitor().SetVariable(engine::Ref<IntVariable>(First()));
  label->SetActive(true);
  Second().SetRuntimeValue(10);
  First().SetRuntimeValue(11);
  EXPECT_EQ(Shown(), "11");
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Tolvane::Brimwork::Data
