/*
 * Drives a running shop through three thefts in a row, one left alone, one met by a guard and one
 * by the player, then reads back the analytics logs. The thefts must keep that order, as the final
 * checks match the log entries in the order written.
 */
#include <fstream>

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/inventory/IInteractor.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/ThiefAssigner.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

// Stands in for a patrol: it answers as that interactor type but offers nothing to interact with.
class Guard final : public engine::Component, public IInteractor {
  bool IsInteractable() const override { return false; }
  InteractorType CanInteractorType() const override { return InteractorType::Patrol; }
};

class TheftTest : public PlayTest {
 protected:
  // Where the next thief steals.
  engine::Vec3 AwaitTheft() {
    const auto& thieves = *StaffManager::Instance().thiefAssigner;
    // Adds a thief per second of play, for 300 rounds at most, and stops once one is stealing.
    for (int second = 0; second < 300 && !thieves.HasThiefStealing(); ++second) Run("console AddThief\nwait 1");
    Run("wait 2");
    return thieves.GetThiefStealingPos();
  }

  // Those parameters of every event of that name, run together.
  std::vector<std::string> Reports(const std::string& log, const std::string& name, std::vector<std::string> keys) {
    std::vector<std::string> reports;
    std::ifstream lines(dataFolder.Path() / "analytics" / (log + ".jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const engine::Json entry = engine::Json::Parse(line);
      // The name is looked up only on entries whose call is an event.
      if (entry.At("call") != "event" || entry.At("name") != name) continue;
      reports.emplace_back();
      for (const std::string& key : keys) {
        const engine::Json& value = entry.At("values").At(key);
        // Values join in key order with no separator, so 0, 2, 3, 1, 0 reads "02310".
        reports.back() += value.IsString() ? value.AsString() : engine::ToText(value.AsNumber());
      }
    }
    return reports;
  }
};

TEST_F(TheftTest, AnEscapeAndEachKindOfCaptureAreReported) {
  Run("console DisableBIAD\nconsole AddStar 10000\nautoplay 5\nconsole UnlockAll\nwait 1\nkey escape\nwait 30");
  AwaitTheft();
  Run("wait 17");

  Data().CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol = true;
  const double before = Reading("money");
  engine::Object& guard = engine::Object::Create("Guard");
  guard.SetPosition(AwaitTheft());
  guard.Add<Guard>();
  guard.Add<engine::Collider>().SetLayer("Customer");
  Run("wait 3");
  EXPECT_GT(Reading("money"), before);
  // Gone before the next theft, so that the last capture is the player's.
  guard.Destroy();

  const engine::Vec3 place = AwaitTheft();
  engine::World::Instance().FindByTag("Player")->SetPosition(place);
  Run("wait 1");

  // Exact match: a fourth finished theft would fail it too.
  EXPECT_THAT(Reports("events", "steal_action_finish", {"i_steal_result"}), testing::ElementsAre("2", "1", "0"));
  EXPECT_THAT(Reports("tracking", "T0_STOLEN", {"S", "CATCH_BY", "HIRE_METHOD", "M", "STORE_ID"}),
              testing::ElementsAre("10010", "02310", "01310"));
}

}  // namespace
}  // namespace Tolvane
