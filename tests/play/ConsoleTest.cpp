#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/debug/Console.h"
#include "game/debug/DebuggerOpen.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using ConsoleTest = PlayTest;

TEST_F(ConsoleTest, JumpsBetweenStoresButNotPastTheFirst) {
  Run("console GoToShop 1\nwait 2\nexpect store == 1\nconsole GoToLastScene\nwait 2\nexpect store == 0");
  EXPECT_THROW(Console::Instance().Execute("GoToLastScene"), engine::ArgumentError);
  Run("console GoToNextScene\nwait 2\nexpect store == 1\nexpect errors == 0");
}

TEST_F(ConsoleTest, RefusesClocksThatWouldHangTheGame) {
  for (const char* line : {"SetFixedUpdate 0", "SetTimeScale -1", "SetTimeScale 1e9"}) {
    EXPECT_THROW(Console::Instance().Execute(line), engine::ArgumentError) << line;
  }
  const float before = engine::Time::Now();
  Run("console SetFixedUpdate 0.05\nconsole SetTimeScale 3\nwait 1");
  EXPECT_NEAR(engine::Time::Now() - before, 3, 0.1);
}

TEST_F(ConsoleTest, ABusyStoreRunsOnWithItsSystemsSwitchedOff) {
  Run(R"(console UnlockNext10
         wait 20
         console RecordMode
         console DisableAllAnimation
         console DisableAllRenderers
         console DisableAllRigidbody
         console DisableAllCollider
         wait 10
         expect errors == 0
         console P)");
  EXPECT_FALSE(engine::Log::Instance().enabled);
  EXPECT_TRUE(DebuggerOpen::Switches().IsDisableRewardAD);
  Run("console LogEnable");
  EXPECT_TRUE(engine::Log::Instance().enabled);
}

}  // namespace
}  // namespace Tolvane
