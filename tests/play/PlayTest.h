#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Readings.h"
#include "drive/Script.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/ui/Inspection.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/interface/popups/PopPanelManager.h"
#include "platform/local/TemporaryFolder.h"
#include "play/Glances.h"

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
      Run("tap Claim\nwait 2");
      return true;
    }
    return Tolvane::PopPanelManager::Instance()->CloseTopPanel();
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
