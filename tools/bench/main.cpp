// Prints how the engine's cost grows with what is in the world.

#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Object;

constexpr int kFrames = 300;

// Overrides no hook, so it shows what the mere presence of objects and components costs a step.
struct Idle final : engine::Component {};

struct Ageing final : engine::Component {
  void OnUpdate() override { age += engine::Time::Delta(); }
  float age = 0;
};

Object& Spawn(std::string_view json) { return engine::Template::Parse(json).Instantiate(); }

// The clock is declared before the engine that is given it, and so outlives it. Time moves on
// before the timer starts, which leaves the step alone in the sample.
double MedianFrameMicroseconds(int objects, void (*equip)(Object&)) {
  engine::SimulatedClock clock;
  const engine::Engine run(engine::Content::ShippedFolder(), clock, 1);
  for (int i = 0; i < objects; ++i) equip(Object::Create("Thing"));
  std::vector<double> samples;
  for (int frame = 0; frame < kFrames; ++frame) {
    clock.Advance(1.0 / 60);
    const auto start = std::chrono::steady_clock::now();
    engine::World::Instance().Step();
    samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(samples);
  // Of 300 sorted samples this is index 150, the upper of the two middle ones. A few slow frames
  // hardly move it.
  return samples[kFrames / 2];
}

// The load grows tenfold, so a factor near 10 means a cost in proportion to the objects, and one
// near 1 a cost that hardly depends on them: 20 us and 180 us print x9.0.
void ReportGrowth(std::string_view what, void (*equip)(Object&)) {
  const double few = MedianFrameMicroseconds(300, equip);
  const double many = MedianFrameMicroseconds(3000, equip);
  fmt::print("{:<22} 300: {:7.2f} us   3000: {:7.2f} us   x{:.1f}\n", what, few, many, many / few);
}

int DrawCalls(engine::Renderer& renderer, int models) {
  engine::SimulatedClock clock;
  const engine::Engine run(engine::Content::ShippedFolder(), clock, 1);
  Spawn(R"({"at": [0, 0, -30], "Camera": {}})");
  for (int i = 0; i < models; ++i) {
    // Ten to a row: model 123 stands at x 0.3 and y 0.12.
    Spawn(R"({"Model": {"model": "goods/cash", "castShadows": false}})")
        .SetPosition({i % 10 * 0.1f, i / 10 * 0.01f, 0});
  }
  engine::World::Instance().Step();
  return renderer.Draw().drawCalls;
}

}  // namespace

int main() {
  ReportGrowth("objects with no hook", [](Object& object) { object.Add<Idle>(); });
  ReportGrowth("updating components", [](Object& object) { object.Add<Ageing>(); });
  ReportGrowth("tweens", [](Object& object) { tween::Move(object, {9, 9, 9}, 100); });

  const engine::Surface surface;
  engine::Renderer renderer;
  // The run without models counts what is drawn anyway, and taking it off leaves the models'
  // share.
  fmt::print("draw calls for 1000 equal models: {}\n", DrawCalls(renderer, 1000) - DrawCalls(renderer, 0));
}
