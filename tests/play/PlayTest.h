#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Readings.h"
#include "drive/Script.h"
#include "engine/core/Content.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Inspection.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/gameplay/actors/UIJoystick.h"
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
  // Opens everything in the store, closing each window that it brings as it comes, until the camera has shown what
  // opened and the stick is the player's. A window that waits its turn, such as the first daily gift behind the
  // level-up, comes the moment the player has the store, so a look half a second later finds it.
  void UnlockAllAndAnswerItsWindows() {
    Run("console UnlockAll\nwait 2");
    for (int looks = 0; looks < 60; ++looks) {
      if (!CloseTopPopup() && Tolvane::Brimwork::UIJoystick::IsJoystickEnable()) break;
      Run("wait 0.5");
    }
    AnswerTheWindowsThatComeInTurn();
  }
  // Windows that come by themselves keep a breath between them, so the last of a row comes a while after the first.
  void AnswerTheWindowsThatComeInTurn() {
    for (int windows = 0; windows < 6; ++windows) {
      Run("wait " + std::to_string(Tolvane::WindowTurns::kBreathSeconds + 2));
      if (!CloseTopPopup()) return;
      for (int popups = 0; popups < 4 && CloseTopPopup(); ++popups) Run("wait 0.5");
    }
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
  // A store with a pack for its new area offers it a moment after the player walks in.
  void DeclineTheNewAreaPack() {
    Run("wait 3");
    if (ui::FindTapTarget("NotNow").screenPoint) Run("tap NotNow\nwait 0.5");
  }
  // One of the driver's state keys.
  double Reading(std::string_view key) const { return drive::ReadState(rig).At(key).AsNumber(); }

  platform::local::TemporaryFolder dataFolder;
  drive::Rig rig;
};
