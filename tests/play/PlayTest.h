#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Popups.h"
#include "drive/Readings.h"
#include "drive/Script.h"
#include "engine/core/Content.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Inspection.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/popups/WindowTurns.h"
#include "platform/local/TemporaryFolder.h"
#include "play/Glances.h"
#include "play/ShippedStores.h"

// The shipped game, new and at its first playable frame, for tests that mix driver steps with a look at the world.
class PlayTest : public testing::Test, protected Glances {
 protected:
  explicit PlayTest(engine::Screen screen = {})
      : rig({.dataFolder = dataFolder.Path(), .contentFolder = engine::Content::ShippedFolder(), .developer = true},
            engine::SimulatedClock::kDefaultStart, screen) {}

  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(rig).Run(lines, "steps");
  }
  // The daily gift is the top popup. It takes no back key: only a claim closes it.
  static bool DailyGiftWaits() {
    const auto& open = Tolvane::PopPanelManager::Instance()->OpenPanels();
    return !open.empty() && dynamic_cast<const Tolvane::Daily::DailyLoginCanvas*>(open.back().Get());
  }
  // As the back key does, except that the daily gift is claimed. False once none is open.
  bool CloseTopPopup() {
    if (Tolvane::PopPanelManager::Instance()->OpenPanels().empty()) return false;
    if (DailyGiftWaits()) {
      // It swings in: its claim can be reached a moment after it opens.
      for (int looks = 0; looks < 12 && !ui::FindTapTarget("Claim").screenPoint; ++looks) Run("wait 0.25");
      Run("tap Claim\nwait 2");
      return true;
    }
    return Tolvane::PopPanelManager::Instance()->CloseTopPanel();
  }
  // The one step by which a test answers the windows that come up by themselves, and those that what it did brought
  // (a level-up, a shelf's choice): each as it comes, by the plain way out that the driver's player takes (a pack not
  // now, the daily gift claimed, the welcome back collected), until the store has been the player's with no window for
  // longer than any of them waits for him to stand. Says which came, by name and in order, so that a test sees one that
  // it did not look for.
  // With `leaveUp`, it stops at the window of that name and leaves it for the test.
  std::vector<std::string> AnswerTheWindows(double quietSeconds = kQuietSeconds, std::string_view leaveUp = {}) {
    constexpr double kMostSeconds = 180;
    drive::Hand hand([this] { rig.Frame(); });
    std::vector<std::string> came;
    const double deadline = rig.Seconds() + kMostSeconds;
    for (double quiet = 0;;) {
      if (rig.Seconds() > deadline || HasFatalFailure()) {
        ADD_FAILURE() << "the store never came back to the player, after " << testing::PrintToString(came);
        break;
      }
      const std::vector<std::string> up = drive::WindowsUp();
      if (up.empty()) {
        if (quiet >= quietSeconds) break;
        rig.Wait(0.25);
        quiet = SomethingElseHoldsThePlayer() ? 0 : quiet + 0.25;
        continue;
      }
      quiet = 0;
      came.push_back(up.back());
      if (up.back() == leaveUp) break;
      // The daily gift swings in before its claim can be reached, and goes a while after it.
      for (int looks = 0; looks < 16 && drive::WindowsUp() == up; ++looks) {
        drive::AnswerInterruption(rig, hand);
        rig.Wait(0.25);
      }
      if (drive::WindowsUp() == up) {
        hand.PressBack();
        rig.Wait(0.5);
      }
      if (drive::WindowsUp() == up) ADD_FAILURE() << up.back() << " has no way out";
    }
    return came;
  }
  // Longer than a window that comes by itself waits: a stand, a tick of the pack opener to notice an offer and one to
  // open it, and one spare.
  static constexpr double kQuietSeconds = Tolvane::WindowTurns::kStandSeconds + 3;
  // The camera off showing something, or the start's opening: windows may still come after it.
  static bool SomethingElseHoldsThePlayer() {
    const auto hud = Tolvane::UIManager::Instance();
    return !Tolvane::Brimwork::UIJoystick::IsJoystickEnable() && !(hud && hud->TutorialHasAnyOpenMask());
  }
  // Opens everything in the store, with the windows that it brings answered.
  void UnlockAllAndAnswerItsWindows() {
    Run("console UnlockAll\nwait 2");
    AnswerTheWindows();
  }
  // Holds the stick and swings it from side to side for that long, as a player who walks about; false as soon as a
  // window comes up under him.
  bool WalksWithoutAWindowFor(double seconds) {
    engine::Input& input = engine::Input::Instance();
    const engine::Vec2 centre(270, 300);
    input.Press(centre);
    bool undisturbed = true;
    for (double walked = 0; walked < seconds && undisturbed; walked += 0.5) {
      // To and fro where he stands, so that he walks into nothing of the store's own, such as a boost circle.
      input.Move(centre + engine::Vec2(static_cast<int>(walked * 2) % 2 == 0 ? 60 : -60, 0));
      Run("wait 0.5");
      undisturbed = Reading("popups") == 0;
    }
    input.Release(centre);
    Run("wait 0.1");
    return undisturbed;
  }
  // Walks into the store, open whether or not the player has reached it, with stars enough for every row it has.
  void EnterWithStarsForEveryRow(int store) {
    if (store != 0) {
      Tolvane::PersistenceData::Instance().SetSceneLocked(store, false);
      Run(GoToShopSteps(store));
    }
    Run("wait 10\nconsole AddStar 10000");
  }
  // One of the driver's state keys.
  double Reading(std::string_view key) const { return drive::ReadState(rig).At(key).AsNumber(); }

  platform::local::TemporaryFolder dataFolder;
  drive::Rig rig;
};
