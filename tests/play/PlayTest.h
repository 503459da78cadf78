#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Readings.h"
#include "drive/Script.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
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
  // One of the driver's state keys.
  double Reading(std::string_view key) const { return drive::ReadState(rig).At(key).AsNumber(); }

  platform::local::TemporaryFolder dataFolder;
  drive::Rig rig;
};
