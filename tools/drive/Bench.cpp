/*
 * Times a run of frames and boils the samples down to medians, 99th percentiles and peaks. Each
 * frame is simulated first, measured by wall clock, by thread time and by the time spent in
 * libraries, and then drawn if asked, under a timer of its own. Drawing therefore does not weigh
 * on the simulation figures.
 */
#include "drive/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "engine/physics/LibraryTime.h"
#include "engine/render/Renderer.h"

namespace drive {
namespace {

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of this thread: what a frame costs however busy the machine is with other work.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes its own copy, since nth_element reorders the samples. Of 300 samples, 50 percent picks
// index 150 and 99 percent index 297. There must be at least one sample, and percent must stay
// below 100, or the rank is past the end.
double Percentile(std::vector<double> samples, std::size_t percent) {
  const auto rank = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() * percent / 100);
  std::ranges::nth_element(samples, rank);
  return std::round(*rank * 1000) / 1000;
}

// The second number in statm counts resident pages: 25600 pages of 4096 bytes give 100.0. If the
// file cannot be read, the result is 0.
double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

engine::Json Bench(Rig& rig, int frames, bool draw) {
  std::vector<double> simulating, onThread, inLibraries, drawing;
  // Holds the peak of each figure by itself, so the two may come from different frames.
  engine::RenderStats most;
  for (int i = 0; i < frames; ++i) {
    const double before = engine::LibraryTime::Milliseconds();
    const double threadBefore = ThreadMilliseconds();
    simulating.push_back(Milliseconds([&] { rig.Frame(); }));
    onThread.push_back(ThreadMilliseconds() - threadBefore);
    inLibraries.push_back(engine::LibraryTime::Milliseconds() - before);
    if (!draw) continue;
    engine::Renderer& renderer = rig.Renderer();
    drawing.push_back(Milliseconds([&] {
      const engine::RenderStats stats = renderer.Draw();
      // Finish runs inside the timed block, so the time it takes counts towards draw_ms.
      renderer.Finish();
      most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
      most.triangles = std::max(most.triangles, stats.triangles);
    }));
  }

  auto figures = engine::Json::Object({{"sim_ms", Percentile(simulating, 50)},
                                       {"sim_ms_p99", Percentile(simulating, 99)},
                                       {"cpu_ms", Percentile(onThread, 50)},
                                       {"cpu_ms_p99", Percentile(onThread, 99)},
                                       {"library_ms", Percentile(inLibraries, 50)},
                                       {"rss_mb", ResidentMegabytes()}});
  if (draw) {
    figures.Set("draw_ms", Percentile(drawing, 50));
    figures.Set("draw_calls", most.drawCalls);
    figures.Set("triangles", most.triangles);
  }
  return figures;
}

}  // namespace drive
