/*
 * Checks that listeners may alter a Signal while it is calling them, and that EventBus holds a
 * message from another thread until the next Step.
 */
#include <thread>

#include "engine/core/EventBus.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SignalTest = EngineTest;

TEST_F(SignalTest, ListenersMayChangeOrDestroyTheSignalWhileItDispatches) {
  auto signal = std::make_unique<Signal<int>>();
  Tracked owner;
  auto shortLived = std::make_unique<Tracked>();
  std::string heard;
  Subscription cancelled;
  // The first listener cancels b, ends the owner of c, and destroys the signal itself. Neither of
  // those two is called, nor is the one added meanwhile, but the last still receives its 7.
  signal->Add(owner, [&](int) {
    heard += "a";
    signal->Add(owner, [&] { heard += "late"; });
    cancelled.Cancel();
    shortLived.reset();
    signal.reset();
  });
  cancelled = signal->Add(owner, [&] { heard += "b"; });
  signal->Add(*shortLived, [&] { heard += "c"; });
  signal->Add(owner, [&](int value) { heard += std::to_string(value); });
  signal->Emit(7);
  EXPECT_EQ(heard, "a7");
}

TEST_F(SignalTest, TheBusHandsOverFromOtherThreadsAndForgetsAllAtARestart) {
  Tracked owner;
  int heard = 0;
  EventBus::Subscribe<int>(owner, [&](int value) { heard = value; });
  std::thread([] { EventBus::Publish(5); }).join();
  EXPECT_EQ(heard, 0);
  Step();
  EXPECT_EQ(heard, 5);
  EXPECT_EQ(EventBus::Last<int>(), 5);

  RestartEngine();
  EXPECT_EQ(EventBus::Last<int>(), std::nullopt);
  EventBus::Publish(6);
  EXPECT_EQ(heard, 5);
}

}  // namespace
}  // namespace engine
