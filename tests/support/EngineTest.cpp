/*
 * Keeps one engine running per test and drives it frame by frame on a simulated clock. Play,
 * PlayUntil and LoadScene go through the virtual Step, so a derived fixture can add work to every
 * frame. The clock and the list of errors belong to the fixture and carry on across a restart.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Template.h"

EngineTest::EngineTest() { RestartEngine(); }

EngineTest::~EngineTest() {
  if (run && !exceptionsExpected) EXPECT_EQ(engine::Log::Instance().FirstEscaped(), "");
}

// The log is asked before the old run ends. The content mount and the error sink are set up anew
// for each run.
void EngineTest::RestartEngine() {
  if (run && !exceptionsExpected) EXPECT_EQ(engine::Log::Instance().FirstEscaped(), "");
  run.reset();
  run.emplace(engine::Content::ShippedFolder(), clock, 1);
  engine::Content::Instance().Mount(engine::Content::ShippedFolder() + "/../tests/content");
  engine::Log::Instance().sink = [this](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  };
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance(kFrame);
    engine::World::Instance().Step();
  }
}

void EngineTest::Play(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::PlayUntil(const std::function<bool()>& condition, double seconds) {
  // Asked before the first frame, so a condition that already holds costs none, and once more at
  // the end, so the last frame counts.
  for (double played = 0; played < seconds && !condition(); played += kFrame) Step();
  return condition();
}

engine::Object& EngineTest::Spawn(std::string_view json, engine::Object* parent) {
  return engine::Template::Parse(json).Instantiate(parent);
}

void EngineTest::LoadScene(std::string_view objects, const std::string& name) {
  engine::Content::Instance().Put("scenes/" + name + ".json", "{\"objects\": " + std::string(objects) + "}");
  bool loaded = false;
  engine::World::Instance().LoadScene(name, [&](bool success) { loaded = success; });
  Step();
  if (!loaded) throw engine::ContentError(errors.back());
}

engine::Object& EngineTest::At(std::string_view path) {
  if (engine::Object* object = engine::World::Instance().Find(path)) return *object;
  throw engine::KeyNotFound("no object at " + std::string(path));
}
