#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Session.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "game/data/persistence/PersistenceData.h"
#include "platform/local/TemporaryFolder.h"
#include "play/Glances.h"

// The shipped boot and services, frame by frame, with bare stores behind them. It can play any of several devices that
// share one cloud account.
class BootTest : public testing::Test, protected Glances {
 protected:
  using Modes = std::map<std::string, std::string>;

  ~BootTest() override { Drop(); }

  // Quits the running game and starts `device` anew, without running a frame.
  void Launch(const Modes& modes = {});
  // Also gives the boot the time that it needs.
  void Boot(const Modes& modes = {});
  void Quit();
  // Ends the run with no quit notice.
  void Drop();
  void SetMode(const std::string& service, const std::string& mode) { session->Desktop().SetMode(service, mode); }

  void Step(int frames = 1);
  void Play(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // For what waits on a real socket. Fails after some seconds of real time.
  void AwaitNetwork(const std::function<bool()>& condition);
  void Tap(const std::string& name);
  void Command(const std::string& line);

  static const std::string& Scene();
  static engine::Object& Spawn(const std::string& json);
  std::filesystem::path DataFolder() const { return folder.Path() / device; }
  // The events of that name which a service's log holds, and the names of all of them.
  std::vector<engine::Json> Events(const std::string& log, const std::string& name = "") const;
  std::vector<std::string> EventNames(const std::string& log) const;
  bool Logged(const std::string& text) const;

  platform::local::TemporaryFolder folder;
  engine::SimulatedClock clock;
  std::string device = "phone";
  // Members of the device's settings file, each followed by a comma.
  std::string settings;
  std::vector<std::string> errors;
  std::optional<app::Session> session;
};
