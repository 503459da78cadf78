#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

// A running engine with an empty scene, on a simulated clock. It reads tests/content over the shipped content.
// An exception that leaves a hook fails the test unless the test sets `exceptionsExpected`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  // Ends the run, with no quit notice, and begins another on the same clock.
  void RestartEngine();

  virtual void Step(int frames = 1);
  void Play(double seconds);
  // Steps until the condition holds; false when it has not within that time.
  bool PlayUntil(const std::function<bool()>& condition, double seconds = 30);

  // Puts an object, written as in a scene file, into the world.
  engine::Object& Spawn(std::string_view json, engine::Object* parent = nullptr);
  // Makes a scene of a JSON list of objects and steps the frame that loads it.
  void LoadScene(std::string_view objects, const std::string& name = "Test");

  // The object at that path, which must exist.
  static engine::Object& At(std::string_view path);
  template <class T>
  static T& At(std::string_view path) {
    return At(path).Require<T>();
  }

  engine::SimulatedClock clock;
  // The errors logged so far.
  std::vector<std::string> errors;
  bool exceptionsExpected = false;
  std::optional<engine::Engine> run;
};
