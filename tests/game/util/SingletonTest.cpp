/*
 * Loads one scene twice to compare two kinds of singleton: one replaced along with its scene, and
 * one that outlives it and turns away the copy that the second load brings. Refs taken before the
 * reload show which objects survived, since a Ref to a destroyed object tests false.
 */
#include "game/util/Singleton.h"
#include "support/EngineTest.h"

namespace Ovra::Util {
namespace {

struct SceneService : DestroyableSingleton<SceneService> {};
ENGINE_REGISTER(SceneService);

struct ProcessService : DontDestroySingleton<ProcessService> {
  // Counts on the registered instance and not on this, so a duplicate that got as far as OnStart
  // would raise the survivor's count to 2.
  void OnStart() override { ++Instance()->starts; }
  int starts = 0;
};
ENGINE_REGISTER(ProcessService);

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AReloadReplacesTheScenesOwnAndRejectsADuplicateOfALastingOne) {
  constexpr auto kScene = R"([{"name": "A", "SceneService": {}}, {"name": "B", "ProcessService": {}}])";
  EXPECT_FALSE(SceneService::Instance());
  LoadScene(kScene);
  const engine::Ref<SceneService> firstOfScene = SceneService::Instance();
  const engine::Ref<ProcessService> firstOfProcess = ProcessService::Instance();

  exceptionsExpected = true;
  LoadScene(kScene);
  EXPECT_FALSE(firstOfScene);
  EXPECT_TRUE(SceneService::Instance());
  EXPECT_EQ(ProcessService::Instance().Get(), firstOfProcess.Get());
  EXPECT_EQ(firstOfProcess->starts, 1);
  EXPECT_EQ(engine::World::Instance().FindAll<ProcessService>().size(), 1);
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("_instance: ProcessService"),
                                           testing::StartsWith("Instance of ProcessService already exists")));

  LoadScene("[]");
  EXPECT_FALSE(SceneService::Instance());
}

}  // namespace
}  // namespace Ovra::Util
